#include "Algemeen.h"
#include "AnimGif.h"
#include "DataMap.h"
#include "Dubbels.h"
#include "LopendeTitel.h"
#include "MenuAnimatie.h"
#include "Muziek.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmHelp.h"
#include "frmKlopsel.h"
#include "frmMenu.h"
#include "frmScores1.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
class Menu : public ::testing::Test {
protected:
    void SetUp() override {
        data.Woordenlijst();
        host = new frmMuziek();
        menu = new frmMenu();
        menu->Laad();
        menu->Toon();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            delete w;
        }
        ZetMenu(nullptr);
    }
    // Exercise 1 opened from the menu, as the child opens it.
    frmKlopsel1* OpenOefening1() {
        Kind<QPushButton>(menu, "cmdOefening1")->click();
        auto* s = ZichtbaarScherm<frmKlopsel1>();
        EXPECT_NE(s, nullptr);
        return s;
    }
    QString Hint() const { return Kind<QLabel>(menu, "lblInfo")->text(); }
    void Beweeg(QWidget* w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    DataMap data;
    ScriptDialogen& dialogen = ZetScriptDialogen();
    OpnameAudio& audio = ZetOpnameAudio();
    OpnameBureaublad& bureaublad = ZetOpnameBureaublad();
    frmMuziek* host;
    frmMenu* menu;
};
} // namespace

