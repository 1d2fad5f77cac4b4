/*
 * Works the two exercise screens through their controls and checks what a child sees and what each
 * key reaches. It covers how rows are filled, how Volgende clears a page and draws the next one,
 * how a series ends with a box and a photo, how the series length and the restart behave, where
 * the focus goes after each verdict, and where the help screen opens. The fixture writes a word
 * list, two generated sounds and nine pictures into a DataMap. Open creates a screen and runs Laad
 * before Toon, and Einden counts the end-of-series boxes among those recorded.
 */
#include "Algemeen.h"
#include "Bediening.h"
#include "DataMap.h"
#include "Dubbels.h"
#include "LopendeTitel.h"
#include "Trekkingen.h"
#include "Twips.h"
#include "Willekeur.h"
#include "frmHelp.h"
#include "frmKlopsel.h"
#include "frmScores1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
class OefenScherm : public ::testing::Test {
protected:
    void SetUp() override {
        data.Woordenlijst();
        data.Schrijf("Geluid", "goed.wav", MaakWav(50));
        data.Schrijf("Geluid", "fout.wav", MaakWav(60, 220));
        data.Plaatje("Beeld", "trommelaar.gif");
        for (const char* foto : {"bergmeer.jpg", "bos.jpg", "eiland.jpg", "herfst.jpg",
                                 "kasteel.jpg", "weg.jpg", "winter.jpg", "woestijn.jpg"}) {
            data.Plaatje("Beeld", foto);
        }
        TrekRegelsVanaf(1);
    }
    void TearDown() override {
        Willekeur::ZetBron({});
        // A marked page makes the top-ten screen, hidden.
        delete BestaandScoresScherm();
    }

    template <typename T> std::unique_ptr<T> Open() {
        auto s = std::make_unique<T>();
        s->Laad();
        s->Toon();
        return s;
    }

    // The boxes with the title "EINDE !" shown so far.
    int Einden() const {
        return std::count_if(dialogen.Berichten.begin(), dialogen.Berichten.end(),
                             [](const GetoondBericht& b) { return b.Titel == "EINDE !"; });
    }

    DataMap data;
    ScriptDialogen& dialogen = ZetScriptDialogen();
    OpnameAudio& audio = ZetOpnameAudio();
};
} // namespace

TEST_F(OefenScherm, Oefening1VultTienRijenMetHunKlankgroepen) {
    auto s = Open<frmKlopsel1>();
    for (int k = 0; k < 10; ++k) {
        const QString nr = QString::number(k + 1);
        // Row k shows "woord" followed by k + 1, stored as the parts "woord" and k + 1 with two
        // empty boxes after them.
        EXPECT_EQ(Kind<QLabel>(s.get(), ArrayNaam("lblWoord", k))->text(), "woord" + nr);
        EXPECT_EQ(Vak(s.get(), "txtOplossing", 1, k)->text(), "woord");
        EXPECT_EQ(Vak(s.get(), "txtOplossing", 2, k)->text(), nr);
        EXPECT_EQ(Vak(s.get(), "txtOplossing", 3, k)->text(), "");
        EXPECT_EQ(Vak(s.get(), "txtOplossing", 4, k)->text(), "");
        // Solutions sit in hidden boxes, and answers are typed into visible ones.
        EXPECT_FALSE(Vak(s.get(), "txtOplossing", 1, k)->isVisible());
        EXPECT_TRUE(Vak(s.get(), "txtAntwoord", 4, k)->isVisible());
    }
    EXPECT_TRUE(Kind<QPushButton>(s.get(), "cmdJuist")->isVisible());
    EXPECT_FALSE(Kind<QPushButton>(s.get(), "cmdVolgende")->isVisible());
    EXPECT_FALSE(s->GoedGeluid().isEmpty());
    EXPECT_EQ(s->AantalOefeningen(), 10);
    EXPECT_TRUE(dialogen.Berichten.empty());
}

TEST_F(OefenScherm, Oefening2NeemtHetAantalEnHeeftEenVakjePerRij) {
    // With 956 identical lines and a random value just under 1, whichever line the draw lands on
    // reads "kort" with count 1.
    Willekeur::ZetBron([] { return 955.5f / 956.0f; });
    data.Schrijf("Data", "klopsel.txt", QByteArray("kort|1\r\n").repeated(956));
    auto s = Open<frmKlopsel2>();
    EXPECT_EQ(Kind<QLabel>(s.get(), "lblWoord(0)")->text(), "kort");
    EXPECT_EQ(Vak(s.get(), "txtOplossing", 1, 0)->text(), "1");
    // Exercise 2 has no second answer box in a row.
    EXPECT_EQ(s->findChild<QLineEdit*>("txtAntwoord2(0)"), nullptr);
    const Plaatje* img02 = Kind<Plaatje>(s.get(), "img02");
    EXPECT_TRUE(img02->isVisible());
    EXPECT_FALSE(img02->Picture().isNull());
}

