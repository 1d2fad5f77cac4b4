#include "frmHelp.h"
#include "DataPad.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString Fixtures = QStringLiteral(KLOPSEL_FIXTURES);
// Lines 1 and 3 hold text, line 2 is empty.
const QString DrieRegels = Fixtures + "/drie";
constexpr int Pitch = 18;

void Schrijf(const QString& pad, const QByteArray& inhoud) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pad).path()));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

void Tik(frmHelp& h, int aantal) {
    for (int n = 0; n < aantal; ++n) {
        h.tmrVeld_Timer();
    }
}

// A row holds ink when a pixel differs from the gradient at its left edge.
bool HeeftInkt(const QImage& beeld, int rij) {
    for (int x = 1; x < beeld.width(); ++x) {
        if (beeld.pixel(x, rij) != beeld.pixel(0, rij)) {
            return true;
        }
    }
    return false;
}

int EersteInktVanaf(const QImage& beeld, int van, int tot) {
    for (int rij = van; rij < tot; ++rij) {
        if (HeeftInkt(beeld, rij)) {
            return rij;
        }
    }
    return -1;
}

int TelPixels(const QImage& beeld, QRgb kleur, int van = 0, int tot = -1) {
    int aantal = 0;
    for (int rij = van; rij < (tot < 0 ? beeld.height() : tot); ++rij) {
        for (int x = 0; x < beeld.width(); ++x) {
            aantal += beeld.pixel(x, rij) == kleur;
        }
    }
    return aantal;
}

bool HeelZwart(const QImage& beeld) {
    return TelPixels(beeld, qRgb(0, 0, 0)) == beeld.width() * beeld.height();
}

class HelpScherm : public ::testing::Test {
protected:
    void SetUp() override { ZetDataRoot(DrieRegels); }
    void TearDown() override {
        SluitAlleHelpSchermen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Twips::ZetFactor(1.0);
    }
};
} // namespace

TEST_F(HelpScherm, OpbouwNaDeLoad) {
    frmHelp h;
    h.Laad();
    EXPECT_EQ(h.objectName(), "frmHelp");
    EXPECT_EQ(h.windowTitle(), "   UITLEG  BIJ  KLOPSEL");
    EXPECT_EQ(h.size(), Twips::maat(8415, 4920));
    EXPECT_EQ(h.palette().color(QPalette::Window), QColor(224, 224, 224));
    EXPECT_EQ(h.pos(), Twips::punt(3000, 2400));
    EXPECT_FALSE(h.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(h.windowType(), Qt::Tool);

    EXPECT_EQ(h.findChild<Tekenvlak*>("picEinde"), h.picEinde);
    EXPECT_EQ(h.picEinde->geometry(), Twips::rect(0, 0, 8415, 4215));
    // The surfaces fill the drawing area inside the picture box's border.
    EXPECT_EQ(h.picBuffer.size(), h.picEinde->contentsRect().size());
    EXPECT_EQ(h.picBackBuffer.size(), h.picBuffer.size());
    EXPECT_EQ(h.picEinde->Binnenmaat(), h.picBuffer.size());

    auto* knop = h.findChild<QPushButton*>("cmdEinde");
    ASSERT_EQ(knop, h.cmdEinde);
    EXPECT_EQ(knop->text(), "Sluiten");
    EXPECT_EQ(knop->geometry(), Twips::rect(3720, 4320, 1215, 495));
    EXPECT_EQ(knop->palette().color(QPalette::Button), QColor(0, 255, 255));
    EXPECT_TRUE(knop->isHidden());

    EXPECT_EQ(h.findChild<QTimer*>("tmrVeld"), h.tmrVeld);
    EXPECT_EQ(h.tmrVeld->interval(), 100);
    EXPECT_TRUE(h.tmrVeld->isActive());

    EXPECT_EQ(h.HelpRegels, (QStringList{"Klankgroepen", "", "Tik het woord"}));
    EXPECT_EQ(h.AantalRegels, 3);
    EXPECT_EQ(h.Verschuiving, h.picBuffer.height());
}

// A pass takes (height + 18 x lines + 27) ticks; its last tick runs the Load
// again, shows "Sluiten" and puts one black frame on the screen.
TEST_F(HelpScherm, DoorloopHerstartEnSluiten) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.filePath("Data/Help.txt");
    Schrijf(pad, "een\r\ntwee\r\ndrie\r\n");
    ZetDataRoot(map.path());
    frmHelp h;
    h.Laad();
    const int hoogte = h.picBuffer.height();
    const int doorloop = hoogte + Pitch * 3 + 27;

    Tik(h, doorloop - 1);
    EXPECT_TRUE(h.cmdEinde->isHidden());
    EXPECT_EQ(h.Verschuiving, hoogte - (doorloop - 1));
    EXPECT_FALSE(HeelZwart(h.picEinde->Beeld()));

    // The child moved the window, and the help text changed on disk.
    h.move(Twips::punt(6000, 300));
    Schrijf(pad, "een\r\ntwee\r\ndrie\r\nvier\r\n");
    Tik(h, 1);
    EXPECT_FALSE(h.cmdEinde->isHidden());
    EXPECT_EQ(h.pos(), Twips::punt(3000, 2400));
    EXPECT_EQ(h.AantalRegels, 4);
    EXPECT_TRUE(h.tmrVeld->isActive());
    EXPECT_EQ(h.tmrVeld->interval(), 100);
    EXPECT_EQ(h.Verschuiving, hoogte - 1);
    EXPECT_TRUE(HeelZwart(h.picEinde->Beeld()));

    Tik(h, 1);
    EXPECT_FALSE(HeelZwart(h.picEinde->Beeld()));

    // The second pass starts one pixel higher, so it is one tick shorter, and
    // "Sluiten" stays visible all through it.
    const int tweede = hoogte + Pitch * 4 + 26;
    for (int n = 1; n < tweede - 1; ++n) {
        Tik(h, 1);
        ASSERT_FALSE(h.cmdEinde->isHidden()) << "tick " << n;
    }
    EXPECT_EQ(h.Verschuiving, -(Pitch * 4 + 26));
    Tik(h, 1);
    EXPECT_EQ(h.Verschuiving, hoogte - 1);
    EXPECT_FALSE(h.cmdEinde->isHidden());
}