TEST_F(Menu, HintVolgtDeMuisaanwijzer) {
    EXPECT_EQ(Hint(), "tik de klankgroepen in");
    Beweeg(Kind<QPushButton>(menu, "cmdOefening2"));
    EXPECT_EQ(Hint(), "tik het aantal klankgroepen in");
    Beweeg(Kind<QPushButton>(menu, "cmdOefening1"));
    EXPECT_EQ(Hint(), "tik de klankgroepen in");
    // Labels, pictures and the toolbar leave the hint alone.
    Beweeg(Kind<QLabel>(menu, "Label3"));
    Beweeg(Kind<Plaatje>(menu, "imgMuziek"));
    EXPECT_EQ(Hint(), "tik de klankgroepen in");
    // The bare surface clears it.
    QMouseEvent e(QEvent::MouseMove, QPointF(700, 30), menu->mapToGlobal(QPointF(700, 30)),
                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    ASSERT_EQ(menu->childAt(700, 30), nullptr);
    QApplication::sendEvent(menu, &e);
    EXPECT_EQ(Hint(), "");
}

TEST_F(Menu, OpschriftenZoalsHetKindZeLeest) {
    const std::vector<std::pair<const char*, QString>> captions = {
        {"lblVraag1", "Die tikjes noemen we dan \"klankgroepen\"."},
        {"Label2", QString::fromUtf8("- één klankgroep :")},
        {"Label9", "bijvoorbeeld \"afvalbakken\""},
        {"Label11", "Kies een oefening door op een knop te klikken :"},
    };
    for (const auto& [naam, tekst] : captions) {
        EXPECT_EQ(Kind<QLabel>(menu, naam)->text(), tekst);
    }
    EXPECT_EQ(Kind<QWidget>(menu, "imgMuziek2")->toolTip(), "ACHTERGRONDMUZIEK : maak je keuze");
    EXPECT_EQ(Kind<QWidget>(menu, "imgInfo")->toolTip(), "Over MOLVEX");
}

TEST_F(Menu, TerugUitEenOefeningIsHetMenuZoalsHetWas) {
    Beweeg(Kind<QPushButton>(menu, "cmdOefening2"));
    Kind<Plaatje>(menu, "imgMuziek2")->Click();
    Kind<QRadioButton>(menu, "optMuziek(2)")->click();
    // A tick first: a Load run again would build the text anew from the turned caption.
    LopendeTitel* lopend = Kind<LopendeTitel>(menu, QString());
    lopend->tmrTitel_Timer();
    const QString titel = lopend->TitelTekst();
    auto* scherm = OpenOefening1();
    ASSERT_NE(scherm, nullptr);
    EXPECT_FALSE(menu->isVisible());
    dialogen.Antwoorden = {Antwoord::Nee};
    Kind<Plaatje>(scherm, "imgSluiten")->Click();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(Hint(), "tik het aantal klankgroepen in");
    EXPECT_TRUE(Kind<QGroupBox>(menu, "fraMuziek")->isVisible());
    EXPECT_TRUE(Kind<QRadioButton>(menu, "optMuziek(2)")->isChecked());
    EXPECT_EQ(lopend->TitelTekst(), titel);
}

TEST_F(Menu, MuziekAanUitEnEenDeuntjeGekozenOpEenOefenscherm) {
    audio.Toestand = Audio::Speelt;
    Kind<Plaatje>(menu, "imgMuziek")->Click();
    EXPECT_EQ(audio.Toestand, Audio::Gestopt);

    Kind<QPushButton>(menu, "cmdOefening2")->click();
    auto* scherm = ZichtbaarScherm<frmKlopsel2>();
    ASSERT_NE(scherm, nullptr);
    const auto optie = [](QWidget* s, int i) {
        return Kind<QRadioButton>(s, ArrayNaam("optMuziek", i));
    };
    // The exercise screens show "regendansje" above "Iers deuntje 3".
    EXPECT_LT(optie(scherm, 6)->y(), optie(scherm, 5)->y());
    EXPECT_GT(optie(menu, 6)->y(), optie(menu, 5)->y());
    Kind<Plaatje>(scherm, "imgMuziek2")->Click();
    optie(scherm, 6)->click();
    EXPECT_EQ(host->MuziekNr(), "6");
    Kind<QPushButton>(scherm, "cmdMuziekKeuze")->click();
    EXPECT_FALSE(Kind<QGroupBox>(scherm, "fraMuziek")->isVisible());
    EXPECT_EQ(audio.Toestand, Audio::Speelt);
    EXPECT_TRUE(audio.Handelingen.contains("bestand " + data.Pad("Geluid", "singingrain.mid")));

    // The same tune plays when "O.K." is pressed on the menu without a choice.
    dialogen.Antwoorden = {Antwoord::Nee};
    Kind<Plaatje>(scherm, "imgSluiten")->Click();
    audio.Handelingen.clear();
    Kind<Plaatje>(menu, "imgMuziek2")->Click();
    Kind<QPushButton>(menu, "cmdMuziekKeuze")->click();
    EXPECT_TRUE(audio.Handelingen.contains("bestand " + data.Pad("Geluid", "singingrain.mid")));
}

// While its frame is open the choice icon ignores clicks, and keeps its own
// picture rather than turning grey; after "O.K." it reacts again.
TEST_F(Menu, MuziekKeuzeIcoonDoetNietsZolangZijnKaderOpenIs) {
    auto* imgMuziek2 = Kind<Plaatje>(menu, "imgMuziek2");
    auto* fraMuziek = Kind<QGroupBox>(menu, "fraMuziek");
    const QImage icoon = imgMuziek2->grab().toImage();
    QTest::mouseClick(imgMuziek2, Qt::LeftButton);
    ASSERT_TRUE(fraMuziek->isVisible());
    EXPECT_EQ(imgMuziek2->grab().toImage(), icoon);
    fraMuziek->hide(); // as if something hid it: a click on the icon must not reopen it
    QTest::mouseClick(imgMuziek2, Qt::LeftButton);
    EXPECT_FALSE(fraMuziek->isVisible());
    // The on/off icon still works.
    audio.Toestand = Audio::Gestopt;
    QTest::mouseClick(Kind<Plaatje>(menu, "imgMuziek"), Qt::LeftButton);
    EXPECT_EQ(audio.Toestand, Audio::Speelt);

    fraMuziek->show();
    Kind<QPushButton>(menu, "cmdMuziekKeuze")->click();
    EXPECT_FALSE(fraMuziek->isVisible());
    QTest::mouseClick(imgMuziek2, Qt::LeftButton);
    EXPECT_TRUE(fraMuziek->isVisible());
}

TEST_F(Menu, HelpSchermenSluitenMetDeOefeningEnBijEenKlikOpOefening1) {
    auto* s = OpenOefening1();
    ASSERT_NE(s, nullptr);
    auto* imgHelp = Kind<Plaatje>(s, "imgHelp");
    imgHelp->Click();
    imgHelp->Click();
    auto helpSchermen = [] {
        QList<frmHelp*> open;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* h = qobject_cast<frmHelp*>(w); h && h->isVisible()) {
                open << h;
            }
        }
        return open;
    };
    ASSERT_EQ(helpSchermen().size(), 2);
    // Beside the exercise, not modal: the child goes on typing on the page.
    for (const frmHelp* h : helpSchermen()) {
        EXPECT_FALSE(h->isModal());
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(s->isVisible());
    emit s->Click();
    EXPECT_EQ(helpSchermen().size(), 0);

    imgHelp->Click();
    EXPECT_EQ(helpSchermen().size(), 1);
    dialogen.Antwoorden = {Antwoord::Nee};
    Kind<Plaatje>(s, "imgSluiten")->Click();
    EXPECT_EQ(helpSchermen().size(), 0);
}