TEST_F(OefenScherm, VolgendeMaaktDeVakjesLeegEnTrektEenNieuwePagina) {
    auto s = Open<frmKlopsel1>();
    // Text typed into row 3 must be gone once Volgende has been pressed.
    QTest::keyClicks(Vak(s.get(), "txtAntwoord", 2, 3), "iets");
    Kind<QPushButton>(s.get(), "cmdJuist")->click();
    auto* volgende = Kind<QPushButton>(s.get(), "cmdVolgende");
    volgende->click();
    EXPECT_EQ(Vak(s.get(), "txtAntwoord", 2, 3)->text(), "");
    // The next page continues the list with the eleventh word.
    EXPECT_EQ(Kind<QLabel>(s.get(), "lblWoord(0)")->text(), "woord11");
    EXPECT_FALSE(volgende->isVisible());
    // The new page shows no verdict: it is not marked yet.
    EXPECT_FALSE(Kind<Plaatje>(s.get(), "imgControle")->isVisible());

    // Exercise 2 clears the verdict and puts the cursor in the first box, also
    // when the child was typing in another one.
    auto t = Open<frmKlopsel2>();
    // The window must be active before focus changes can be observed.
    t->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
    Kind<QPushButton>(t.get(), "cmdJuist")->click();
    // The click moves the focus to row 5, away from the first box.
    QTest::mouseClick(Vak(t.get(), "txtAntwoord", 1, 5), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), Vak(t.get(), "txtAntwoord", 1, 5));
    // Pressed without taking the focus itself: a focused button that hides
    // would hand the focus on along the tab order by itself.
    Kind<QPushButton>(t.get(), "cmdVolgende")->click();
    EXPECT_FALSE(Kind<Plaatje>(t.get(), "imgControle")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Vak(t.get(), "txtAntwoord", 1, 0));
}

TEST_F(OefenScherm, EenReeksGaatDoorTotHaarLengteEnEindigtMetBerichtEnFoto) {
    for (const int soort : {1, 2}) {
        dialogen.Berichten.clear();
        std::unique_ptr<frmKlopsel> s;
        if (soort == 1) {
            s = Open<frmKlopsel1>();
        } else {
            s = Open<frmKlopsel2>();
        }
        auto* juist = Kind<QPushButton>(s.get(), "cmdJuist");
        auto* volgende = Kind<QPushButton>(s.get(), "cmdVolgende");
        // Nine pages are marked without typing; each gives a verdict box and none gives an end box
        // yet.
        for (int pagina = 1; pagina < 10; ++pagina) {
            ASSERT_TRUE(juist->isVisible()) << pagina;
            juist->click();
            EXPECT_TRUE(volgende->isVisible()) << pagina;
            volgende->click();
        }
        EXPECT_EQ(dialogen.Berichten.size(), 9u);
        EXPECT_EQ(Einden(), 0);

        // The tenth mark gives two boxes, the verdict and then the end box, for 11 in all.
        juist->click();
        ASSERT_EQ(dialogen.Berichten.size(), 11u);
        EXPECT_EQ(dialogen.Berichten.back().Titel, "EINDE !");
        EXPECT_EQ(dialogen.Berichten.back().Tekst,
                  "Deze oefeningenreeks is ten einde.\r\nJe hebt 10 oefeningen gemaakt.");
        EXPECT_EQ(dialogen.Berichten.back().Pictogram, Pictogram::Informatie);
        EXPECT_FALSE(volgende->isVisible());
        const Plaatje* img01 = Kind<Plaatje>(s.get(), "img01");
        EXPECT_TRUE(img01->isVisible());
        EXPECT_FALSE(img01->Picture().isNull());
        EXPECT_GE(s->FotoNr(), 1);
        EXPECT_LE(s->FotoNr(), 8);
        // The name of the last answer box in row 9 depends on how many boxes a row has: four in
        // exercise 1, one in exercise 2.
        const QString laatsteVak = ArrayNaam(QString("txtAntwoord%1").arg(s->AantalVakken()), 9);
        // Once the series has ended, the question, the words, the answer boxes and the score are
        // all hidden and the photo stands in their place.
        for (const QString naam :
             {QString("lblVraag1"), QString("lblWoord(4)"), laatsteVak, QString("lblScore")}) {
            EXPECT_FALSE(Kind<QWidget>(s.get(), naam)->isVisible()) << naam.toStdString();
        }
    }
}