// The file vanishes during a pass: the restart shows the one-line message and
// the animation goes on, with "Sluiten".
TEST_F(HelpScherm, HerstartZonderBestandGaatDoorMetDeMelding) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.filePath("Data/Help.txt");
    Schrijf(pad, "een\r\ntwee\r\ndrie\r\n");
    ZetDataRoot(map.path());
    frmHelp h;
    h.Laad();
    Tik(h, h.picBuffer.height() + Pitch * 3 + 26);
    ASSERT_TRUE(QFile::remove(pad));
    Tik(h, 1);
    EXPECT_EQ(h.HelpRegels, QStringList{Help::GeenUitleg});
    EXPECT_FALSE(h.cmdEinde->isHidden());
    EXPECT_TRUE(h.tmrVeld->isActive());
    EXPECT_TRUE(HeelZwart(h.picEinde->Beeld()));
}

TEST_F(HelpScherm, LegeRegelHoudtHaarPlaats) {
    frmHelp h;
    h.Laad();
    h.Verschuiving = 100;
    Tik(h, 1);
    const QImage& beeld = h.picEinde->Beeld();
    const int regel1 = 100 + Pitch, regel2 = 100 + 2 * Pitch, regel3 = 100 + 3 * Pitch;
    const int eerste = EersteInktVanaf(beeld, regel1, regel2);
    EXPECT_GE(eerste, regel1);
    EXPECT_LT(eerste, regel1 + Pitch / 2);
    // The empty slot stays empty, apart from the descenders of the line above.
    EXPECT_EQ(EersteInktVanaf(beeld, regel2 + 2, regel3), -1);
    const int derde = EersteInktVanaf(beeld, regel2 + 2, regel3 + Pitch);
    EXPECT_GE(derde, regel3);
    EXPECT_LT(derde, regel3 + Pitch / 2);
}

