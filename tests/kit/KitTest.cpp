/*
 * Unit tests for the small kit helpers and for data path lookup. Twips are scaled to pixels by a
 * factor chosen from the screen size. Text lines are decoded as UTF-8 with Windows-1252 fallback.
 * Uniform draws run from 1 to n from a replaceable source. Data paths resolve across the data root
 * and the XDG folders. Factor, random source and data root are process-wide, so each test that
 * sets one restores it. `Opzet` builds a fresh temporary layout and environment for every lookup
 * case.
 */
#include "Tekst.h"
#include "Twips.h"
#include "Willekeur.h"

#include <gtest/gtest.h>
#include <vector>

TEST(Twips, FactorVolgtHetBeschikbareScherm) {
    struct Geval {
        QSize Scherm;
        double Factor;
    };
    // The values match the smaller of width/800 and height/600 to two decimals. For 1920x1040 that
    // is 2.4 against 1.733, giving 1.73; a 0x0 screen falls back to 1.0.
    const std::vector<Geval> gevallen = {
        {{800, 600}, 1.0},    {{1024, 768}, 1.28}, {{1920, 1040}, 1.73},
        {{2560, 1400}, 2.33}, {{640, 480}, 0.8},   {{0, 0}, 1.0},
    };
    for (const auto& g : gevallen) {
        EXPECT_DOUBLE_EQ(Twips::FactorVoor(g.Scherm), g.Factor)
            << g.Scherm.width() << "x" << g.Scherm.height();
    }
}

TEST(Twips, MatenEnLettersSchalenSamen) {
    Twips::ZetFactor(1.0);
    // At factor 1 a pixel is 15 twips: 240/15=16, 12000/15=800. An 18-point letter is 360 twips,
    // so 24 pixels. At factor 2 every figure doubles and twips per pixel halves to 7.5.
    EXPECT_EQ(Twips::Px(15), 1);
    EXPECT_EQ(Twips::Rect(240, 120, 12000, 8400), QRect(16, 8, 800, 560));
    EXPECT_EQ(Twips::Letter("Arial", 18).pixelSize(), 24);
    EXPECT_DOUBLE_EQ(Twips::PerSchermPixel(), 15.0);
    Twips::ZetFactor(2.0);
    EXPECT_EQ(Twips::Rect(240, 120, 12000, 8400), QRect(32, 16, 1600, 1120));
    EXPECT_EQ(Twips::Letter("Arial", 18).pixelSize(), 48);
    EXPECT_DOUBLE_EQ(Twips::PerSchermPixel(), 7.5);
    // The factor is global; resetting it keeps later tests at the 800x600 scale.
    Twips::ZetFactor(1.0);
}

TEST(Tekst, RegelsZijnUtf8MetWindows1252AlsTerugval) {
    // Line two holds 0xE9 0x80, which is not valid UTF-8, so only that line falls back; line one
    // stays UTF-8.
    const QByteArray inhoud = "\xC3\xA9\xC3\xA9n\r\nsch\xE9\x80p\nlaatste";
    const QStringList regels = DecodeerRegels(inhoud);
    ASSERT_EQ(regels.size(), 3);
    EXPECT_EQ(regels[0], QString::fromUtf8("één"));
    EXPECT_EQ(regels[1], QString::fromUtf8("sché€p"));
    EXPECT_EQ(regels[2], "laatste");
}

TEST(Tekst, RegeleindenEnHetMaximum) {
    // Empty input has no lines. A trailing CRLF adds no empty line but an inner one is kept. The
    // second argument caps the count. A lone CR does not split a line.
    EXPECT_EQ(DecodeerRegels(""), QStringList());
    EXPECT_EQ(DecodeerRegels("a\r\n\r\nb\r\n"), QStringList({"a", "", "b"}));
    EXPECT_EQ(DecodeerRegels("a\nb\nc\n", 2), QStringList({"a", "b"}));
    EXPECT_EQ(DecodeerRegels("a\rb"), QStringList({"a\rb"}));
}

