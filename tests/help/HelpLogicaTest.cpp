#include "HelpLogica.h"
#include "Bestanden.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Help;

namespace {
const QString Fixtures = QStringLiteral(KLOPSEL_FIXTURES);

} // namespace

TEST(HelpKleur, GrenzenEnAfronding) {
    struct Geval {
        double Y;
        Help::Kleur Kleur;
    };
    const Geval gevallen[] = {
        {1000, Wit},
        {245, Wit},
        // 255 * 244 / 235 is above 255 and capped: white through the formula too.
        {244, {255, 255, 255}},
        {230, {250, 250, 255}},
        {235, {255, 255, 255}},
        {117.5, {128, 128, 255}}, // 127.5 rounds up to the even 128
        {70.5, {76, 76, 255}},    // 76.5 rounds down to the even 76
        {31, {34, 34, 255}},
        {30.5, {33, 33, 255}},
        {30, Zwart},
        {0, Zwart},
        {-26, Zwart},
    };
    for (const Geval& g : gevallen) {
        const Kleur k = KleurVoorHoogte(g.Y);
        EXPECT_EQ(k, g.Kleur) << "y = " << g.Y << ": " << k.Rood << "," << k.Groen << ","
                              << k.Blauw;
    }
}

TEST(HelpPlaats, RegelTopEnCentrering) {
    EXPECT_DOUBLE_EQ(RegelTop(1, 277, 1.0), 295);
    EXPECT_DOUBLE_EQ(RegelTop(3, 0, 1.0), 54);
    EXPECT_DOUBLE_EQ(RegelTop(2, -40, 1.0), -4);
    // The pitch scales with the layout, the offset is already in screen pixels.
    EXPECT_DOUBLE_EQ(RegelTop(2, 10, 2.0), 82);
    EXPECT_DOUBLE_EQ(RegelTop(1, 0, 1.5), 27);

    EXPECT_DOUBLE_EQ(CentreerX(557, 100), 228.5);
    // A line wider than the surface starts left of it and is clipped on both sides.
    EXPECT_DOUBLE_EQ(CentreerX(557, 800), -121.5);
}

// Over any run of ticks the text has risen the whole pixels of ticks x factor:
// the fractions are carried, not lost and not rounded up each tick.
TEST(HelpPlaats, StijgingDraagtDeBreukOver) {
    struct Geval {
        double Factor;
        int Tikken;
        int Pixels;
    };
    const Geval gevallen[] = {
        // 1.1 is not exact in binary: ten of it must still come to 11.
        {1.0, 10, 10}, {1.73, 100, 173}, {1.73, 3, 5}, {2.0, 7, 14}, {0.5, 9, 4}, {1.1, 10, 11},
    };
    for (const Geval& g : gevallen) {
        double rest = 0;
        int som = 0;
        for (int t = 0; t < g.Tikken; ++t) {
            som += StijgingPerTik(g.Factor, rest);
        }
        EXPECT_EQ(som, g.Pixels) << g.Factor << " x " << g.Tikken;
    }
}

TEST(HelpPlaats, HerstartAlleenAlsLaatsteZwarteRegelBovenUit) {
    struct Geval {
        Help::Kleur Kleur;
        double Y;
        int I;
        int Aantal;
        bool Herstart;
    };
    const Geval gevallen[] = {
        {Zwart, -26, 5, 5, true},          {Zwart, -25.5, 5, 5, true}, {Zwart, -25, 5, 5, false},
        {Zwart, -26, 4, 5, false},         {Zwart, -500, 1, 1, true},  {Wit, -26, 5, 5, false},
        {{34, 34, 255}, -26, 5, 5, false},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(MoetHerstarten(g.Kleur, g.Y, g.I, g.Aantal), g.Herstart)
            << "y = " << g.Y << ", i = " << g.I << " of " << g.Aantal;
    }
}

TEST(HelpBestand, LeestRegelsInBeideCoderingenEnRegeleinden) {
    const QStringList regels = LeesHelpBestand(Fixtures + "/gemengd.txt");
    const QStringList verwacht{"Eerste regel", QString::fromUtf8("Gr\u00e9\u00e9t uit 1252"),
                               QString::fromUtf8("\u00e9\u00e9n in UTF-8"), "zonder einde"};
    EXPECT_EQ(regels, verwacht);
    EXPECT_EQ(LeesHelpBestand(Fixtures + "/drie/Data/Help.txt"),
              (QStringList{"Klankgroepen", "", "Tik het woord"}));
}