TEST_F(Menu, AfsluitenVanuitHetMenuBedanktHetKindEnBeeindigtHetProgramma) {
    data.Plaatje("Beeld", "trommelaar.gif");
    for (const QString naam : {QString("Sanne"), QString()}) {
        SpelerNaam = naam;
        auto* m = ZichtbaarScherm<frmMenu>();
        if (!m) {
            m = new frmMenu();
            m->Laad();
            m->Toon();
        }
        // Alt+F4 on the menu takes the road of its close icon.
        m->close();
        auto* einde = ZichtbaarScherm<frmEinde>();
        ASSERT_NE(einde, nullptr);
        EXPECT_TRUE(m->IsOntladen());
        EXPECT_EQ(dialogen.Berichten.size(), 0u);
        EXPECT_EQ(Kind<QLabel>(einde, "lblNaam")->text(), naam.isEmpty() ? "vriendje" : naam);
        // The drummer fills his box: the picture is stretched over it.
        auto* imgEinde = Kind<Plaatje>(einde, "imgEinde");
        EXPECT_FALSE(imgEinde->Picture().isNull());
        const QImage beeld = imgEinde->grab().toImage();
        EXPECT_EQ(beeld.pixelColor(beeld.rect().center()), QColor(Qt::darkGreen));
        EXPECT_EQ(beeld.pixelColor(beeld.width() - 2, beeld.height() - 2), QColor(Qt::darkGreen));
        EXPECT_EQ(Kind<QLabel>(einde, "Label1")->text().split('\n'),
                  QStringList({"Vond je het de moeite waard ?", "Fijn zo !",
                               "Bedankt voor je moeite en ...", "tot een volgende keer !"}));
        const QTimer* timer1 = Kind<QTimer>(einde, "Timer1");
        EXPECT_EQ(timer1->interval(), 3500);
        EXPECT_TRUE(timer1->isActive());
        // Clicks and keys change nothing; closing it is refused.
        QTest::mouseClick(einde, Qt::LeftButton);
        QTest::keyClick(einde, Qt::Key_Escape);
        einde->close();
        EXPECT_TRUE(einde->isVisible());
        EXPECT_EQ(bureaublad.Einden, 0);
        einde->Timer1_Timer();
        EXPECT_EQ(bureaublad.Einden, 1);
        bureaublad.Einden = 0;
        delete einde;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Menu, SlotschermEindigtOpTijdOokZonderZijnPlaatje) {
    frmEinde einde;
    einde.Laad();
    einde.Toon();
    EXPECT_TRUE(Kind<Plaatje>(&einde, "imgEinde")->Picture().isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bureaublad.Einden == 1; }, 5000));
}

