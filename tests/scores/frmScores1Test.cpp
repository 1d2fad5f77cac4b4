/*
 * Drives the top-ten screen frmScores1 against a score file in a temporary folder. The TopTien
 * fixture points the score path there and registers a bare widget as the menu; teardown unloads
 * any screen left over. Tests write a file with SchrijfScoreBestand and get the screen through
 * ScoresScherm or BestaandScoresScherm. They then compare the list's text lines or grabbed pixels.
 * BewaarScore creates a hidden screen and refreshes it from the file. Closing the screen in any of
 * four ways shows the menu and deletes the screen once deferred deletes run.
 */
#include "frmScores1.h"
#include "Algemeen.h"
#include "Bestanden.h"
#include "Dubbels.h"
#include "Gevallen.h"
#include "ScoreBestand.h"
#include "ScoreLijst.h"
#include "ScorePad.h"
#include "Scores.h"
#include "Tabellen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <tuple>

namespace {

const ScoreRij Anna{"Anna", 50, 1};
const ScoreRij Bram{"Bram", 40, 2};

// The texts are collected in list order, so comparisons also check the ranking order.
QStringList regelsIn(const QListWidget& lijst) {
    QStringList regels;
    for (int i = 0; i < lijst.count(); ++i) {
        regels << lijst.item(i)->text();
    }
    return regels;
}

QListWidget& lijstVan(const frmScores1& scherm) {
    return *Kind<QListWidget>(&scherm, "lstScores");
}

QPushButton& knop(const frmScores1& scherm) {
    return *Kind<QPushButton>(&scherm, "cmdSluiten");
}

// Runs pending deleteLater deletions now. Without it, a screen closed in a test would still exist
// when a QPointer to it is checked.
void ruimOp() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class TopTien : public ::testing::Test {
protected:
    // The temporary folder must be valid before its path is handed on. The menu widget gives a
    // closing screen something to show.
    void SetUp() override {
        ASSERT_TRUE(map.isValid());
        ZetScorePad(pad);
        ZetMenu(&menu);
    }
    // The screen is removed and deletions flushed before the menu and path are cleared. This way
    // nothing stays registered beyond the menu widget and temporary folder, which are fixture
    // members destroyed after TearDown.
    void TearDown() override {
        if (frmScores1* scherm = BestaandScoresScherm()) {
            scherm->Ontlaad();
        }
        ruimOp();
        ZetMenu(nullptr);
        ZetScorePad({});
    }
    // The Data folder is made first because the score path lies inside it. An ASSERT failing here
    // only leaves this helper, not the calling test.
    void Bestand(const ScoreTabel& t) {
        ASSERT_TRUE(QDir().mkpath(map.filePath("Data")));
        ASSERT_TRUE(SchrijfScoreBestand(pad, t));
    }

    QTemporaryDir map;
    // This is declared after map, so map is already built when its path is taken.
    QString pad = map.filePath("Data/scores1.dat");
    QWidget menu;
};

// Rank, the name in a column of 25, the score and the exercise; a row without
// a name shows zeros.
TEST_F(TopTien, DeLijstToontDeTienRegelsVanHetBestand) {
    Bestand(Tabel({Anna, Bram}));
    frmScores1& scherm = ScoresScherm();
    // ScoresScherm builds and fills the screen without showing it.
    EXPECT_FALSE(scherm.isVisible());
    EXPECT_EQ(regelsIn(lijstVan(scherm)), (QStringList{
                                              "1. Anna                       50    1",
                                              "2. Bram                       40    2",
                                              "3.                            0    0",
                                              "4.                            0    0",
                                              "5.                            0    0",
                                              "6.                            0    0",
                                              "7.                            0    0",
                                              "8.                            0    0",
                                              "9.                            0    0",
                                              "10.                           0    0",
                                          }));
}

TEST_F(TopTien, DeTienRegelsPassenZonderSchuiven) {
    frmScores1& scherm = ScoresScherm();
    scherm.Toon();
    QListWidget& lijst = lijstVan(scherm);
    ASSERT_EQ(lijst.count(), 10);
    // The last row must lie fully inside the viewport, and the first row's text must fit the
    // viewport's width. Together these mean no scrolling is needed.
    const QRect laatste = lijst.visualItemRect(lijst.item(9));
    EXPECT_LE(laatste.bottom(), lijst.viewport()->rect().bottom());
    EXPECT_GE(laatste.top(), 0);
    EXPECT_GE(lijst.viewport()->width(),
              lijst.fontMetrics().horizontalAdvance(lijst.item(0)->text()));
}

TEST_F(TopTien, DeLijstTekentNormaalMaarNeemtGeenInvoer) {
    // A name of 25 W's fills the name column with a wide letter. Even so, the right edge must
    // still show background.
    Bestand(Tabel({{"WWWWWWWWWWWWWWWWWWWWWWWWW", 888, 1}}));
    frmScores1& scherm = ScoresScherm();
    scherm.Toon();
    QListWidget& lijst = lijstVan(scherm);
    const QImage beeld = lijst.viewport()->grab().toImage();
    const QColor geel(255, 255, 192), blauw(0, 0, 192);
    // The right edge holds no text: it shows the list's own background.
    EXPECT_EQ(beeld.pixelColor(beeld.width() - 3, beeld.height() / 2), geel);
    bool blauweLetters = false;
    for (int y = 0; y < beeld.height() && !blauweLetters; ++y) {
        for (int x = 0; x < beeld.width() && !blauweLetters; ++x) {
            blauweLetters = beeld.pixelColor(x, y) == blauw;
        }
    }
    EXPECT_TRUE(blauweLetters);

    // A click on the first row must not select it, because the list is disabled.
    QTest::mouseClick(lijst.viewport(), Qt::LeftButton, {},
                      lijst.visualItemRect(lijst.item(0)).center());
    EXPECT_TRUE(lijst.selectedItems().isEmpty());
    EXPECT_FALSE(lijst.isEnabled());
}

TEST_F(TopTien, EenGemarkeerdePaginaMaaktHetSchermVerborgenEnVerverstHet) {
    ASSERT_EQ(BestaandScoresScherm(), nullptr);
    Bestand(Tabel({Anna}));
    ScoreTabel t;
    // The table starts empty. After the call it holds the file's rows with Bram ranked in by
    // score: Anna 50, then Bram 40.
    EXPECT_TRUE(BewaarScore(t, "Bram", 40, 2));
    frmScores1* scherm = BestaandScoresScherm();
    ASSERT_NE(scherm, nullptr);
    EXPECT_FALSE(scherm->isVisible());
    EXPECT_EQ(t, Tabel({Anna, Bram}));
    EXPECT_EQ(regelsIn(lijstVan(*scherm)).mid(0, 3),
              (QStringList{"1. Anna                       50    1",
                           "2. Bram                       40    2",
                           "3.                            0    0"}));

    // Another copy of the program wrote meanwhile: the next page ranks into that.
    const ScoreRij cor{"Cor", 60, 1};
    // The file is replaced by Cor 60 and Anna 50. Bram 45 is ranked into that file, not into t, so
    // the old Bram 40 is gone.
    Bestand(Tabel({cor, Anna}));
    EXPECT_TRUE(BewaarScore(t, "Bram", 45, 2));
    EXPECT_EQ(BestaandScoresScherm(), scherm);
    EXPECT_EQ(regelsIn(lijstVan(*scherm)).mid(0, 4),
              (QStringList{"1. Cor                        60    1",
                           "2. Anna                       50    1",
                           "3. Bram                       45    2",
                           "4.                            0    0"}));

    // A file that cannot be read is left alone; the list keeps the last table
    // shown, with the total that waits to be delivered ranked in.
    QFile::remove(pad);
    // A folder at the score path makes the file unreadable. BewaarScore returns false and writes a
    // message to standard error.
    QDir().mkpath(pad);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(BewaarScore(t, "Bram", 99, 2));
    EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
    // Bram 99 is ranked into the last table shown. The result is Bram 99, Cor 60, Anna 50, Bram
    // 45.
    EXPECT_EQ(regelsIn(lijstVan(*scherm)).mid(0, 5),
              (QStringList{
                  "1. Bram                       99    2", "2. Cor                        60    1",
                  "3. Anna                       50    1", "4. Bram                       45    2",
                  "5.                            0    0"}));
}

TEST_F(TopTien, TonenVanEenVerborgenSchermLaadtNietOpnieuw) {
    Bestand(Tabel({Anna}));
    frmScores1* scherm = &ScoresScherm();
    // The file changes after the screen exists. Showing it must still give Anna, because Toon does
    // not reload.
    Bestand(Tabel({Bram}));
    ScoresScherm().Toon();
    EXPECT_EQ(&ScoresScherm(), scherm);
    EXPECT_TRUE(scherm->isVisible());
    EXPECT_EQ(regelsIn(lijstVan(*scherm)).value(0), "1. Anna                       50    1");
}

TEST_F(TopTien, EenGemarkeerdePaginaInEenLeegBestandKomtOpRijEen) {
    SpelerNaam = "vriendje";
    ScoreTabel t;
    EXPECT_TRUE(BewaarScore(t, SpelerNaam, 120, 1));
    // Each row is a quoted name, the score and the exercise, ending in CR LF. The nine unused rows
    // are an empty name with zeros.
    EXPECT_EQ(LeesBestand(pad), "\"vriendje\",120,1\r\n" + QByteArray("\"\",0,0\r\n").repeated(9));
    const QStringList regels = regelsIn(lijstVan(*BestaandScoresScherm()));
    ASSERT_EQ(regels.size(), 10);
    EXPECT_EQ(regels[0], "1. vriendje" + QString(17, ' ') + "  120    1");
    // This equals "10." plus 25 blanks plus "  0    0", the same layout ScoreRegel gives an empty
    // row.
    EXPECT_EQ(regels[9], "10." + QString(27, ' ') + "0    0");
}

// Horizontal runs of ink (pixels other than the background) in one band of an
// image, as [left, right] pairs; gaps narrower than `kier` pixels join runs.
std::vector<std::pair<int, int>> inkt(const QImage& beeld, QRect band, QColor achtergrond,
                                      int kier) {
    // Example with kier 3 and ink in columns 5, 6, 8 and 12. leeg starts at kier, so column 5
    // opens (5,5); this also makes back() valid afterwards. Column 6 extends the run. Column 7 is
    // empty, leaving leeg at 1, so column 8 extends the run to (5,8). Columns 9 to 11 bring leeg
    // to 3, so column 12 opens (12,12).
    std::vector<std::pair<int, int>> stukken;
    int leeg = kier;
    for (int x = band.left(); x <= band.right(); ++x) {
        bool inkt = false;
        for (int y = band.top(); y <= band.bottom() && !inkt; ++y) {
            inkt = beeld.pixelColor(x, y) != achtergrond;
        }
        if (!inkt) {
            ++leeg;
            continue;
        }
        if (leeg >= kier) {
            stukken.emplace_back(x, x);
        }
        stukken.back().second = x;
        leeg = 0;
    }
    return stukken;
}

const QColor Geel(255, 255, 192);

TEST_F(TopTien, DeKoppenStaanBovenHunKolommenMetElkeLetterbreedte) {
    Bestand(Tabel({{"Bram", 120, 2}, {"Anna", 88, 1}}));
    frmScores1& scherm = ScoresScherm();
    scherm.Toon();
    const QImage beeld = scherm.grab().toImage();
    QListWidget& lijst = lijstVan(scherm);
    // Half a space's width joins the letters of one word but splits runs at any full blank, such
    // as those between columns.
    const int kier = lijst.fontMetrics().horizontalAdvance(' ') / 2;
    // The runs of ink of row i: rank, name (none in an empty row), score, exercise.
    const auto rij = [&](int i) {
        const QRect r = lijst.visualItemRect(lijst.item(i));
        // The row's rectangle is in viewport coordinates. It is mapped onto the screen because
        // beeld is a grab of the whole screen.
        return inkt(beeld, QRect(lijst.viewport()->mapTo(&scherm, r.topLeft()), r.size()), Geel,
                    kier);
    };
    const auto kop = [&](const char* naam) {
        const QWidget* label = Kind<QWidget>(&scherm, naam);
        const auto stukken =
            inkt(beeld, label->geometry(), scherm.palette().color(QPalette::Window), kier);
        // -1000 for a label with no ink makes the EXPECT_NEAR below fail clearly instead of
        // passing by chance.
        return stukken.empty() ? -1000 : stukken.front().first;
    };
    const auto drie = rij(0), twee = rij(1), leeg = rij(9);
    ASSERT_EQ(drie.size(), 4u);
    ASSERT_EQ(twee.size(), 4u);
    // An empty row has no name, leaving three runs: rank, score 0 and exercise 0.
    ASSERT_EQ(leeg.size(), 3u);
    for (const auto& [wat, stuk, kopNaam] :
         {std::tuple{"score 120", drie[2], "Label5"}, std::tuple{"score 88", twee[2], "Label5"},
          std::tuple{"score 0", leeg[1], "Label5"},
          std::tuple{"exercise after 120", drie[3], "Label6"},
          std::tuple{"exercise after 88", twee[3], "Label6"},
          std::tuple{"exercise after 0", leeg[2], "Label6"}}) {
        // Each header's left edge must lie within 3 pixels of where its column's text starts,
        // whatever the digits' widths.
        EXPECT_NEAR(kop(kopNaam), stuk.first, 3) << wat;
    }
}

struct VreemdeNaam : GenoemdGeval {
    QString Naam;
};

class VreemdeNamen : public TopTien, public ::testing::WithParamInterface<VreemdeNaam> {};

TEST_P(VreemdeNamen, LatenDeRijLinksNaarRechtsEnDeKolommenOpHunPlaats) {
    frmScores1& scherm = ScoresScherm();
    scherm.Toon();
    QListWidget& lijst = lijstVan(scherm);
    const int kier = lijst.fontMetrics().horizontalAdvance(' ') / 2;
    const auto teken = [&](const QString& naam) {
        // Only row 0 is filled and grabbed, so both images have the same size.
        scherm.ToonTabel(Tabel({{naam, 88, 2}}));
        return lijst.viewport()->grab(lijst.visualItemRect(lijst.item(0))).toImage();
    };
    const QImage gewoon = teken("Anna");
    const QImage vreemd = teken(GetParam().Naam);
    ASSERT_EQ(gewoon.size(), vreemd.size());
    // This is a one-pixel-wide strip of full height. adjusted(van, 0, tot - 1, 0) widens it to
    // columns van through tot - 1. For example, gelijk(0, naamBegin) compares every column before
    // the name.
    const QRect hoog(0, 0, 1, gewoon.height());

    // Rank, name, score, exercise; the name's column ends two blanks before the score.
    const auto stukken = inkt(gewoon, gewoon.rect(), Geel, kier);
    ASSERT_EQ(stukken.size(), 4u);
    const int naamBegin = stukken[1].first;
    const int scoreBegin = stukken[2].first;
    const auto gelijk = [&](int van, int tot) {
        const QRect deel = hoog.adjusted(van, 0, tot - 1, 0);
        return gewoon.copy(deel) == vreemd.copy(deel);
    };
    EXPECT_TRUE(gelijk(0, naamBegin)) << "the rank stays first";
    // Comparing from half a space before the score onward checks that neither the score nor the
    // exercise moved.
    EXPECT_TRUE(gelijk(scoreBegin - kier, gewoon.width())) << "score and exercise stay in place";
    const auto naam =
        inkt(vreemd, QRect(naamBegin, 0, scoreBegin - kier - naamBegin, vreemd.height()), Geel, 1);
    EXPECT_FALSE(naam.empty()) << "the name is drawn";
}

// The cases are right-to-left scripts, one with a digit, emoji, a 300-character name and a leading
// direction override.
INSTANTIATE_TEST_SUITE_P(
    Namen, VreemdeNamen,
    ::testing::Values(VreemdeNaam{"Hebreeuws", QString::fromUtf8("שרה כהן")},
                      VreemdeNaam{"ArabischMetCijfers", QString::fromUtf8("ليلى 2")},
                      VreemdeNaam{"Emoji", QString::fromUtf8("Mila 😀🎉☺")},
                      VreemdeNaam{"DriehonderdTekens", QString("Annemarie ").repeated(30)},
                      VreemdeNaam{"RichtingOmgekeerd", QString::fromUtf8("\u202Eeivaxa")}),
    GevalNaam);

struct Sluitweg : GenoemdGeval {
    std::function<void(frmScores1&)> Sluit;
};

class SluitenGeval : public TopTien, public ::testing::WithParamInterface<Sluitweg> {};

TEST_P(SluitenGeval, ToontHetMenuEnGooitHetSchermWeg) {
    Bestand(Tabel({Anna}));
    menu.hide();
    // A QPointer turns null once the screen is deleted, which is checked after ruimOp.
    QPointer<frmScores1> scherm = &ScoresScherm();
    scherm->Toon();
    GetParam().Sluit(*scherm);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(BestaandScoresScherm(), nullptr);
    ruimOp();
    EXPECT_TRUE(scherm.isNull());

    // The next use builds and loads the screen anew.
    Bestand(Tabel({Bram}));
    // A fresh screen reads the file again, so Bram now comes first.
    EXPECT_EQ(regelsIn(lijstVan(ScoresScherm())).value(0), "1. Bram                       40    2");
}

INSTANTIATE_TEST_SUITE_P(
    Wegen, SluitenGeval,
    ::testing::Values(
        Sluitweg{"klik", [](frmScores1& s) { QTest::mouseClick(&knop(s), Qt::LeftButton); }},
        Sluitweg{"AltF4", [](frmScores1& s) { s.close(); }},
        Sluitweg{"EnterOpHetScherm", [](frmScores1& s) { QTest::keyClick(&s, Qt::Key_Return); }},
        Sluitweg{"EnterOpDeKnop", [](frmScores1& s) { QTest::keyClick(&knop(s), Qt::Key_Enter); }}),
    GevalNaam);

} // namespace
