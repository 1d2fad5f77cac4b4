/*
 * Drives the program's start-up from the intro screen through the name prompt, the start-up tune
 * and the menu, and checks that an exercise whose word list cannot fill a page sends the child
 * back to the menu. Message boxes, typed answers and audio go through recording doubles: answers
 * are queued in dialogen.Ingetypt, and shown messages and audio actions are read back afterwards.
 * Each test starts with the word list in place, and afterwards the random source is reset and
 * every top-level widget is deleted. The last test runs the built program as a separate process
 * with --opmaak and checks the coordinates it prints and its exit code.
 */
#include "Algemeen.h"
#include "DataMap.h"
#include "Dubbels.h"
#include "Muziek.h"
#include "Trekkingen.h"
#include "Willekeur.h"
#include "frmIntro.h"
#include "frmKlopsel.h"
#include "frmMenu.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// deleteLater only queues the deletion, so the posted DeferredDelete events are flushed at once
// and the next case starts with no screens left over. The menu pointer is then cleared so no
// deleted menu stays registered.
void opruimen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ZetMenu(nullptr);
}

class Opstart : public ::testing::Test {
protected:
    // Writes the standard word list; the last exercise test calls it again to restore the list
    // after damaging it.
    void SetUp() override { data.Woordenlijst(); }
    void TearDown() override {
        // An empty source puts the random draws back to their default, so a source set by one test
        // does not reach the next.
        Willekeur::ZetBron({});
        opruimen();
    }

    // Runs the intro's start-up with the given answer to the name prompt.
    void Start(std::optional<QString> naam) {
        // Cleared so the name checked afterwards can only come from this run.
        SpelerNaam.clear();
        // With no answer nothing is queued, and the prompt behaves as Cancel.
        if (naam) {
            dialogen.Ingetypt.push_back(*naam);
        }
        auto* intro = new frmIntro();
        intro->Toon();
        // The timer slot is called directly instead of waiting the 3000 ms interval.
        intro->Timer1_Timer();
    }

    DataMap data;
    ScriptDialogen& dialogen = ZetScriptDialogen();
    OpnameAudio& audio = ZetOpnameAudio();
};
} // namespace

TEST_F(Opstart, NaamWordtAlleenVriendjeAlsHijLeegIs) {
    struct Geval {
        std::optional<QString> Antwoord;
        QString Naam;
    };
    const std::vector<Geval> gevallen = {
        {std::nullopt, "vriendje"},                                // Cancel
        {QString(""), "vriendje"},                                 // OK on an empty field
        {QString("   "), "   "},                                   // spaces stand
        {QString("Anna-Sophie van Dijk"), "Anna-Sophie van Dijk"}, // 20 characters, kept whole
    };
    for (const auto& g : gevallen) {
        // Each answer gets a fresh intro, because opruimen removed the previous one.
        Start(g.Antwoord);
        EXPECT_EQ(SpelerNaam, g.Naam);
        opruimen();
    }
    // No case shows a warning, not even Cancel or an empty field.
    EXPECT_TRUE(dialogen.Berichten.empty());
}

TEST_F(Opstart, OpstartLooptEenKeerInDeJuisteVolgorde) {
    bool menuZichtbaar = false;
    bool introNogOpen = false;
    // What plays while the child types the name: the start-up tune, started
    // from its beginning after its file was set, and not stopped since.
    const QString deuntje = "bestand " + data.Pad("Geluid", "cooleys.mid");
    bool deuntjeSpeelt = false;
    // Runs while the prompt is open, so it records what is on screen and playing at that moment
    // rather than after start-up ends.
    dialogen.BijInvoer = [&](const QString&) {
        menuZichtbaar = ZichtbaarScherm<frmMenu>() != nullptr;
        introNogOpen = ZichtbaarScherm<frmIntro>() != nullptr;
        const QStringList& h = audio.Handelingen;
        const QStringList bestanden = h.filter("bestand");
        // Trace with the actions "bestand cooleys", "speel", "stop", "speel": the last file is the
        // tune, its index 0 is below the last "speel" at 3, and "stop" at 2 is also below 3, so
        // the tune plays. With no file set, value(-1) returns an empty string and the check fails.
        deuntjeSpeelt = audio.Toestand == Audio::Speelt &&
                        bestanden.value(bestanden.size() - 1) == deuntje &&
                        h.lastIndexOf(deuntje) < h.lastIndexOf("speel") &&
                        h.lastIndexOf("stop") < h.lastIndexOf("speel");
    };
    auto* intro = new frmIntro();
    intro->Toon();
    const QTimer* timer1 = Kind<QTimer>(intro, "Timer1");
    EXPECT_EQ(timer1->interval(), 3000);
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(ZichtbaarScherm<frmMenu>(), nullptr);
    intro->Timer1_Timer();
    // A second tick must not run start-up again: only one prompt may appear.
    intro->Timer1_Timer();

    ASSERT_EQ(dialogen.InvoerTitels.size(), 1u);
    EXPECT_EQ(dialogen.InvoerTitels[0], "JE NAAM IS ...");
    EXPECT_TRUE(menuZichtbaar);
    EXPECT_TRUE(introNogOpen);
    // The intro was still open during the prompt and is unloaded only afterwards, with its timer
    // stopped.
    EXPECT_TRUE(intro->IsOntladen());
    EXPECT_FALSE(timer1->isActive());
    ASSERT_NE(MuziekHost(), nullptr);
    EXPECT_TRUE(deuntjeSpeelt) << audio.Handelingen.join(", ").toStdString();
    EXPECT_EQ(audio.Toestand, Audio::Speelt);
    EXPECT_NE(ZichtbaarScherm<frmMenu>(), nullptr);
}

