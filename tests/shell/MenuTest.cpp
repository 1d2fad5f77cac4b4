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

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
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

TEST_F(Menu, HintsFollowThePointer) {
    EXPECT_EQ(menu->lblInfo->text(), "tik de klankgroepen in");
    Beweeg(menu->cmdOefening2);
    EXPECT_EQ(menu->lblInfo->text(), "tik het aantal klankgroepen in");
    Beweeg(menu->cmdOefening1);
    EXPECT_EQ(menu->lblInfo->text(), "tik de klankgroepen in");
    // Labels, pictures and the toolbar leave the hint alone.
    Beweeg(menu->findChild<QLabel*>("Label3"));
    Beweeg(menu->werkbalk->imgMuziek);
    EXPECT_EQ(menu->lblInfo->text(), "tik de klankgroepen in");
    // The bare surface clears it.
    QMouseEvent e(QEvent::MouseMove, QPointF(700, 30), menu->mapToGlobal(QPointF(700, 30)),
                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    ASSERT_EQ(menu->childAt(700, 30), nullptr);
    QApplication::sendEvent(menu, &e);
    EXPECT_EQ(menu->lblInfo->text(), "");
}

TEST_F(Menu, CaptionsAsTheChildReadsThem) {
    const std::vector<std::pair<const char*, QString>> captions = {
        {"lblVraag1", "Die tikjes noemen we dan \"klankgroepen\"."},
        {"Label2", QString::fromUtf8("- één klankgroep :")},
        {"Label9", "bijvoorbeeld \"afvalbakken\""},
        {"Label11", "Kies een oefening door op een knop te klikken :"},
    };
    for (const auto& [naam, tekst] : captions) {
        auto* l = menu->findChild<QLabel*>(naam);
        ASSERT_NE(l, nullptr) << naam;
        EXPECT_EQ(l->text(), tekst);
    }
    EXPECT_EQ(menu->findChild<QWidget*>("imgMuziek2")->toolTip(),
              "ACHTERGRONDMUZIEK : maak je keuze");
    EXPECT_EQ(menu->findChild<QWidget*>("imgInfo")->toolTip(), "Over MOLVEX");
}

TEST_F(Menu, ComingBackFromAnExerciseKeepsTheMenusState) {
    Beweeg(menu->cmdOefening2);
    menu->werkbalk->imgMuziek2->Click();
    menu->werkbalk->optMuziek[2]->click();
    // A tick first: a Load run again would build the text anew from the turned caption.
    LopendeTitel* lopend = Kind<LopendeTitel>(menu, QString());
    lopend->tmrTitel_Timer();
    const QString titel = lopend->TitelTekst();
    menu->cmdOefening1->click();
    auto* scherm = ZichtbaarScherm<frmKlopsel1>();
    ASSERT_NE(scherm, nullptr);
    EXPECT_FALSE(menu->isVisible());
    dialogen.antwoorden = {Antwoord::Nee};
    scherm->werkbalk->imgSluiten->Click();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->lblInfo->text(), "tik het aantal klankgroepen in");
    EXPECT_TRUE(menu->werkbalk->fraMuziek->isVisible());
    EXPECT_TRUE(menu->werkbalk->optMuziek[2]->isChecked());
    EXPECT_EQ(lopend->TitelTekst(), titel);
}

