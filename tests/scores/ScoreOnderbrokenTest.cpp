#include "Doden.h"
#include "ScoreBestand.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

// A writer killed at any moment must leave the top ten whole: the old file or
// the new one, never a mix, a half or nothing. This binary has no QApplication
// and so no other threads, which keeps fork() safe.
namespace {

ScoreTabel tienRijen(const QString& naam, double basis) {
    ScoreTabel t;
    for (int i = 0; i < 10; ++i) {
        t[i] = ScoreRij{QString("%1 %2, met een lange naam").arg(naam).arg(i + 1), basis - i * 10,
                        1.0 + i % 2};
    }
    return t;
}

QByteArray lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Writes the two tables in turn until it is killed.
[[noreturn]] void schrijfTotHetEind(const QString& pad, const ScoreTabel& a, const ScoreTabel& b) {
    for (;;) {
        SchrijfScoreBestand(pad, b);
        SchrijfScoreBestand(pad, a);
    }
}

TEST(ScoreBestandOnderbroken, EenGedodeSchrijverLaatOudeOfNieuweTienRecords) {
    QTemporaryDir map;
    const QString dataMap = map.filePath("Data");
    const QString pad = dataMap + "/scores1.dat";
    const ScoreTabel oud = tienRijen("oud", 900);
    const ScoreTabel nieuw = tienRijen("nieuw", 500);
    const QByteArray oudeTekst = ScoreTekst(oud);
    const QByteArray nieuweTekst = ScoreTekst(nieuw);
    ASSERT_TRUE(QDir().mkpath(dataMap));
    ASSERT_TRUE(SchrijfScoreBestand(pad, oud));

    // The kills are spread over a few writes, however fast this disk is.
    QElapsedTimer klok;
    klok.start();
    for (int i = 0; i < 10; ++i) {
        SchrijfScoreBestand(pad, oud);
    }
    const auto perSchrijf = std::max<qint64>(20, klok.nsecsElapsed() / 10 / 1000);
    std::mt19937 toeval(20261217);
    std::uniform_int_distribution<qint64> wacht(0, 4 * perSchrijf);

    int oudGezien = 0;
    int nieuwGezien = 0;
    for (int ronde = 0; ronde < 300; ++ronde) {
        ASSERT_NO_FATAL_FAILURE(DoodTijdensSchrijven([&] { schrijfTotHetEind(pad, oud, nieuw); },
                                                     static_cast<useconds_t>(wacht(toeval))));

        const QByteArray inhoud = lees(pad);
        if (inhoud == oudeTekst) {
            ++oudGezien;
        } else if (inhoud == nieuweTekst) {
            ++nieuwGezien;
        } else {
            FAIL() << "after kill " << ronde << " the file holds neither table:\n"
                   << inhoud.toStdString();
        }
    }
    // Both outcomes occur, so the kills really fell at different moments of the writing.
    EXPECT_GT(oudGezien, 0);
    EXPECT_GT(nieuwGezien, 0);

    // The writer fills an unnamed temporary file and names it only to move it
    // into place, so a kill leaves a stray file only in that last instant: a
    // few at most, never one per interrupted write, and each a whole table.
    const QStringList over =
        QDir(dataMap).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    ASSERT_TRUE(over.contains("scores1.dat"));
    EXPECT_LT(over.size() - 1, 30) << over.join(' ').toStdString();
    const QRegularExpression tijdelijk(R"(^scores1\.dat\.[A-Za-z0-9]{6}$)");
    for (const QString& naam : over) {
        if (naam == "scores1.dat") {
            continue;
        }
        EXPECT_TRUE(tijdelijk.match(naam).hasMatch()) << naam.toStdString();
        const QByteArray rest = lees(dataMap + "/" + naam);
        EXPECT_TRUE(rest == oudeTekst || rest == nieuweTekst) << naam.toStdString();
    }
}

} // namespace