TEST_F(HelpScherm, ZonderHelpbestandRijstDeMeldingEnKomtSluiten) {
    QTemporaryDir leeg;
    QTemporaryDir metMap;
    ASSERT_TRUE(leeg.isValid() && metMap.isValid());
    ASSERT_TRUE(QDir().mkpath(metMap.filePath("Data/Help.txt")));
    const QString roots[] = {Fixtures + "/leeg", leeg.path(), metMap.path()};
    for (const QString& root : roots) {
        SCOPED_TRACE(root.toStdString());
        ZetDataRoot(root);
        frmHelp h;
        h.Laad();
        EXPECT_EQ(h.HelpRegels, QStringList{Help::GeenUitleg});
        h.Verschuiving = 150;
        Tik(h, 1);
        EXPECT_NE(EersteInktVanaf(h.picEinde->Beeld(), 150 + Pitch, 150 + 2 * Pitch), -1);

        h.Laad();
        Tik(h, h.picBuffer.height() + Pitch + 26);
        EXPECT_TRUE(h.cmdEinde->isHidden());
        Tik(h, 1);
        EXPECT_FALSE(h.cmdEinde->isHidden());
    }
}

TEST_F(HelpScherm, LeestHoogstens3000Regels) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    QByteArray inhoud;
    for (int n = 1; n <= 3100; ++n) {
        inhoud += "regel " + QByteArray::number(n) + "\n";
    }
    Schrijf(map.filePath("Data/Help.txt"), inhoud);
    ZetDataRoot(map.path());
    frmHelp h;
    h.Laad();
    EXPECT_EQ(h.AantalRegels, 3000);
    EXPECT_EQ(h.HelpRegels.last(), "regel 3000");
    // The 3000th line rises into view like any other.
    h.Verschuiving = -Pitch * 3000 + 250;
    Tik(h, 1);
    EXPECT_GT(TelPixels(h.picEinde->Beeld(), qRgb(255, 255, 255)), 0);
}

// A help file with a line of 50 MB: the screen keeps a bounded piece of it,
// measured once, reads on past it, and shows it like any over-wide line.
TEST_F(HelpScherm, EenReuzeRegelKostNietMeerDanEenGewone) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    Schrijf(map.filePath("Data/Help.txt"),
            "boven\r\n" + QByteArray(50 << 20, 'w') + "\r\nonder\r\n");
    ZetDataRoot(map.path());
    frmHelp h;
    h.Laad();
    ASSERT_EQ(h.AantalRegels, 3);
    EXPECT_EQ(h.HelpRegels[0], "boven");
    EXPECT_EQ(h.HelpRegels[1], QString(Help::MaxRegelTekens, 'w'));
    EXPECT_EQ(h.HelpRegels[2], "onder");
    ASSERT_EQ(h.RegelBreedtes.size(), 3);
    EXPECT_GT(h.RegelBreedtes[1], 2.0 * h.picBuffer.width());

    // Centred and clipped at both sides, white low on the surface.
    const int top = 250;
    h.Verschuiving = top - 2 * Pitch;
    Tik(h, 1);
    const QImage& beeld = h.picEinde->Beeld();
    const QRgb wit = qRgb(255, 255, 255);
    EXPECT_GT(TelPixels(beeld, wit, top, top + Pitch), beeld.width());
    bool links = false, rechts = false;
    for (int rij = top; rij < top + Pitch; ++rij) {
        links = links || beeld.pixel(1, rij) == wit || beeld.pixel(2, rij) == wit;
        rechts = rechts || beeld.pixel(beeld.width() - 2, rij) == wit ||
                 beeld.pixel(beeld.width() - 3, rij) == wit;
    }
    EXPECT_TRUE(links && rechts);
}

// A frame on the screen: the blue-to-black gradient with a white line near the
// bottom, centred, and nothing else.
TEST_F(HelpScherm, FrameToontVerloopEnWitteTekstOnderaan) {
    frmHelp h;
    h.Laad();
    const int top = 250;
    h.Verschuiving = top - Pitch;
    Tik(h, 1);
    const QImage& beeld = h.picEinde->Beeld();
    EXPECT_EQ(beeld, h.picBuffer);

    const QColor boven = beeld.pixelColor(0, 2);
    EXPECT_EQ(boven.red(), 0);
    EXPECT_EQ(boven.green(), 0);
    EXPECT_GE(boven.blue(), 245);
    const QColor midden = beeld.pixelColor(0, beeld.height() / 2);
    EXPECT_EQ(midden.red(), 0);
    EXPECT_NEAR(midden.blue(), 128, 6);
    EXPECT_LE(beeld.pixelColor(0, beeld.height() - 1).blue(), 2);

    const QRgb wit = qRgb(255, 255, 255);
    EXPECT_EQ(TelPixels(beeld, wit, 0, top), 0);
    EXPECT_EQ(EersteInktVanaf(beeld, 0, top), -1);
    EXPECT_GT(TelPixels(beeld, wit, top, top + Pitch), 20);
    long som = 0, aantal = 0;
    for (int rij = top; rij < top + Pitch; ++rij) {
        for (int x = 0; x < beeld.width(); ++x) {
            if (beeld.pixel(x, rij) == wit) {
                som += x;
                ++aantal;
            }
        }
    }
    ASSERT_GT(aantal, 0);
    EXPECT_NEAR(static_cast<double>(som) / aantal, beeld.width() / 2.0, beeld.width() / 20.0);
}