TEST_F(OefenScherm, EenKortereReeksEindigtMeteenEnHetBerichtNoemtHaarLengte) {
    auto s = Open<frmKlopsel1>();
    // opt3 sets a series of 30 pages.
    Kind<QRadioButton>(s.get(), "opt3")->click();
    EXPECT_EQ(s->AantalOefeningen(), 30);
    // Fifteen pages are each opened with Volgende and marked empty; under a length of 30 they give
    // no end box.
    SpeelPaginas(*s, 15, false);
    EXPECT_EQ(Einden(), 0);
    // Switching to 10 after 15 pages ends the series at the very next mark, page 16, and the box
    // names the new length.
    Kind<QRadioButton>(s.get(), "opt1")->click();
    SpeelPaginas(*s, 1, false);
    EXPECT_EQ(s->OefeningNr(), 16);
    ASSERT_EQ(Einden(), 1);
    EXPECT_TRUE(dialogen.Berichten.back().Tekst.endsWith("Je hebt 10 oefeningen gemaakt."));
}

TEST_F(OefenScherm, ElkeFotoKanEenReeksAfsluiten) {
    auto s = Open<frmKlopsel1>();
    SpeelPaginas(*s, 10, false);
    for (int foto = 1; foto <= 8; ++foto) {
        // Each value lies in the middle of the foto-th eighth of the range 0 to 1; foto 3 gives
        // 2.5 / 8 = 0.3125, and FotoNr must then be 3.
        Willekeur::ZetBron([foto] { return (foto - 0.5f) / 8.0f; });
        // After the series has ended, each call shows a photo again, and its file must load.
        s->VolgendeOfEinde();
        EXPECT_EQ(s->FotoNr(), foto);
        EXPECT_FALSE(Kind<Plaatje>(s.get(), "img01")->Picture().isNull())
            << FotoBestand(foto).toStdString();
    }
}

TEST_F(OefenScherm, InstellenBegintDeReeksOpnieuwOokNaHaarEinde) {
    auto s = Open<frmKlopsel1>();
    // imgInstellen opens both settings frames, with the sound box checked.
    emit Kind<Plaatje>(s.get(), "imgInstellen")->Click();
    auto* fraInstellen2 = Kind<QGroupBox>(s.get(), "fraInstellen2");
    EXPECT_TRUE(fraInstellen2->isVisible());
    EXPECT_TRUE(Kind<QGroupBox>(s.get(), "fraInstellen3")->isVisible());
    EXPECT_TRUE(Kind<QCheckBox>(s.get(), "chkGeluid")->isChecked());
    Kind<QRadioButton>(s.get(), "opt3")->click();
    EXPECT_EQ(s->AantalOefeningen(), 30);
    SpeelPaginas(*s, 2, false);
    EXPECT_EQ(s->OefeningNr(), 2);
    auto* cmdInstellen = Kind<QPushButton>(s.get(), "cmdInstellen");
    // The restart keeps the chosen length of 30, but it hides the settings frame and sets the
    // page, the points and the page count back to 0.
    cmdInstellen->click();
    EXPECT_FALSE(fraInstellen2->isVisible());
    EXPECT_EQ(s->OefeningNr(), 0);
    EXPECT_EQ(s->Punten(), 0);
    EXPECT_EQ(Kind<QLabel>(s.get(), "lblMaxScore")->text(), "0");
    EXPECT_EQ(s->AantalOefeningen(), 30);
    EXPECT_TRUE(Kind<QPushButton>(s.get(), "cmdJuist")->isVisible());
    EXPECT_FALSE(Kind<QPushButton>(s.get(), "cmdVolgende")->isVisible());

    // After the end of a series the restart brings the whole page back.
    Kind<QRadioButton>(s.get(), "opt1")->click();
    SpeelPaginas(*s, 10);
    ASSERT_EQ(Einden(), 1);
    ASSERT_GT(s->Punten(), 0);
    // The title timer is run once by hand before the title's length is taken.
    s->findChild<LopendeTitel*>()->tmrTitel_Timer();
    const int lengte = s->findChild<LopendeTitel*>()->TitelTekst().size();
    // A restart after the end of a series must also show the exercise widgets again and reset the
    // score label.
    cmdInstellen->click();
    EXPECT_FALSE(Kind<Plaatje>(s.get(), "img01")->isVisible());
    EXPECT_TRUE(Kind<QLabel>(s.get(), "lblWoord(0)")->isVisible());
    EXPECT_TRUE(Vak(s.get(), "txtAntwoord", 1, 0)->isVisible());
    EXPECT_TRUE(Kind<QLabel>(s.get(), "lblScore")->isVisible());
    EXPECT_TRUE(Kind<QPushButton>(s.get(), "cmdJuist")->isVisible());
    EXPECT_EQ(s->OefeningNr(), 0);
    EXPECT_EQ(s->Punten(), 0);
    EXPECT_EQ(Kind<QLabel>(s.get(), "lblScore")->text(), "0");
    // The title is rebuilt from the caption of the moment: 30 more spaces.
    EXPECT_EQ(s->findChild<LopendeTitel*>()->TitelTekst().size(), lengte + 30);
}