TEST(Willekeur, TrekkingenDekkenHetBereikGelijkmatig) {
    // 956 values drawn 200 times each on average, so each count is expected near 200.
    const int n = 956;
    const int trekkingen = 956 * 200;
    std::vector<int> telling(n + 1, 0);
    for (int i = 0; i < trekkingen; ++i) {
        const int k = Willekeur::Trek(n);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, n);
        ++telling[k];
    }
    // Chi-square with 955 degrees of freedom: above 1130 happens by chance
    // less than once in a thousand runs.
    double chi = 0;
    // Sum of (observed - 200)^2 / 200 over all 956 values.
    for (int k = 1; k <= n; ++k) {
        const double d = telling[k] - 200.0;
        chi += d * d / 200.0;
    }
    EXPECT_LT(chi, 1130.0);
    // Both ends of the range must actually be reachable.
    EXPECT_GT(telling[1], 0);
    EXPECT_GT(telling[n], 0);
}

TEST(Willekeur, FormuleLegtNulTotEenOpEenTotN) {
    struct Geval {
        float R;
        int N;
        int Verwacht;
    };
    // The cases fit 1 + floor(r*n): 0.5*8=4 gives 5, 0.125*8=1 gives 2, 0.1249*8=0.9992 gives 1.
    // The largest float below 1 times 956 stays under 956, giving 956.
    for (const Geval g : {Geval{0.0f, 956, 1}, Geval{0.99999994f, 956, 956}, Geval{0.5f, 8, 5},
                          Geval{0.125f, 8, 2}, Geval{0.1249f, 8, 1}}) {
        Willekeur::ZetBron([r = g.R] { return r; });
        EXPECT_EQ(Willekeur::Trek(g.N), g.Verwacht) << g.R;
    }
    // An empty source restores the default generator.
    Willekeur::ZetBron({});
}

#include "DataPad.h"
#include "ScorePad.h"

#include <QDir>
#include <QTemporaryDir>

// Three layouts. A build folder with `Data` is its own root. A `bin` folder with a
// `share/klopsel/Data` sibling gives that share folder. A `bin` folder without one gives a path
// ending in `/share/klopsel` that the test does not pin.
TEST(DataPad, RootStaatNaastHetProgrammaOfInDeGeinstalleerdeShareMap) {
    QTemporaryDir map;
    QDir d(map.path());
    d.mkpath("bouw/Data");
    d.mkpath("prefix/bin");
    d.mkpath("prefix/share/klopsel/Data");
    d.mkpath("leeg/bin");
    EXPECT_EQ(DataRootVoor(d.filePath("bouw")), d.filePath("bouw"));
    EXPECT_EQ(DataRootVoor(d.filePath("prefix/bin")), d.filePath("prefix/share/klopsel"));
    EXPECT_TRUE(DataRootVoor(d.filePath("leeg/bin")).endsWith("/share/klopsel"));

    ZetDataRoot(d.filePath("bouw"));
    EXPECT_EQ(DataPad("Beeld", "kogels.gif"), d.filePath("bouw/Beeld/kogels.gif"));
    // With no score path set, scores live in the root's `Data` folder.
    EXPECT_EQ(ScorePad(), d.filePath("bouw/Data/scores1.dat"));
    ZetDataRoot(QString());
}

#include "Bestanden.h"
#include "Omgeving.h"

#include <QFile>