TEST_F(Opstart, IntroToontZijnTekstenEnAllesPastErin) {
    frmIntro intro;
    EXPECT_EQ(Kind<QLabel>(&intro, "Label1")->text(), "Klopsel");
    EXPECT_EQ(Kind<QLabel>(&intro, "lblVersion")->text(), "Versie 1.0");
    EXPECT_EQ(Kind<QLabel>(&intro, "lblIntro2")->text(), "DEZE SOFTWARE IS \"FREEWARE\" (GRATIS).");
    EXPECT_EQ(
        Kind<QLabel>(&intro, "lblIntro3")->text(),
        "KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO MOLVEX\" VOOR MEER UITLEG.");
    // Nothing is cut off: every control lies whole inside the frame, and the
    // frame inside the window's raised edge.
    const QWidget* kader = Kind<QWidget>(&intro, "FrameIntro");
    // The window rectangle is shrunk by 2 pixels on every side for the raised edge.
    EXPECT_TRUE(intro.rect().adjusted(2, 2, -2, -2).contains(kader->geometry()));
    const QList<QWidget*> inhoud = kader->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Exactly six direct children; checking the count keeps a newly added control from escaping
    // the containment check.
    EXPECT_EQ(inhoud.size(), 6);
    for (const QWidget* w : inhoud) {
        EXPECT_TRUE(kader->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

TEST_F(Opstart, MenuOpentEenOefeningEnVerdwijnt) {
    Start(QString("Sanne"));
    frmMenu* menu = ZichtbaarScherm<frmMenu>();
    ASSERT_NE(menu, nullptr);
    Kind<QPushButton>(menu, "cmdOefening1")->click();
    EXPECT_FALSE(menu->isVisible());
    auto* scherm = ZichtbaarScherm<frmKlopsel1>();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(Kind<QLabel>(scherm, "lblWoord(0)")->isVisible(), true);
}

// For each damaged list, exactly one critical message naming the file and its path appears, the
// menu is shown again and no exercise screen stays visible.
TEST_F(Opstart, EenWoordenlijstDieGeenRijKanVullenStuurtHetKindTerugNaarHetMenu) {
    struct Geval {
        QByteArray Lijst;
        int Soort;
        QString Fragment;
        // Fails on the page after the first, when the menu is hidden.
        bool BijVolgende = false;
    };
    const std::vector<Geval> gevallen = {
        {QByteArray(), 1, "is niet gevonden"},
        {"een|1|een|||\r\nkort|1\r\n", 1, "Regel 2 van de woordenlijst"},
        {QByteArray("kort|1\r\n").repeated(3), 1, "Regel 1 van de woordenlijst"},
        {QByteArray("\r\n").repeated(3), 2, "er staan geen woorden in"},
        {QByteArray(), 2, "is niet gevonden", true},
    };
    Start(QString("Sanne"));
    frmMenu* menu = ZichtbaarScherm<frmMenu>();
    ASSERT_NE(menu, nullptr);
    const QString pad = data.Pad("Data", "klopsel.txt");
    for (const auto& g : gevallen) {
        const std::string wat = g.Fragment.toStdString();
        TrekRegelsVanaf(2);
        const auto zetLijst = [&] {
            // A null QByteArray() removes the file, while an empty but non-null list would write
            // an empty file; the fourth case writes only line breaks.
            if (g.Lijst.isNull()) {
                QFile::remove(pad);
            } else {
                data.Schrijf("Data", "klopsel.txt", g.Lijst);
            }
        };
        if (!g.BijVolgende) {
            zetLijst();
        }
        dialogen.Berichten.clear();
        Kind<QPushButton>(menu, g.Soort == 1 ? "cmdOefening1" : "cmdOefening2")->click();
        // Here the list is damaged only once exercise 2 is open: the page is answered with
        // cmdJuist, that message is cleared, and only the failure on cmdVolgende is counted.
        if (g.BijVolgende) {
            auto* scherm = ZichtbaarScherm<frmKlopsel2>();
            ASSERT_NE(scherm, nullptr) << wat;
            ASSERT_FALSE(menu->isVisible()) << wat;
            zetLijst();
            Kind<QPushButton>(scherm, "cmdJuist")->click();
            dialogen.Berichten.clear();
            Kind<QPushButton>(scherm, "cmdVolgende")->click();
        }
        ASSERT_EQ(dialogen.Berichten.size(), 1u) << wat;
        const GetoondBericht& bericht = dialogen.Berichten[0];
        EXPECT_TRUE(bericht.Tekst.contains(g.Fragment)) << bericht.Tekst.toStdString();
        EXPECT_TRUE(bericht.Tekst.contains(pad)) << wat;
        EXPECT_TRUE(bericht.Tekst.contains("klopsel.txt")) << wat;
        EXPECT_EQ(bericht.Pictogram, Pictogram::Kritiek) << wat;
        EXPECT_TRUE(menu->isVisible()) << wat;
        EXPECT_EQ(ZichtbaarScherm<frmKlopsel1>(), nullptr) << wat;
        EXPECT_EQ(ZichtbaarScherm<frmKlopsel2>(), nullptr) << wat;
        // The screen closed itself; it goes once the event loop comes round.
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* scherm = qobject_cast<frmKlopsel*>(w)) {
                EXPECT_TRUE(scherm->IsOntladen()) << wat;
                ++open;
            }
        }
        EXPECT_EQ(open, 1) << wat;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Restores the standard list for the next case.
        data.Woordenlijst();
    }
}

TEST_F(Opstart, IntroHeeftEenVensterRandEnEenOmlijndKader) {
    frmIntro intro;
    const QImage beeld = intro.grab().toImage();
    // Light grey is taken as the plain background; a pixel of another colour means a border is
    // drawn there.
    const QColor grijs(0xE0, 0xE0, 0xE0);
    const int midden = beeld.height() / 2;
    // All four edges of the window, and the frame's outline inside it.
    EXPECT_NE(beeld.pixelColor(0, midden), grijs);
    EXPECT_NE(beeld.pixelColor(beeld.width() - 1, midden), grijs);
    EXPECT_NE(beeld.pixelColor(midden, 0), grijs);
    EXPECT_NE(beeld.pixelColor(midden, beeld.height() - 1), grijs);
    const QRect kader = Kind<QWidget>(&intro, "FrameIntro")->geometry();
    EXPECT_NE(beeld.pixelColor(kader.left(), kader.center().y()), grijs);
    EXPECT_NE(beeld.pixelColor(kader.center().x(), kader.bottom()), grijs);
}

// Scripts that drive the program on a test display ask it where a point of
// the work area lies; the offscreen screen is 800 x 600, the layout's own size.
TEST(OpmaakVraag, ZegtWaarEenPuntInTwipsOpHetSchermStaat) {
    struct Geval {
        QStringList Argumenten;
        int Uitkomst;
        QString Uitvoer;
    };
    // Worked numbers: 12000 x 8400 twips gives 800 x 560, or 15 twips per pixel, so 2227 and 6187
    // give 148.47 and 148, and 412.47 and 412. A non-numeric argument ends with code 2 and prints
    // nothing.
    const std::vector<Geval> gevallen = {
        {{"--opmaak", "0", "0"}, 0, "0 0\n"},
        {{"--opmaak", "12000", "8400"}, 0, "800 560\n"},
        {{"--opmaak", "2227", "6187"}, 0, "148 412\n"},
        {{"--opmaak", "twaalf"}, 2, ""},
    };
    for (const Geval& g : gevallen) {
        QProcess programma;
        programma.start(KLOPSEL_PROGRAMMA, g.Argumenten);
        // The 30-second limit stops the test if the program hangs instead of exiting.
        ASSERT_TRUE(programma.waitForFinished(30000)) << g.Argumenten.join(' ').toStdString();
        EXPECT_EQ(programma.exitCode(), g.Uitkomst) << g.Argumenten.join(' ').toStdString();
        EXPECT_EQ(QString::fromUtf8(programma.readAllStandardOutput()), g.Uitvoer);
    }
}
