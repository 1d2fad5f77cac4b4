#include "ResultatenLezen.h"
#include "Bestanden.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The log reader on files larger than the block it reads at a time, on a
// log over its limit, and when it is told to stop.
namespace {

QByteArray logVan(int aantal) {
    QByteArray tekst = ResultatenKop();
    for (int i = 0; i < aantal; ++i) {
        // Every 997th name runs over two lines and holds quotes, so some of
        // them straddle the border between two blocks.
        const QString naam = i % 997 == 0 ? QStringLiteral("Kind \"%1\"\nregel twee").arg(i)
                                          : QStringLiteral("Kind %1").arg(i % 30);
        tekst += ResultaatRegel(MaakResultaat(naam, 1 + i % 2, 1 + i % 10, 18, 20,
                                              {{"boom", "bo-om", "boom"}},
                                              QDateTime(QDate(2025, 3, 14), QTime(9, 0))));
        if (i % 5003 == 0) {
            tekst += "kapot,\"regel\r\n";
        }
    }
    return tekst;
}

QString schrijf(const QTemporaryDir& map, const QByteArray& tekst) {
    return SchrijfBestand(map.filePath("resultaten.csv"), tekst);
}

} // namespace

TEST(ResultatenLezen, InBlokkenGelezenAlsInEenKeer) {
    QTemporaryDir map;
    const QByteArray tekst = logVan(90000); // some 6 MB: two blocks of 4 MB
    ASSERT_GT(tekst.size(), 4 * 1024 * 1024);
    const LogboekLezing lezing = LeesLogboekBestand(schrijf(map, tekst));
    ASSERT_EQ(lezing.Toestand, LogToestand::Gelezen);
    const Logboek heel = LeesLogboekTekst(tekst);
    EXPECT_EQ(lezing.Log.Records.size(), 90000u);
    EXPECT_EQ(lezing.Log.Overgeslagen, 18);
    EXPECT_EQ(heel.Overgeslagen, 18);
    ASSERT_EQ(heel.Records.size(), lezing.Log.Records.size());
    for (size_t i = 0; i < heel.Records.size(); i += 997) {
        EXPECT_EQ(lezing.Log.Record(lezing.Log.Records[i]), heel.Record(heel.Records[i])) << i;
    }
    EXPECT_FALSE(lezing.Log.Afgekapt);
}

// Past the limit the log is read up to it, and the reading says it was cut;
// the record the limit falls in is neither read nor counted as damaged.
TEST(ResultatenLezen, EenTeGrootLogWordtAfgekaptEnZegtDat) {
    QTemporaryDir map;
    const QByteArray tekst = logVan(3);
    const QString pad = schrijf(map, tekst);
    const qint64 tweeRecords =
        tekst.indexOf("\n2025", tekst.indexOf("\n2025", tekst.indexOf("\n2025") + 1) + 1) + 1;
    const struct {
        qint64 Maximum;
        size_t Records;
        bool Afgekapt;
    } gevallen[] = {
        {tweeRecords + 10, 2, true},
        {tweeRecords, 2, true},
        {tekst.size(), 3, false},
        {tekst.size() + 1, 3, false},
    };
    for (const auto& g : gevallen) {
        const LogboekLezing lezing = LeesLogboekBestand(pad, nullptr, g.Maximum);
        EXPECT_EQ(lezing.Log.Records.size(), g.Records) << g.Maximum;
        EXPECT_EQ(lezing.Log.Afgekapt, g.Afgekapt) << g.Maximum;
        EXPECT_EQ(lezing.Log.Overgeslagen, 1) << g.Maximum; // the one damaged line after record 0
    }
}

TEST(ResultatenLezen, StoptAlsHetGevraagdWordt) {
    QTemporaryDir map;
    const std::atomic<bool> stoppen{true};
    EXPECT_EQ(LeesLogboekBestand(schrijf(map, logVan(10)), &stoppen).Toestand,
              LogToestand::Afgebroken);
}