// At a larger layout the pitch and font grow, and a line's colour still follows
// its height in base pixels.
TEST_F(HelpScherm, SchaaltMetDeLayout) {
    Twips::ZetFactor(2.0);
    frmHelp h;
    h.Laad();
    EXPECT_EQ(h.picBuffer.size(), h.picEinde->Binnenmaat());
    // Line 1 stands at 150 base pixels, 300 screen pixels.
    h.Verschuiving = 300 - 2 * Pitch;
    Tik(h, 1);
    const QImage& beeld = h.picEinde->Beeld();
    EXPECT_GT(TelPixels(beeld, qRgb(163, 163, 255), 300, 300 + 2 * Pitch), 20);
    EXPECT_EQ(TelPixels(beeld, qRgb(255, 255, 255)), 0);
}

// The text rises one base pixel a tick, the fraction carried over, so the
// first pass takes as long on a big screen as on 800 x 600. The surface's
// height rounds to whole pixels, which may cost one tick either way.
TEST_F(HelpScherm, EenDoorloopDuurtOpElkSchermEvenLang) {
    const auto tikkenTotSluiten = [](double factor) {
        Twips::ZetFactor(factor);
        frmHelp h;
        h.Laad();
        int tikken = 0;
        while (h.cmdEinde->isHidden() && tikken < 10000) {
            h.tmrVeld_Timer();
            ++tikken;
        }
        return tikken;
    };
    const int basis = tikkenTotSluiten(1.0);
    for (double factor : {0.75, 1.5, 1.73, 2.0, 2.4, 3.6}) {
        SCOPED_TRACE(factor);
        EXPECT_NEAR(tikkenTotSluiten(factor), basis, 1);
    }
}

TEST_F(HelpScherm, SluitAlleHelpSchermenSluitElkOpenScherm) {
    SluitAlleHelpSchermen();
    QPointer<frmHelp> een = OpenHelp();
    QPointer<frmHelp> twee = OpenHelp();
    ASSERT_TRUE(een && twee);
    EXPECT_NE(een.data(), twee.data());
    EXPECT_TRUE(een->isVisible() && twee->isVisible());

    SluitAlleHelpSchermen();
    for (frmHelp* h : {een.data(), twee.data()}) {
        EXPECT_TRUE(h->IsOntladen());
        EXPECT_FALSE(h->isVisible());
        EXPECT_FALSE(h->tmrVeld->isActive());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(een.isNull() && twee.isNull());
    SluitAlleHelpSchermen();
}

TEST_F(HelpScherm, SluitenEnAltF4SluitenAlleenDatScherm) {
    QPointer<frmHelp> een = OpenHelp();
    QPointer<frmHelp> twee = OpenHelp();
    QPointer<frmHelp> drie = OpenHelp();
    een->cmdEinde->show();
    een->cmdEinde->click();
    EXPECT_TRUE(een->IsOntladen());
    EXPECT_FALSE(een->tmrVeld->isActive());

    // A window-manager close takes the same road as "Sluiten".
    twee->close();
    EXPECT_TRUE(twee->IsOntladen());
    EXPECT_FALSE(twee->tmrVeld->isActive());

    EXPECT_FALSE(drie->IsOntladen());
    EXPECT_TRUE(drie->tmrVeld->isActive());
    SluitAlleHelpSchermen();
    EXPECT_TRUE(drie->IsOntladen());
}