// A line keeps its first MaxRegelTekens characters; the cut never leaves half
// a letter, and the line after a cut one is read as usual.
TEST(HelpBestand, LangeRegelsWordenIngekort) {
    const QString e = QString::fromUtf8("\u00e9");
    const QString lach = QString::fromUtf8("\U0001F600");
    const auto herhaal = [](const QString& s, int n) { return s.repeated(n); };
    const struct {
        const char* Naam;
        QByteArray Regel;
        QString Verwacht;
    } gevallen[] = {
        {"exactly the bound", QByteArray(MaxRegelTekens, 'x'), QString(MaxRegelTekens, 'x')},
        {"one over the bound", QByteArray(MaxRegelTekens + 1, 'x'), QString(MaxRegelTekens, 'x')},
        // The read stops inside an e-acute: without it the line stays UTF-8.
        {"UTF-8 cut inside a letter", "a" + herhaal(e, 3000).toUtf8(),
         "a" + herhaal(e, MaxRegelTekens - 1)},
        {"Windows-1252", QByteArray(5000, '\xE9'), herhaal(e, MaxRegelTekens)},
        {"four-byte letters within the bytes read", herhaal(lach, 1000).toUtf8(),
         herhaal(lach, MaxRegelTekens / 2)},
        // The bound falls between the halves of a surrogate pair.
        {"half a surrogate pair", "a" + herhaal(lach, 1000).toUtf8(),
         "a" + herhaal(lach, MaxRegelTekens / 2 - 1)},
    };
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        for (const QByteArray einde : {QByteArray("\r\n"), QByteArray("\n")}) {
            SchrijfBestand(map.filePath("Help.txt"),
                           "boven" + einde + g.Regel + einde + "onder" + einde);
            const QStringList regels = LeesHelpBestand(map.filePath("Help.txt"));
            ASSERT_EQ(regels.size(), 3);
            EXPECT_EQ(regels[0], "boven");
            EXPECT_EQ(regels[1].size(), g.Verwacht.size());
            EXPECT_EQ(regels[1], g.Verwacht);
            EXPECT_EQ(regels[2], "onder");
        }
        SchrijfBestand(map.filePath("Help.txt"), g.Regel);
        EXPECT_EQ(LeesHelpBestand(map.filePath("Help.txt")), QStringList{g.Verwacht})
            << "the last line, without a line end";
    }
}

// Something other than a file in the help file's place shows the default text;
// a FIFO with no writer must not hold the help screen up.
TEST(HelpBestand, GeenGewoonBestandGeeftGeenRegelsZonderTeWachten) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString fifo = map.filePath("fifo.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(LeesHelpBestand(fifo), QStringList{});
    EXPECT_EQ(LeesHelpBestand(map.path()), QStringList{});
}

TEST(HelpVerloop, VanBlauwNaarZwartZonderSprongen) {
    // The background at factor 1 (277 rows, 15 twips a pixel) and at factor 2.
    const struct {
        int Rijen;
        double TwipsPerPixel;
    } maten[] = {{277, 15.0}, {554, 7.5}, {100, 15.0}};
    for (const auto& m : maten) {
        const std::vector<int> blauw = VerloopBlauw(m.Rijen, m.TwipsPerPixel);
        ASSERT_EQ(static_cast<int>(blauw.size()), m.Rijen);
        // No row is more than one rounding step darker than an even share.
        const double sprong = 255.0 / m.Rijen + 1.0;
        EXPECT_GE(blauw.front(), 255 - sprong);
        EXPECT_EQ(blauw.back(), 0);
        for (int r = 1; r < m.Rijen; ++r) {
            EXPECT_LE(blauw[r], blauw[r - 1]) << "row " << r;
            EXPECT_LE(blauw[r - 1] - blauw[r], sprong) << "row " << r;
        }
        // Halfway down the intensity is halfway: the bands fall in equal steps.
        const int midden = m.Rijen / 2;
        const double verwacht = 255.0 * (1.0 - (midden + 1.0) / m.Rijen);
        EXPECT_NEAR(blauw[midden], verwacht, 1.5) << m.Rijen << " rows";
    }
    EXPECT_TRUE(VerloopBlauw(0, 15.0).empty());
}