namespace {
// home: $XDG_DATA_HOME; a, b: the entries of $XDG_DATA_DIRS, in that order;
// pakket: an installed program's share folder listed in $XDG_DATA_DIRS too.
struct Opzet {
    // The root needs its `Data` folder. The executable `pakket/bin/klopsel` marks
    // `pakket/share/klopsel` as an installed program's own data, which the lookup must skip.
    Opzet() {
        D.mkpath("root/Data");
        D.mkpath("pakket/bin");
        ZetDataRoot(D.filePath("root"));
        SchrijfBestand(D.filePath("pakket/bin/klopsel"), {});
        QFile::setPermissions(D.filePath("pakket/bin/klopsel"), QFile::ReadOwner | QFile::ExeOwner);
    }
    ~Opzet() { ZetDataRoot(QString()); }

    QString Klopsel(const QString& map) const {
        return QDir(Tmp.path()).filePath(map + "/klopsel");
    }
    void Leg(const QString& map, const QString& bestand) const {
        // Root files sit directly under the root; every XDG folder holds them one level down,
        // under `klopsel`.
        const QString pad =
            map == "root" ? D.filePath("root/" + bestand) : Klopsel(map) + "/" + bestand;
        SchrijfBestand(pad, {});
    }

    QTemporaryDir Tmp;
    QDir D{Tmp.path()};
    OmgevingsVariabele XdgHome{"XDG_DATA_HOME", D.filePath("home")};
    // Search order is a, pakket/share, b. The table expects home before all of them and the root
    // last.
    OmgevingsVariabele XdgDirs{
        "XDG_DATA_DIRS",
        QStringList{D.filePath("a"), D.filePath("pakket/share"), D.filePath("b")}.join(':')};
};
} // namespace

TEST(DataPad, EersteMapLangsDeXdgMappenWintBestandVoorBestand) {
    struct Geval {
        QStringList Houders;
        QString Winnaar;
    };
    const std::vector<Geval> gevallen = {
        {{"root"}, "root"},
        {{"root", "b"}, "b"},
        {{"root", "b", "a"}, "a"},
        {{"root", "b", "a", "home"}, "home"},
        {{"home"}, "home"},
        // An installed program's own data is not an override for another copy.
        {{"root", "pakket/share"}, "root"},
        {{"pakket/share", "b"}, "b"},
    };
    for (const auto& g : gevallen) {
        // A fresh `Opzet` per case keeps files from earlier cases out of the lookup.
        const Opzet o;
        for (const QString& houder : g.Houders) {
            o.Leg(houder, "Data/klopsel.txt");
        }
        const QString verwacht = g.Winnaar == "root" ? o.D.filePath("root/Data/klopsel.txt")
                                                     : o.Klopsel(g.Winnaar) + "/Data/klopsel.txt";
        EXPECT_EQ(DataPad("Data", "klopsel.txt").toStdString(), verwacht.toStdString())
            << g.Houders.join(",").toStdString();
    }
}

TEST(DataPad, AlleenEenBestandTeltEnDeTopTienBlijftBijDeData) {
    const Opzet o;
    // `scores1.dat` under home is deliberately ignored by `ScorePad` below.
    o.Leg("home", "Data/klopsel.txt");
    o.Leg("home", "Data/scores1.dat");
    // A folder of the file's name is no file.
    QDir().mkpath(o.Klopsel("home") + "/Beeld/kogels.gif");
    o.Leg("a", "Help.txt");

    const auto pad = [](const QString& p) { return p.toStdString(); };
    EXPECT_EQ(pad(DataPad("Data", "klopsel.txt")), pad(o.Klopsel("home") + "/Data/klopsel.txt"));
    // A folder does not count as a file, so the root path is returned even though the root has no
    // such file either.
    EXPECT_EQ(pad(DataPad("Beeld", "kogels.gif")), pad(o.D.filePath("root/Beeld/kogels.gif")));
    // The override sits at `Help.txt`, not `Data/Help.txt`, so a file only counts under the same
    // subfolder.
    EXPECT_EQ(pad(DataPad("Data", "Help.txt")), pad(o.D.filePath("root/Data/Help.txt")));
    EXPECT_EQ(pad(ScorePad()), pad(o.D.filePath("root/Data/scores1.dat")));
}