TEST_F(Menu, InfoschermGeeftZijnAdressenAanHetBureaublad) {
    const std::vector<QUrl>& adressen = bureaublad.Adressen;
    Kind<Plaatje>(menu, "imgInfo")->Click();
    auto* info = ZichtbaarScherm<frmGebruik>();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(menu->isVisible());
    auto* lblMail = Kind<QLabel>(info, "lblMail");
    auto* lblURL = Kind<QLabel>(info, "lblURL");
    QTest::mouseClick(lblMail, Qt::LeftButton);
    QTest::mouseClick(lblURL, Qt::LeftButton);
    QTest::mouseClick(lblURL, Qt::LeftButton);
    ASSERT_EQ(adressen.size(), 3u);
    EXPECT_EQ(adressen[0].toString(QUrl::FullyEncoded),
              "mailto:info@molvex.example?subject=Een%20bedenking,%20een%20vraagje,%20...%20voor%"
              "20MOLVEX.");
    EXPECT_EQ(adressen[1].toString(), "https://www.molvex.example/");
    EXPECT_EQ(adressen[2], adressen[1]);
    EXPECT_EQ(lblMail->cursor().shape(), Qt::BitmapCursor);

    // The agreement can be read but not changed.
    auto* Text2 = Kind<QPlainTextEdit>(info, "Text2");
    const QString tekst = Text2->toPlainText();
    EXPECT_GT(tekst.size(), 4000);
    QTest::keyClicks(Text2, "xyz");
    EXPECT_EQ(Text2->toPlainText(), tekst);

    // Alt+A is the button's access key; the button brings the menu back.
    auto* cmdSluit = Kind<QPushButton>(info, "cmdSluit");
    EXPECT_EQ(cmdSluit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
    EXPECT_EQ(cmdSluit->text().replace('\n', ' '), "Ik heb de overeenkomst gelezen en ga &akkoord");
    cmdSluit->click();
    EXPECT_TRUE(info->IsOntladen());
    EXPECT_TRUE(menu->isVisible());
}

// Enter and Return press the focused button on every screen, as Space does; a
// held key presses it once.
TEST_F(Menu, EnterDruktDeKnopMetDeFocusOpElkScherm) {
    auto* oefening1 = Kind<QPushButton>(menu, "cmdOefening1");
    oefening1->setFocus();
    QTest::keyClick(oefening1, Qt::Key_Return);
    auto* scherm = ZichtbaarScherm<frmKlopsel1>();
    ASSERT_NE(scherm, nullptr);

    const std::vector<QWidget*> schermen = {
        menu, scherm, new frmKlopsel2(), new frmGebruik(), OpenHelp(), &ScoresScherm()};
    int knoppen = 0;
    for (QWidget* s : schermen) {
        for (QPushButton* knop : s->findChildren<QPushButton*>()) {
            const std::string wie = (s->objectName() + " " + knop->objectName()).toStdString();
            // "Volgende" is off until a page is marked; it takes no keys then.
            if (!knop->isEnabled()) {
                continue;
            }
            ++knoppen;
            // Only the key's effect is looked at here, not the screen's step.
            QObject::disconnect(knop, &QPushButton::clicked, nullptr, nullptr);
            QSignalSpy geklikt(knop, &QPushButton::clicked);
            QTest::keyClick(knop, Qt::Key_Return);
            QTest::keyClick(knop, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(geklikt.count(), 2) << wie;
            QKeyEvent herhaald(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(knop, &herhaald);
            QTest::keyClick(knop, Qt::Key_Space);
            EXPECT_EQ(geklikt.count(), 3) << wie;
        }
    }
    // The menu's two exercises and "O.K." of the music; "Juist ?", "O.K." and
    // the settings' "Sluiten" on both exercise screens; one on each other screen.
    EXPECT_EQ(knoppen, 12);
}
