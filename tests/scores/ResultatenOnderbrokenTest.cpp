#include "Doden.h"
#include "Resultaten.h"
#include "ResultatenLezen.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

// A writer killed at any moment while it appends must leave every earlier
// record whole: the log read back holds, for each writer, its first records in
// order with none left out, and at most the one it was writing is lost. This
// binary has no QApplication and so no other threads, which keeps fork() safe.
namespace {

// Record `nr` of writer `ronde`: long, so that one line spans several of the
// file's pages, with a name and answers that need every kind of escape.
Resultaat record(int ronde, int nr) {
    QList<FoutWoord> fouten;
    for (int i = 0; i < nr % 11; ++i) {
        fouten.append({QString("woord%1").arg(i), QString("\"a,b\"; c=(%1)\\ ").repeated(8).arg(nr),
                       QString("woord-%1").arg(i)});
    }
    const QDateTime tijdstip(QDate(2025, 3, 14), QTime(10, 0), Qt::OffsetFromUTC, 3600);
    return MaakResultaat(QString("kind \"%1\",\nklas 3").arg(ronde), 1, nr, 20 - 2 * fouten.size(),
                         20, fouten, tijdstip.addSecs(nr));
}

int rondeVan(const Resultaat& r) {
    return r.Naam.section('"', 1, 1).toInt();
}

[[noreturn]] void schrijfTotHetEind(const QString& pad, int ronde) {
    for (int nr = 1;; ++nr) {
        VoegResultaatToe(pad, record(ronde, nr));
    }
}

TEST(ResultatenOnderbroken, EenGedodeSchrijverLaatDeEerdereRecordsHeel) {
    QTemporaryDir map;
    const QString pad = map.filePath("Data/resultaten.csv");

    // The kills are spread over a few appends, however fast this disk is.
    QTemporaryDir proef;
    QElapsedTimer klok;
    klok.start();
    for (int nr = 1; nr <= 20; ++nr) {
        VoegResultaatToe(proef.filePath("proef.csv"), record(0, nr));
    }
    const auto perRecord = std::max<qint64>(10, klok.nsecsElapsed() / 20 / 1000);
    std::mt19937 toeval(20250314);
    std::uniform_int_distribution<qint64> wacht(0, 6 * perRecord);
    // How far the log has grown; a writer is killed only once it has begun,
    // however slowly a busy machine starts it.
    const auto grootte = [&pad] { return QFileInfo(pad).size(); };

    constexpr int Rondes = 200;
    for (int ronde = 1; ronde <= Rondes; ++ronde) {
        const qint64 voor = grootte();
        ASSERT_NO_FATAL_FAILURE(DoodTijdensSchrijven([&] { schrijfTotHetEind(pad, ronde); },
                                                     static_cast<useconds_t>(wacht(toeval)),
                                                     [&] { return grootte() != voor; }));
    }

    const auto lezing = LeesResultatenBestand(pad);
    ASSERT_TRUE(lezing);
    // Each kill cuts at most the one line being written.
    EXPECT_LE(lezing->Overgeslagen, Rondes);
    int vorigeRonde = 0;
    int volgendNr = 1;
    int rondesMetRecords = 0;
    for (const Resultaat& r : lezing->Resultaten) {
        const int ronde = rondeVan(r);
        if (ronde != vorigeRonde) {
            ASSERT_GT(ronde, vorigeRonde) << "writers appear out of order";
            vorigeRonde = ronde;
            volgendNr = 1;
            ++rondesMetRecords;
        }
        ASSERT_EQ(r, record(ronde, volgendNr)) << "writer " << ronde;
        ++volgendNr;
    }
    // Nearly every writer got its first record out before it was killed.
    EXPECT_GT(rondesMetRecords, Rondes * 9 / 10);
}

} // namespace