TEST_F(Menu, MusicOnOffAndATuneChosenOnAnExerciseScreen) {
    audio.toestand = Audio::Speelt;
    menu->werkbalk->imgMuziek->Click();
    EXPECT_EQ(audio.toestand, Audio::Gestopt);

    menu->cmdOefening2->click();
    auto* scherm = ZichtbaarScherm<frmKlopsel2>();
    ASSERT_NE(scherm, nullptr);
    Werkbalk* wb = scherm->werkbalk;
    // The exercise screens show "regendansje" above "Iers deuntje 3".
    EXPECT_LT(wb->optMuziek[6]->y(), wb->optMuziek[5]->y());
    EXPECT_GT(menu->werkbalk->optMuziek[6]->y(), menu->werkbalk->optMuziek[5]->y());
    wb->imgMuziek2->Click();
    wb->optMuziek[6]->click();
    EXPECT_EQ(host->txtMuziek->text(), "6");
    wb->cmdMuziekKeuze->click();
    EXPECT_FALSE(wb->fraMuziek->isVisible());
    EXPECT_EQ(audio.toestand, Audio::Speelt);
    EXPECT_TRUE(audio.handelingen.contains("bestand " + data.Pad("Geluid", "singingrain.mid")));

    // The same tune plays when "O.K." is pressed on the menu without a choice.
    dialogen.antwoorden = {Antwoord::Nee};
    scherm->werkbalk->imgSluiten->Click();
    audio.handelingen.clear();
    menu->werkbalk->imgMuziek2->Click();
    menu->werkbalk->cmdMuziekKeuze->click();
    EXPECT_TRUE(audio.handelingen.contains("bestand " + data.Pad("Geluid", "singingrain.mid")));
}

// While its frame is open the choice icon ignores clicks, and keeps its own
// picture rather than turning grey; after "O.K." it reacts again.
TEST_F(Menu, MusicChoiceIconIsIgnoredWhileItsFrameIsOpen) {
    Werkbalk* wb = menu->werkbalk;
    const QImage icoon = wb->imgMuziek2->grab().toImage();
    QTest::mouseClick(wb->imgMuziek2, Qt::LeftButton);
    ASSERT_TRUE(wb->fraMuziek->isVisible());
    EXPECT_EQ(wb->imgMuziek2->grab().toImage(), icoon);
    wb->fraMuziek->hide(); // as if something hid it: a click on the icon must not reopen it
    QTest::mouseClick(wb->imgMuziek2, Qt::LeftButton);
    EXPECT_FALSE(wb->fraMuziek->isVisible());
    // The on/off icon still works.
    audio.toestand = Audio::Gestopt;
    QTest::mouseClick(wb->imgMuziek, Qt::LeftButton);
    EXPECT_EQ(audio.toestand, Audio::Speelt);

    wb->fraMuziek->show();
    wb->cmdMuziekKeuze->click();
    EXPECT_FALSE(wb->fraMuziek->isVisible());
    QTest::mouseClick(wb->imgMuziek2, Qt::LeftButton);
    EXPECT_TRUE(wb->fraMuziek->isVisible());
}

TEST_F(Menu, SettingsChangeTheSeriesAndSluitenRestartsIt) {
    menu->cmdOefening1->click();
    auto* s = ZichtbaarScherm<frmKlopsel1>();
    ASSERT_NE(s, nullptr);
    s->werkbalk->imgInstellen->Click();
    EXPECT_TRUE(s->werkbalk->fraInstellen2->isVisible());
    EXPECT_TRUE(s->werkbalk->fraInstellen3->isVisible());
    EXPECT_TRUE(s->werkbalk->chkGeluid->isChecked());
    s->werkbalk->opt3->click();
    EXPECT_EQ(s->AantalOefeningen, 30);
    s->cmdJuist_Click();
    s->cmdVolgende_Click();
    s->cmdJuist_Click();
    EXPECT_EQ(s->OefeningNr, 2);
    const QString eersteWoord = s->lblWoord[0]->text();
    s->werkbalk->cmdInstellen->click();
    EXPECT_FALSE(s->werkbalk->fraInstellen2->isVisible());
    EXPECT_EQ(s->OefeningNr, 0);
    EXPECT_EQ(s->Punten, 0);
    EXPECT_EQ(s->lblMaxScore->text(), "0");
    EXPECT_EQ(s->AantalOefeningen, 30);
    EXPECT_TRUE(s->cmdJuist->isVisible());
    EXPECT_FALSE(s->cmdVolgende->isVisible());
}

