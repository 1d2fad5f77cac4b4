#include "WoordLijst.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString schrijf(const QTemporaryDir& map, const QByteArray& inhoud) {
    const QString pad = map.filePath("klopsel.txt");
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    f.write(inhoud);
    return pad;
}

QByteArray lijst(int regels) {
    QByteArray inhoud;
    for (int i = 1; i <= regels; ++i) {
        inhoud += "woord" + QByteArray::number(i) + "|1|woord" + QByteArray::number(i) + "|||\r\n";
    }
    return inhoud;
}
} // namespace

TEST(SnijRegel, SnijdtBijElkStreepjeZonderIetsWegTeKnippen) {
    struct Geval {
        QString Regel;
        QStringList Velden;
    };
    const std::vector<Geval> gevallen = {
        {"boodschappen|3|bood|schap|pen|", {"boodschappen", "3", "bood", "schap", "pen", ""}},
        {"soep|1|soep|||", {"soep", "1", "soep", "", "", ""}},
        {"bal pen| 2 |bal |pen||", {"bal pen", " 2 ", "bal ", "pen", "", ""}},
        {"a|1|a||||x|y", {"a", "1", "a", "", "", "", "x", "y"}},
        {"", {""}},
        {"zonder", {"zonder"}},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(SnijRegel(g.Regel), g.Velden) << g.Regel.toStdString();
    }
}

TEST(LeesWoordRegel, LeestRegelNNaDeRegelsErvoorOverTeSlaan) {
    QTemporaryDir map;
    const QString pad = schrijf(map, lijst(956));
    for (int n : {1, 2, 500, 955, 956}) {
        const GelezenRegel r = LeesWoordRegel(pad, n);
        ASSERT_EQ(r.Fout, LeesFout::Geen) << n;
        EXPECT_EQ(r.Velden.value(0), "woord" + QString::number(n));
        EXPECT_EQ(r.Velden.size(), 6);
    }
}

TEST(LeesWoordRegel, MeldtEenOntbrekendBestandEnEenTeKorteLijst) {
    QTemporaryDir map;
    EXPECT_EQ(LeesWoordRegel(map.filePath("weg.txt"), 1).Fout, LeesFout::BestandOntbreekt);
    const QString pad = schrijf(map, lijst(10));
    EXPECT_EQ(LeesWoordRegel(pad, 10).Fout, LeesFout::Geen);
    EXPECT_EQ(LeesWoordRegel(pad, 11).Fout, LeesFout::TeWeinigRegels);
    EXPECT_EQ(LeesWoordRegel(pad, 956).Fout, LeesFout::TeWeinigRegels);
    EXPECT_EQ(LeesWoordRegel(schrijf(map, ""), 1).Fout, LeesFout::TeWeinigRegels);
}

TEST(LeesWoordRegel, RegeleindenEnCoderingen) {
    QTemporaryDir map;
    const QString pad = schrijf(map, "een|1|een|||\nlaatste|2|laat|ste||");
    EXPECT_EQ(LeesWoordRegel(pad, 1).Velden, QStringList({"een", "1", "een", "", "", ""}));
    EXPECT_EQ(LeesWoordRegel(pad, 2).Velden, QStringList({"laatste", "2", "laat", "ste", "", ""}));
    const QString oud = schrijf(map, "caf\xE9|2|ca|f\xE9||\r\n");
    EXPECT_EQ(LeesWoordRegel(oud, 1).Velden.value(0), QString::fromUtf8("café"));
}

TEST(LeesWoordRegel, LangeLijstenEnRegelsOverLeesblokkenHeen) {
    // 956 lines of 211 bytes make a file of about 200 kB: lines straddle every
    // block boundary of the reader, and the last lines lie far from the start.
    QTemporaryDir map;
    QByteArray inhoud;
    for (int n = 1; n <= 956; ++n) {
        const QByteArray nr = QByteArray::number(n).rightJustified(4, '0');
        inhoud += "w" + nr + "|4|" + QByteArray(200, 'a') + "|b|c|" + nr + "\r\n";
    }
    const QString pad = schrijf(map, inhoud);
    for (int n : {1, 310, 311, 312, 621, 622, 955, 956}) {
        const GelezenRegel r = LeesWoordRegel(pad, n);
        ASSERT_EQ(r.Fout, LeesFout::Geen) << n;
        const QString nr = QString::number(n).rightJustified(4, '0');
        EXPECT_EQ(r.Velden, QStringList({"w" + nr, "4", QString(200, 'a'), "b", "c", nr})) << n;
    }
    EXPECT_EQ(LeesWoordRegel(pad, 957).Fout, LeesFout::TeWeinigRegels);
}