// A child at the keyboard: after the verdict the focus stands on "Volgende",
// so the key that pressed "Juist ?" goes on to the next page and never into an
// answer of the page just marked; at the end of the series no key changes anything.
TEST_F(OefenScherm, NaHetOordeelGaatDeToetsNaarVolgende) {
    // The same ten-page run is done in both exercises.
    for (const int soort : {1, 2}) {
        std::unique_ptr<frmKlopsel> s;
        if (soort == 1) {
            s = Open<frmKlopsel1>();
        } else {
            s = Open<frmKlopsel2>();
        }
        s->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s.get()));
        auto* juist = Kind<QPushButton>(s.get(), "cmdJuist");
        auto* volgende = Kind<QPushButton>(s.get(), "cmdVolgende");
        for (int pagina = 1; pagina <= 10; ++pagina) {
            const std::string wie =
                QString("oefening %1 pagina %2").arg(soort).arg(pagina).toStdString();
            TypPagina(*s);
            // The focus is put on "Juist ?" as tabbing would, and Space and Return take turns
            // pressing it.
            juist->setFocus(Qt::TabFocusReason);
            QTest::keyClick(juist, pagina % 2 ? Qt::Key_Space : Qt::Key_Return);
            ASSERT_EQ(s->OefeningNr(), pagina) << wie;
            const QString antwoord = Vak(s.get(), "txtAntwoord", 1, 0)->text();
            QWidget* focus = QApplication::focusWidget();
            if (pagina < 10) {
                EXPECT_EQ(focus, volgende) << wie;
            } else {
                // Nothing a key reaches: no box, no button.
                EXPECT_EQ(focus, s.get()) << wie;
            }
            ASSERT_NE(focus, nullptr) << wie;
            // A space goes to whatever has the focus: on pages 1 to 9 it must press Volgende, and
            // on page 10 it must change nothing.
            QTest::keyClick(focus, Qt::Key_Space);
            if (pagina < 10) {
                // The next page came, with empty boxes and "Juist ?" again,
                // and the cursor in the first box.
                EXPECT_TRUE(juist->isVisible()) << wie;
                EXPECT_EQ(Vak(s.get(), "txtAntwoord", 1, 0)->text(), "") << wie;
                EXPECT_EQ(QApplication::focusWidget(), Vak(s.get(), "txtAntwoord", 1, 0)) << wie;
            } else {
                EXPECT_EQ(Vak(s.get(), "txtAntwoord", 1, 0)->text(), antwoord) << wie;
                EXPECT_EQ(s->OefeningNr(), 10) << wie;
            }
        }
        // Every page is typed right: 10 pages × 20 points in exercise 1, and 10 pages × 10 in
        // exercise 2.
        EXPECT_EQ(s->Punten(), soort == 1 ? 200 : 100);
    }
}

// The help opens at its place in the work area, which a wide screen centres,
// and returns there at every restart.
TEST_F(OefenScherm, HelpStaatOpZijnPlaatsInHetWerkgebied) {
    struct Geval {
        QSize Scherm;
        int Verschuiving;
    };
    const std::vector<Geval> gevallen = {
        {{800, 600}, 0}, {{1366, 768}, 171}, {{1920, 1080}, 240}, {{3840, 2160}, 480}};
    for (const Geval& g : gevallen) {
        // The factor for each screen size is set globally and put back to 1 after the loop.
        Twips::ZetFactor(Twips::FactorVoor(g.Scherm));
        auto s = Open<frmKlopsel2>();
        s->resize(g.Scherm);
        ASSERT_EQ(s->WerkVerschuiving(), g.Verschuiving);
        emit Kind<Plaatje>(s.get(), "imgHelp")->Click();
        frmHelp* help = ZichtbaarScherm<frmHelp>();
        ASSERT_NE(help, nullptr);
        // The expected place is the screen's frame corner, plus the work offset, plus 3000 by 2400
        // twips.
        const QPoint plaats =
            s->frameGeometry().topLeft() + QPoint(g.Verschuiving, 0) + Twips::Punt(3000, 2400);
        EXPECT_EQ(help->pos(), plaats) << g.Scherm.width();
        // Moved away by the child, it comes back at the next pass.
        help->move(0, 0);
        // Laad moves the help back to its place after the child has dragged it away.
        help->Laad();
        EXPECT_EQ(help->pos(), plaats) << g.Scherm.width();
        // Help screens are closed and their deferred deletions processed before the next screen
        // size, so ZichtbaarScherm finds only the new one.
        SluitAlleHelpSchermen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Twips::ZetFactor(1.0);
}
