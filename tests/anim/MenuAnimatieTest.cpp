#include "MenuAnimatie.h"
#include "AnimFixture.h"
#include "AnimGif.h"
#include "DataPad.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace {

class AnimatieOpHetMenu : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        ZetDataRoot(map.path());
        // Start reads from the Beeld folder under the data root, so the folder has to exist before
        // a test writes kogels.gif into it.
        QDir(map.path()).mkpath("Beeld");
        txtAnimGif = new QLineEdit(menu.get());
        txtAnimGif->setObjectName("txtAnimGif");
        txtAnimGif->hide();
        animatie = new MenuAnimatie(menu.get(), imgAnimGif.get(), txtAnimGif);
    }

    void TearDown() override {
        // The data root is cleared before the fixture's own teardown, so no later test reads from
        // this test's temporary folder.
        ZetDataRoot(QString());
        AnimFixture::TearDown();
    }

    // A delay of 10 hundredths makes a Tag of 100, which becomes a 100 ms interval.
    void StartMet(const std::vector<int>& vertragingen) {
        Schrijf("Beeld/kogels.gif", BouwGif(VoorbeeldGif(vertragingen)));
        animatie->Start();
    }

    QTimer* tmrAnimGif() const { return Kind<QTimer>(menu.get(), "tmrAnimGif"); }

    // The element shown, after checking that it is the only one.
    int Getoond() const {
        EXPECT_EQ(Zichtbaar(), 1);
        for (int i = 0; i < imgAnimGif->Count(); ++i) {
            if (!imgAnimGif->Element(i)->isHidden()) {
                return i;
            }
        }
        return -1;
    }

    // The timer's interval, 0 when it does not run.
    int Interval() const { return tmrAnimGif()->isActive() ? tmrAnimGif()->interval() : 0; }

    QLineEdit* txtAnimGif = nullptr;
    MenuAnimatie* animatie = nullptr;
};

TEST_F(AnimatieOpHetMenu, StartLaadtKogelsEnToontHetEersteFrame) {
    StartMet({10, 20, 30});
    EXPECT_EQ(txtAnimGif->text(), DataPad("Beeld", "kogels.gif"));
    EXPECT_TRUE(Berichten().isEmpty());
    EXPECT_EQ(imgAnimGif->Count(), 3);
    EXPECT_EQ(Getoond(), 0);
    EXPECT_EQ(Interval(), 100);
}

// After the last element the round starts again at 0. Each interval is the delay of the element
// just shown, so 10, 20, 30 give 100, 200, 300 ms.
TEST_F(AnimatieOpHetMenu, ElkFrameBlijftZijnEigenTijdDanBegintDeRondeOpnieuw) {
    StartMet({10, 20, 30});
    const struct {
        int Element;
        int Interval;
    } stappen[] = {{1, 200}, {2, 300}, {0, 100}, {1, 200}, {2, 300}, {0, 100}};
    for (const auto& s : stappen) {
        animatie->tmrAnimGif_Timer();
        EXPECT_EQ(Getoond(), s.Element);
        EXPECT_EQ(Interval(), s.Interval);
    }
}

// The menu is shown and delays of 1 give 10 ms ticks, with up to two seconds allowed. The expected
// 1, 2, 0, 1 means each timeout records the element after that tick has moved on.
TEST_F(AnimatieOpHetMenu, DeTimerZelfDrijftDeFramesAan) {
    menu->show();
    StartMet({1, 1, 1});
    QList<int> gezien;
    QObject::connect(tmrAnimGif(), &QTimer::timeout, menu.get(), [&] { gezien << Getoond(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return gezien.size() >= 4; }, 2000));
    EXPECT_EQ(gezien.mid(0, 4), (QList<int>{1, 2, 0, 1}));
}

// With a single frame, LaatsteFrame is 0, so every tick shows element 0 again and keeps its 100 ms
// interval.
TEST_F(AnimatieOpHetMenu, EenFrameStaatStil) {
    StartMet({10});
    EXPECT_EQ(LaatsteFrame, 0);
    for (int tik = 0; tik < 3; ++tik) {
        animatie->tmrAnimGif_Timer();
        EXPECT_EQ(Getoond(), 0);
        EXPECT_EQ(Interval(), 100);
    }
}