TEST_F(Menu, HelpScreensCloseWithTheExerciseAndOnAClickOfExercise1) {
    menu->cmdOefening1->click();
    auto* s = ZichtbaarScherm<frmKlopsel1>();
    ASSERT_NE(s, nullptr);
    s->werkbalk->imgHelp->Click();
    s->werkbalk->imgHelp->Click();
    EXPECT_EQ(s->findChildren<QWidget*>().size() > 0, true);
    auto helpSchermen = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            n += qobject_cast<frmHelp*>(w) && w->isVisible();
        }
        return n;
    };
    EXPECT_EQ(helpSchermen(), 2);
    emit s->Click();
    EXPECT_EQ(helpSchermen(), 0);

    s->werkbalk->imgHelp->Click();
    EXPECT_EQ(helpSchermen(), 1);
    dialogen.antwoorden = {Antwoord::Nee};
    s->werkbalk->imgSluiten->Click();
    EXPECT_EQ(helpSchermen(), 0);
}

TEST_F(Menu, ClosingFromTheMenuThanksTheChildAndEndsTheProgram) {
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
        EXPECT_EQ(dialogen.berichten.size(), 0u);
        EXPECT_EQ(einde->lblNaam->text(), naam.isEmpty() ? "vriendje" : naam);
        EXPECT_FALSE(einde->imgEinde->Picture().isNull() &&
                     QFile::exists(data.Pad("Beeld", "trommelaar.gif")));
        EXPECT_EQ(einde->findChild<QLabel*>("Label1")->text().split('\n'),
                  QStringList({"Vond je het de moeite waard ?", "Fijn zo !",
                               "Bedankt voor je moeite en ...", "tot een volgende keer !"}));
        EXPECT_EQ(einde->Timer1->interval(), 3500);
        EXPECT_TRUE(einde->Timer1->isActive());
        // Clicks and keys change nothing; closing it is refused.
        QTest::mouseClick(einde, Qt::LeftButton);
        QTest::keyClick(einde, Qt::Key_Escape);
        einde->close();
        EXPECT_TRUE(einde->isVisible());
        EXPECT_EQ(bureaublad.einden, 0);
        einde->Timer1_Timer();
        EXPECT_EQ(bureaublad.einden, 1);
        bureaublad.einden = 0;
        delete einde;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Menu, TheClosingScreenEndsOnTimeEvenWithoutItsPicture) {
    frmEinde einde;
    einde.Laad();
    einde.Toon();
    EXPECT_TRUE(einde.imgEinde->Picture().isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bureaublad.einden == 1; }, 5000));
}

TEST_F(Menu, InfoScreenHandsItsAddressesToTheDesktop) {
    const std::vector<QUrl>& adressen = bureaublad.adressen;
    menu->werkbalk->imgInfo->Click();
    auto* info = ZichtbaarScherm<frmGebruik>();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(menu->isVisible());
    QTest::mouseClick(info->lblMail, Qt::LeftButton);
    QTest::mouseClick(info->lblURL, Qt::LeftButton);
    QTest::mouseClick(info->lblURL, Qt::LeftButton);
    ASSERT_EQ(adressen.size(), 3u);
    EXPECT_EQ(adressen[0].toString(QUrl::FullyEncoded),
              "mailto:info@molvex.example?subject=Een%20bedenking,%20een%20vraagje,%20...%20voor%"
              "20MOLVEX.");
    EXPECT_EQ(adressen[1].toString(), "https://www.molvex.example/");
    EXPECT_EQ(adressen[2], adressen[1]);
    EXPECT_EQ(info->lblMail->cursor().shape(), Qt::BitmapCursor);

    // The agreement can be read but not changed.
    const QString tekst = info->Text2->toPlainText();
    EXPECT_GT(tekst.size(), 4000);
    QTest::keyClicks(info->Text2, "xyz");
    EXPECT_EQ(info->Text2->toPlainText(), tekst);

    // Alt+A is the button's access key; the button brings the menu back.
    EXPECT_EQ(info->cmdSluit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
    EXPECT_EQ(info->cmdSluit->text().replace('\n', ' '),
              "Ik heb de overeenkomst gelezen en ga &akkoord");
    info->cmdSluit->click();
    EXPECT_TRUE(info->IsOntladen());
    EXPECT_TRUE(menu->isVisible());
}
