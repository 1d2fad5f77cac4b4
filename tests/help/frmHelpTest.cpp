#include "frmHelp.h"
#include "DataMap.h"
#include "DataPad.h"
#include "Dubbels.h"
#include "HelpLogica.h"
#include "Tekenvlak.h"
#include "TekstBlok.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {
const QString Fixtures = QStringLiteral(KLOPSEL_FIXTURES);
// Lines 1 and 3 hold text, line 2 is empty.
const QString DrieRegels = Fixtures + "/drie";
constexpr int Pitch = 18;

void tik(frmHelp& h, int aantal) {
    for (int n = 0; n < aantal; ++n) {
        h.tmrVeld_Timer();
    }
}

// Lets the text rise until its top stands at `verschuiving`, where the next
// tick draws it.
void tikTot(frmHelp& h, int verschuiving) {
    while (h.Verschuiving() > verschuiving) {
        h.tmrVeld_Timer();
    }
    ASSERT_EQ(h.Verschuiving(), verschuiving);
}

Tekenvlak* vlakVan(frmHelp& h) {
    return Kind<Tekenvlak>(&h, "picEinde");
}

int hoogteVan(frmHelp& h) {
    return vlakVan(h)->Binnenmaat().height();
}

// What the visible surface shows inside its border.
QImage beeldVan(frmHelp& h) {
    Tekenvlak* vlak = vlakVan(h);
    return vlak->grab(vlak->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

bool verborgen(frmHelp& h) {
    return Kind<QPushButton>(&h, "cmdEinde")->isHidden();
}

QTimer* veld(frmHelp& h) {
    return Kind<QTimer>(&h, "tmrVeld");
}

// A row holds ink when a pixel differs from the gradient at its left edge.
bool heeftInkt(const QImage& beeld, int rij) {
    for (int x = 1; x < beeld.width(); ++x) {
        if (beeld.pixel(x, rij) != beeld.pixel(0, rij)) {
            return true;
        }
    }
    return false;
}

int eersteInktVanaf(const QImage& beeld, int van, int tot) {
    for (int rij = van; rij < tot; ++rij) {
        if (heeftInkt(beeld, rij)) {
            return rij;
        }
    }
    return -1;
}

int telPixels(const QImage& beeld, QRgb kleur, int van = 0, int tot = -1) {
    int aantal = 0;
    for (int rij = van; rij < (tot < 0 ? beeld.height() : tot); ++rij) {
        for (int x = 0; x < beeld.width(); ++x) {
            aantal += beeld.pixel(x, rij) == kleur;
        }
    }
    return aantal;
}

bool heelZwart(const QImage& beeld) {
    return !beeld.isNull() && telPixels(beeld, qRgb(0, 0, 0)) == beeld.width() * beeld.height();
}

class HelpScherm : public ::testing::Test {
protected:
    void SetUp() override { ZetDataRoot(DrieRegels); }
    void TearDown() override {
        SluitAlleHelpSchermen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Twips::ZetFactor(1.0);
    }

    // A loaded help screen whose help file holds `inhoud`, in a data folder of
    // the test's own.
    std::unique_ptr<frmHelp> OpenMet(const QByteArray& inhoud) {
        // One data root at a time: the old folder lets go of it first.
        data.reset();
        data = std::make_unique<DataMap>();
        data->Schrijf("Data", "Help.txt", inhoud);
        auto h = std::make_unique<frmHelp>();
        h->Laad();
        return h;
    }
    QString HelpPad() const { return data->Pad("Data", "Help.txt"); }

    std::unique_ptr<DataMap> data;
};
} // namespace

// What the child sees when the screen opens: a small window at its place with
// its title and no close button; the gradient filling the picture inside its
// border, still without text; grey below it; no "Sluiten" yet.
TEST_F(HelpScherm, OpentAlsKleinVensterMetHetVerloopEnZonderSluiten) {
    frmHelp h;
    h.Laad();
    EXPECT_EQ(h.windowTitle(), "   UITLEG  BIJ  KLOPSEL");
    EXPECT_EQ(h.size(), Twips::Maat(8415, 4920));
    EXPECT_EQ(h.palette().color(QPalette::Window), QColor(224, 224, 224));
    EXPECT_EQ(h.pos(), Twips::Punt(3000, 2400));
    EXPECT_FALSE(h.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(h.windowType(), Qt::Tool);
    EXPECT_EQ(h.HelpRegels(), (QStringList{"Klankgroepen", "", "Tik het woord"}));
    EXPECT_EQ(h.AantalRegels(), 3);

    // The text rises every 100 ms from the bottom edge.
    QTimer* tmrVeld = veld(h);
    EXPECT_EQ(tmrVeld->interval(), 100);
    EXPECT_TRUE(tmrVeld->isActive());
    EXPECT_EQ(h.Verschuiving(), hoogteVan(h));

    auto* knop = Kind<QPushButton>(&h, "cmdEinde");
    Tekenvlak* vlak = vlakVan(h);
    EXPECT_EQ(knop->text(), "Sluiten");
    EXPECT_EQ(knop->palette().color(QPalette::Button), QColor(0, 255, 255));
    EXPECT_TRUE(knop->isHidden());
    // Under the picture, about in the middle, inside the window.
    EXPECT_GT(knop->y(), vlak->geometry().bottom());
    EXPECT_LE(knop->geometry().bottom(), h.height());
    EXPECT_NEAR(knop->geometry().center().x(), h.width() / 2, h.width() / 20);

    h.tmrVeld_Timer();
    const QImage venster = h.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect binnen = vlak->contentsRect().translated(vlak->pos());
    EXPECT_EQ(binnen.size(), vlak->Binnenmaat());
    // Pure blue along the top edge of the drawing area, black along its
    // bottom, the whole width, no text.
    for (int x : {binnen.left(), binnen.center().x(), binnen.right()}) {
        EXPECT_GE(qBlue(venster.pixel(x, binnen.top())), 245) << x;
        EXPECT_EQ(qRed(venster.pixel(x, binnen.top())), 0) << x;
        EXPECT_LE(qBlue(venster.pixel(x, binnen.bottom())), 2) << x;
    }
    EXPECT_EQ(eersteInktVanaf(beeldVan(h), 0, binnen.height()), -1);
    const int onder = (vlak->geometry().bottom() + h.height()) / 2;
    EXPECT_EQ(venster.pixel(3, onder), qRgb(224, 224, 224));
    EXPECT_EQ(venster.pixel(h.width() - 3, onder), qRgb(224, 224, 224));
}

// A pass takes (height + 18 x lines + 27) ticks; its last tick runs the Load
// again, shows "Sluiten" and puts one black frame on the screen.
TEST_F(HelpScherm, DoorloopHerstartEnSluiten) {
    const std::unique_ptr<frmHelp> h = OpenMet("een\r\ntwee\r\ndrie\r\n");
    const int hoogte = hoogteVan(*h);
    const int doorloop = hoogte + Pitch * 3 + 27;

    tik(*h, doorloop - 1);
    EXPECT_TRUE(verborgen(*h));
    EXPECT_EQ(h->Verschuiving(), hoogte - (doorloop - 1));
    EXPECT_FALSE(heelZwart(beeldVan(*h)));

    // The child moved the window, and the help text changed on disk.
    h->move(Twips::Punt(6000, 300));
    data->Schrijf("Data", "Help.txt", "een\r\ntwee\r\ndrie\r\nvier\r\n");
    tik(*h, 1);
    EXPECT_FALSE(verborgen(*h));
    EXPECT_EQ(h->pos(), Twips::Punt(3000, 2400));
    EXPECT_EQ(h->AantalRegels(), 4);
    EXPECT_TRUE(veld(*h)->isActive());
    EXPECT_EQ(veld(*h)->interval(), 100);
    EXPECT_EQ(h->Verschuiving(), hoogte - 1);
    EXPECT_TRUE(heelZwart(beeldVan(*h)));

    tik(*h, 1);
    EXPECT_FALSE(heelZwart(beeldVan(*h)));

    // The second pass starts one pixel higher, so it is one tick shorter, and
    // "Sluiten" stays visible all through it.
    const int tweede = hoogte + Pitch * 4 + 26;
    for (int n = 1; n < tweede - 1; ++n) {
        tik(*h, 1);
        ASSERT_FALSE(verborgen(*h)) << "tick " << n;
    }
    EXPECT_EQ(h->Verschuiving(), -(Pitch * 4 + 26));
    tik(*h, 1);
    EXPECT_EQ(h->Verschuiving(), hoogte - 1);
    EXPECT_FALSE(verborgen(*h));
}

// The file vanishes during a pass: the restart shows the one-line message and
// the animation goes on, with "Sluiten".
TEST_F(HelpScherm, HerstartZonderBestandGaatDoorMetDeMelding) {
    const std::unique_ptr<frmHelp> h = OpenMet("een\r\ntwee\r\ndrie\r\n");
    tik(*h, hoogteVan(*h) + Pitch * 3 + 26);
    ASSERT_TRUE(QFile::remove(HelpPad()));
    tik(*h, 1);
    EXPECT_EQ(h->HelpRegels(), QStringList{Help::GeenUitleg});
    EXPECT_FALSE(verborgen(*h));
    EXPECT_TRUE(veld(*h)->isActive());
    EXPECT_TRUE(heelZwart(beeldVan(*h)));
}

TEST_F(HelpScherm, LegeRegelHoudtHaarPlaats) {
    frmHelp h;
    h.Laad();
    tikTot(h, 100);
    tik(h, 1);
    const QImage beeld = beeldVan(h);
    const int regel1 = 100 + Pitch, regel2 = 100 + 2 * Pitch, regel3 = 100 + 3 * Pitch;
    const int eerste = eersteInktVanaf(beeld, regel1, regel2);
    EXPECT_GE(eerste, regel1);
    EXPECT_LT(eerste, regel1 + Pitch / 2);
    // The empty slot stays empty, apart from the descenders of the line above.
    EXPECT_EQ(eersteInktVanaf(beeld, regel2 + 2, regel3), -1);
    const int derde = eersteInktVanaf(beeld, regel2 + 2, regel3 + Pitch);
    EXPECT_GE(derde, regel3);
    EXPECT_LT(derde, regel3 + Pitch / 2);
}

// A help file that is empty, missing with or without its folder, or a folder
// itself: the reader gives no lines, and the screen shows the one line that
// says so, rising like any text, with "Sluiten" after its pass.
TEST_F(HelpScherm, ZonderHelptekstRijstDeMeldingEnKomtSluiten) {
    QTemporaryDir zonderData;
    QTemporaryDir zonderBestand;
    QTemporaryDir metMap;
    ASSERT_TRUE(zonderData.isValid() && zonderBestand.isValid() && metMap.isValid());
    ASSERT_TRUE(QDir().mkpath(zonderBestand.filePath("Data")));
    ASSERT_TRUE(QDir().mkpath(metMap.filePath("Data/Help.txt")));
    const QString roots[] = {Fixtures + "/leeg", zonderData.path(), zonderBestand.path(),
                             metMap.path()};
    for (const QString& root : roots) {
        SCOPED_TRACE(root.toStdString());
        const QString pad = root + "/Data/Help.txt";
        EXPECT_TRUE(Help::LeesHelpBestand(pad).isEmpty());
        EXPECT_EQ(Help::TeTonenRegels(Help::LeesHelpBestand(pad)), QStringList{Help::GeenUitleg});

        ZetDataRoot(root);
        frmHelp h;
        h.Laad();
        EXPECT_EQ(h.HelpRegels(), QStringList{Help::GeenUitleg});
        tikTot(h, 150);
        tik(h, 1);
        EXPECT_NE(eersteInktVanaf(beeldVan(h), 150 + Pitch, 150 + 2 * Pitch), -1);

        h.Laad();
        tik(h, hoogteVan(h) + Pitch + 26);
        EXPECT_TRUE(verborgen(h));
        tik(h, 1);
        EXPECT_FALSE(verborgen(h));
    }
    // A file of one empty line is a text, not a missing one: it keeps its slot.
    EXPECT_EQ(Help::TeTonenRegels({""}), QStringList{""});
}

// Of a longer file, with either line end, the first 3000 lines are read and
// shown; the 3000th is drawn like any other.
TEST_F(HelpScherm, HoudtDeEerste3000RegelsVanEenLangerBestand) {
    for (const QByteArray einde : {QByteArray("\r\n"), QByteArray("\n")}) {
        SCOPED_TRACE(einde.size());
        QByteArray inhoud;
        for (int n = 1; n <= 3100; ++n) {
            inhoud += "regel " + QByteArray::number(n) + einde;
        }
        const std::unique_ptr<frmHelp> h = OpenMet(inhoud);
        const QStringList regels = Help::LeesHelpBestand(HelpPad());
        ASSERT_EQ(regels.size(), Help::MaxRegels);
        EXPECT_EQ(regels.first(), "regel 1");
        EXPECT_EQ(regels.last(), "regel 3000");
        EXPECT_EQ(h->AantalRegels(), 3000);
        EXPECT_EQ(h->HelpRegels().last(), "regel 3000");

        // Rising the text that far takes minutes of ticks; the block the
        // screen draws from shows the same.
        QImage vlak(vlakVan(*h)->Binnenmaat(), QImage::Format_RGB32);
        vlak.fill(Qt::black);
        const Help::TekstBlok blok(h->HelpRegels(), &vlak);
        EXPECT_FALSE(blok.Teken(vlak, -Pitch * 3000 + 250, 1.0));
        EXPECT_GT(telPixels(vlak, qRgb(255, 255, 255)), 0);
    }
}

// A help file with a line of 50 MB: the screen keeps a bounded piece of it,
// reads on past it, and shows it like any over-wide line.
TEST_F(HelpScherm, EenReuzeRegelKostNietMeerDanEenGewone) {
    const std::unique_ptr<frmHelp> h =
        OpenMet("boven\r\n" + QByteArray(50 << 20, 'w') + "\r\nonder\r\n");
    ASSERT_EQ(h->AantalRegels(), 3);
    EXPECT_EQ(h->HelpRegels()[0], "boven");
    EXPECT_EQ(h->HelpRegels()[1], QString(Help::MaxRegelTekens, 'w'));
    EXPECT_EQ(h->HelpRegels()[2], "onder");

    // Centred and clipped at both sides, white low on the surface.
    const int top = 250;
    tikTot(*h, top - 2 * Pitch);
    tik(*h, 1);
    const QImage beeld = beeldVan(*h);
    const QRgb wit = qRgb(255, 255, 255);
    EXPECT_GT(telPixels(beeld, wit, top, top + Pitch), beeld.width());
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
    tikTot(h, top - Pitch);
    tik(h, 1);
    const QImage beeld = beeldVan(h);

    // Exactly the frame composed from the gradient and the text block.
    QImage verwacht(beeld.size(), QImage::Format_RGB32);
    const std::vector<int> blauw = Help::VerloopBlauw(verwacht.height(), Twips::PerSchermPixel());
    for (int rij = 0; rij < verwacht.height(); ++rij) {
        for (int x = 0; x < verwacht.width(); ++x) {
            verwacht.setPixel(x, rij, qRgb(0, 0, blauw[rij]));
        }
    }
    EXPECT_FALSE(Help::TekstBlok(h.HelpRegels(), &verwacht).Teken(verwacht, top - Pitch, 1.0));
    EXPECT_EQ(beeld, verwacht);

    const QColor boven = beeld.pixelColor(0, 2);
    EXPECT_EQ(boven.red(), 0);
    EXPECT_EQ(boven.green(), 0);
    EXPECT_GE(boven.blue(), 245);
    const QColor midden = beeld.pixelColor(0, beeld.height() / 2);
    EXPECT_EQ(midden.red(), 0);
    EXPECT_NEAR(midden.blue(), 128, 6);
    EXPECT_LE(beeld.pixelColor(0, beeld.height() - 1).blue(), 2);

    const QRgb wit = qRgb(255, 255, 255);
    EXPECT_EQ(telPixels(beeld, wit, 0, top), 0);
    EXPECT_EQ(eersteInktVanaf(beeld, 0, top), -1);
    EXPECT_GT(telPixels(beeld, wit, top, top + Pitch), 20);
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
    // The picture inside its border, at twice the size.
    EXPECT_EQ(beeldVan(h).size(), vlakVan(h)->Binnenmaat());
    EXPECT_NEAR(hoogteVan(h), 2 * 277, 4);
    // Line 1 stands at 150 base pixels, 300 screen pixels.
    tikTot(h, 300 - 2 * Pitch);
    tik(h, 1);
    const QImage beeld = beeldVan(h);
    EXPECT_GT(telPixels(beeld, qRgb(163, 163, 255), 300, 300 + 2 * Pitch), 20);
    EXPECT_EQ(telPixels(beeld, qRgb(255, 255, 255)), 0);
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
        while (verborgen(h) && tikken < 10000) {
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
        EXPECT_FALSE(veld(*h)->isActive());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(een.isNull() && twee.isNull());
    SluitAlleHelpSchermen();
}

TEST_F(HelpScherm, SluitenEnAltF4SluitenAlleenDatScherm) {
    QPointer<frmHelp> een = OpenHelp();
    QPointer<frmHelp> twee = OpenHelp();
    QPointer<frmHelp> drie = OpenHelp();
    auto* knop = Kind<QPushButton>(een.data(), "cmdEinde");
    knop->show();
    knop->click();
    EXPECT_TRUE(een->IsOntladen());
    EXPECT_FALSE(veld(*een)->isActive());

    // A window-manager close takes the same road as "Sluiten".
    twee->close();
    EXPECT_TRUE(twee->IsOntladen());
    EXPECT_FALSE(veld(*twee)->isActive());

    EXPECT_FALSE(drie->IsOntladen());
    EXPECT_TRUE(veld(*drie)->isActive());
    SluitAlleHelpSchermen();
    EXPECT_TRUE(drie->IsOntladen());
}