// A delay of 0 on the element just shown stops the timer and leaves that frame on screen.
TEST_F(AnimatieOpHetMenu, EenVertragingVanNulStoptOpDatFrame) {
    StartMet({10, 0, 30});
    animatie->tmrAnimGif_Timer();
    EXPECT_EQ(Getoond(), 1);
    EXPECT_FALSE(tmrAnimGif()->isActive());
}

TEST_F(AnimatieOpHetMenu, EenEersteFrameMetVertragingNulStartNooit) {
    StartMet({0, 20});
    EXPECT_EQ(Getoond(), 0);
    EXPECT_FALSE(tmrAnimGif()->isActive());
}

// 7000 hundredths give 70000 ms, more than a 16-bit count of 65535 could hold.
TEST_F(AnimatieOpHetMenu, WeergavetijdenBovenVijfenzestigSecondenBlijven) {
    StartMet({10, 7000});
    animatie->tmrAnimGif_Timer();
    EXPECT_EQ(Interval(), 70000);
}

// With no file, element 0 keeps its place and stays visible, and the timer never starts.
TEST_F(AnimatieOpHetMenu, OntbrekendeKogelsToontZijnMeldingEnLaatHetMenuStil) {
    animatie->Start();
    const QString pad = DataPad("Beeld", "kogels.gif");
    EXPECT_EQ(txtAnimGif->text(), pad);
    EXPECT_EQ(Berichten(), QStringList{"File " + pad + " not found"});
    EXPECT_FALSE(tmrAnimGif()->isActive());
    EXPECT_EQ(imgAnimGif->Count(), 1);
    EXPECT_EQ(Getoond(), 0);
    EXPECT_FALSE(element0->isHidden());
}

TEST_F(AnimatieOpHetMenu, EenBeschadigdPlaatjeLaatDeGeladenFramesVerborgen) {
    // The third extension follows the second directly: frame 2 loads, then
    // the piece too short for an offset ends the load.
    QByteArray bytes = BouwGif(VoorbeeldGif({10, 20, 30}));
    // Inserting a second extension right after the third marker's 00 leaves a piece too short for
    // an offset. Frames 0 and 1 load and then the load fails.
    const qsizetype derde = bytes.lastIndexOf(QByteArray("\x00\x21\xF9", 3));
    bytes.insert(derde + 1, QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8));
    Schrijf("Beeld/kogels.gif", bytes);
    animatie->Start();
    EXPECT_EQ(Berichten(), QStringList{"Error No. 5 when reading file"});
    EXPECT_EQ(imgAnimGif->Count(), 2);
    EXPECT_EQ(Getoond(), 0);
    EXPECT_FALSE(tmrAnimGif()->isActive());
}

// Uses the delivered file and skips if it is absent. It expects one element per marker in the
// file, at the base scale and at 3.6, where each frame's on-screen copy is largest.
TEST(KogelsGif, DeGeleverdeAnimatieSplitstInAlHaarFrames) {
    QFile f(QStringLiteral(KLOPSEL_SOURCE_DIR "/install/Beeld/kogels.gif"));
    if (!f.open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "install/Beeld/kogels.gif is not there yet";
    }
    const QByteArray inhoud = f.readAll();
    ScriptDialogen& dialogen = ZetScriptDialogen();
    // Also on a 3840 x 2160 screen, where every frame's copy on screen is largest.
    for (double factor : {1.0, 3.6}) {
        SCOPED_TRACE(factor);
        Twips::ZetFactor(factor);
        QWidget menu;
        BeeldReeks frames(
            new Plaatje(&menu, "imgAnimGif(0)", Twips::Rect(9480, 6600, 2100, 1395), true));
        EXPECT_TRUE(LaadAnimGif(f.fileName(), frames));
        EXPECT_TRUE(dialogen.Berichten.empty());
        EXPECT_EQ(frames.Count(), inhoud.count(QByteArray("\x00\x21\xF9", 3)));
        for (int i = 0; i < frames.Count(); ++i) {
            EXPECT_FALSE(frames.Element(i)->Picture().isNull()) << i;
        }
    }
    // This plain TEST has no fixture, so it resets the scale factor and the dialogs itself for the
    // tests that follow.
    Twips::ZetFactor(1.0);
    ZetDialogen(nullptr);
}

} // namespace
