/*
 * Marks pages through the two exercise screens and checks every trace a mark leaves: the score
 * labels, the recorded verdict box and sound, the verdict picture, the score file with its top
 * ten, and the results log. The fixture writes a word list and two sound files into a DataMap,
 * sets the player name and the menu widget, and takes the scripted dialogs and recording audio
 * that collect what the screens show and play. TearDown puts back the random source and the menu,
 * and deletes the scores screen if one exists, since a marked page leaves one behind, hidden.
 */
#include "Algemeen.h"
#include "Bediening.h"
#include "Bestanden.h"
#include "DataMap.h"
#include "Dubbels.h"
#include "Omgeving.h"
#include "Resultaten.h"
#include "ResultatenLezen.h"
#include "Trekkingen.h"
#include "Twips.h"
#include "Willekeur.h"
#include "frmKlopsel.h"
#include "frmScores1.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// A whole page marked through the screen: typed answers, "Juist ?", the
// scripted verdict box, and the top ten read back from the file.
namespace {
class Markeren : public ::testing::Test {
protected:
    void SetUp() override {
        data.Woordenlijst();
        // The two sound files hold different bytes, so the recorded data shows which of them was
        // played.
        data.Schrijf("Geluid", "goed.wav", "RIFFgoed");
        data.Schrijf("Geluid", "fout.wav", "RIFFfout");
        TrekRegelsVanaf(2);
        SpelerNaam = "Sanne";
        ZetMenu(&menu);
    }
    void TearDown() override {
        Willekeur::ZetBron({});
        ZetMenu(nullptr);
        if (frmScores1* s = BestaandScoresScherm()) {
            delete s;
        }
    }

    // Lines of the score file, split on the CRLF separator.
    QStringList ScoreRegels() const {
        return QString::fromUtf8(data.Lees("Data", "scores1.dat")).split("\r\n");
    }

    DataMap data;
    QWidget menu;
    // Shared dialog and audio doubles whose recorded boxes, answers and sounds the tests read and
    // set.
    ScriptDialogen& dialogen = ZetScriptDialogen();
    OpnameAudio& audio = ZetOpnameAudio();
};
} // namespace

TEST_F(Markeren, Oefening1AllesJuistGeeftTwintigEnWordtGerangschikt) {
    frmKlopsel1 s;
    s.Laad();
    s.Toon();
    const Plaatje* imgControle = Kind<Plaatje>(&s, "imgControle");
    const Plaatje* imgGoed = Kind<Plaatje>(&s, "imgGoed");
    auto* cmdJuist = Kind<QPushButton>(&s, "cmdJuist");
    bool beeldVoorBericht = false;
    // Runs while the verdict box is being shown, so it records whether the verdict picture was
    // already visible and exactly one sound already played at that moment.
    dialogen.BijBericht = [&](const GetoondBericht&) {
        beeldVoorBericht = imgControle->isVisible() && audio.Geluiden.size() == 1;
    };
    TypPagina(s);
    QTest::mouseClick(cmdJuist, Qt::LeftButton);

    // After a mark "Juist ?" is hidden and "Volgende" is shown, and lblMaxScore reads 1 after the
    // first page.
    EXPECT_FALSE(cmdJuist->isVisible());
    EXPECT_EQ(Kind<QLabel>(&s, "lblMaxScore")->text(), "1");
    EXPECT_EQ(Kind<QLabel>(&s, "lblScore")->text(), "20");
    ASSERT_EQ(dialogen.Berichten.size(), 1u);
    EXPECT_EQ(dialogen.Berichten[0].Titel, "PRIMA ZO !");
    EXPECT_TRUE(dialogen.Berichten[0].Tekst.contains("woord 2  "));
    ASSERT_EQ(audio.Geluiden.size(), 1u);
    EXPECT_EQ(audio.Geluiden[0], "RIFFgoed");
    EXPECT_TRUE(beeldVoorBericht);
    EXPECT_FALSE(imgGoed->Picture().isNull());
    // Equal cache keys: the verdict picture shares the pixmap data of imgGoed rather than being
    // merely alike.
    EXPECT_EQ(imgControle->Picture().cacheKey(), imgGoed->Picture().cacheKey());
    EXPECT_TRUE(Kind<QPushButton>(&s, "cmdVolgende")->isVisible());

    const QStringList regels = ScoreRegels();
    ASSERT_EQ(regels.size(), 11);
    // A score entry holds the quoted name, the total and the exercise number; unused places hold
    // an empty name and zeros.
    EXPECT_EQ(regels[0], "\"Sanne\",20,1");
    EXPECT_EQ(regels[1], "\"\",0,0");
    ASSERT_NE(BestaandScoresScherm(), nullptr);
    EXPECT_FALSE(BestaandScoresScherm()->isVisible());
    EXPECT_TRUE(Kind<QListWidget>(BestaandScoresScherm(), "lstScores")
                    ->item(0)
                    ->text()
                    .startsWith("1. Sanne"));
}

TEST_F(Markeren, Oefening1NegenJuistIsOepsEnElkePaginaWordtGerangschikt) {
    frmKlopsel1 s;
    s.Laad();
    // Row 3 gets an extra x in its first box, so 9 of 10 rows are right: 18 points.
    TypPagina(s, {3});
    s.cmdJuist_Click();
    EXPECT_EQ(s.Punten(), 18);
    ASSERT_EQ(dialogen.Berichten.size(), 1u);
    EXPECT_EQ(dialogen.Berichten[0].Titel, "OEPS !");
    EXPECT_EQ(audio.Geluiden.at(0), "RIFFfout");
    EXPECT_EQ(Kind<Plaatje>(&s, "imgControle")->Picture().cacheKey(),
              Kind<Plaatje>(&s, "imgFout")->Picture().cacheKey());

    // A page with no points ranks the same total again, below the first.
    s.cmdVolgende_Click();
    // The page is marked with every box empty: it earns 0 points, the total stays 18 and
    // OefeningNr becomes 2.
    s.cmdJuist_Click();
    EXPECT_EQ(s.Punten(), 18);
    EXPECT_EQ(s.OefeningNr(), 2);
    const QStringList regels = ScoreRegels();
    EXPECT_EQ(regels[0], "\"Sanne\",18,1");
    // Each marked page writes its own entry with the running total, so the file now holds two
    // equal ones.
    EXPECT_EQ(regels[1], "\"Sanne\",18,1");
    EXPECT_EQ(regels[2], "\"\",0,0");
}

TEST_F(Markeren, Oefening2GeeftEenPuntPerWoordEnHetGeluidKanUit) {
    frmKlopsel2 s;
    s.Laad();
    // chkGeluid starts checked, so this one click turns the sound off and nothing is recorded.
    Kind<QCheckBox>(&s, "chkGeluid")->click();
    TypPagina(s);
    s.cmdJuist_Click();
    // Exercise 2 gives one point per row, so ten right rows give 10.
    EXPECT_EQ(s.Punten(), 10);
    EXPECT_TRUE(audio.Geluiden.empty());
    ASSERT_EQ(dialogen.Berichten.size(), 1u);
    EXPECT_EQ(dialogen.Berichten[0].Titel, "PRIMA ZO !");
    EXPECT_TRUE(dialogen.Berichten[0].Tekst.contains("woord2  =  2   klankgroep(en)"));
    EXPECT_EQ(ScoreRegels().value(0), "\"Sanne\",10,2");
}

TEST_F(Markeren, SluitenVraagtNaarDeTopTienEnGaatDaarheenOfNaarHetMenu) {
    // Each pass answers the closing question once, Ja and then Nee. The menu is hidden first, so
    // its visibility afterwards shows that closing brought it back.
    for (const Antwoord a : {Antwoord::Ja, Antwoord::Nee}) {
        menu.hide();
        dialogen.Berichten.clear();
        dialogen.Antwoorden = {a};
        // Made on the heap and never deleted by the test; pending DeferredDelete events are
        // processed at the end of each pass.
        auto* s = new frmKlopsel2();
        s->Laad();
        s->Toon();
        emit Kind<Plaatje>(s, "imgSluiten")->Click();
        ASSERT_EQ(dialogen.Berichten.size(), 1u);
        EXPECT_EQ(dialogen.Berichten[0].Tekst, "Wil je de 10 hoogste scores zien ?");
        EXPECT_EQ(dialogen.Berichten[0].Titel, "EINDE VAN 'KLOPSEL  2'.");
        EXPECT_EQ(dialogen.Berichten[0].Knoppen, Knoppen::JaNee);
        EXPECT_TRUE(s->IsOntladen());
        // Ja shows the top ten and keeps the menu hidden until the scores screen's own Sluiten
        // button is pressed.
        if (a == Antwoord::Ja) {
            ASSERT_NE(BestaandScoresScherm(), nullptr);
            EXPECT_TRUE(BestaandScoresScherm()->isVisible());
            EXPECT_FALSE(menu.isVisible());
            Kind<QPushButton>(BestaandScoresScherm(), "cmdSluiten")->click();
        }
        EXPECT_TRUE(menu.isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Markeren, TotalenVanDrieCijfersStaanHeelInHunVak) {
    // The check runs at factor 1 and at 1.73, so it must hold when the twips conversion enlarges
    // the layout.
    for (const double factor : {1.0, 1.73}) {
        Twips::ZetFactor(factor);
        frmKlopsel1 s;
        s.Laad();
        s.Toon();
        // Five perfect pages pass 100 points.
        for (int pagina = 0; pagina < 5; ++pagina) {
            TypPagina(s);
            QTest::mouseClick(Kind<QPushButton>(&s, "cmdJuist"), Qt::LeftButton);
            QTest::mouseClick(Kind<QPushButton>(&s, "cmdVolgende"), Qt::LeftButton);
        }
        ASSERT_EQ(Kind<QLabel>(&s, "lblScore")->text(), "100");
        // Five perfect pages at 20 points reach 100, the first three-digit total.
        const QFont groot = Twips::Letter("Arial", 27.75, true);
        for (const QLabel* teller :
             {Kind<QLabel>(&s, "lblScore"), Kind<QLabel>(&s, "lblMaxScore")}) {
            const std::string wie =
                teller->objectName().toStdString() + " bij " + std::to_string(factor);
            EXPECT_EQ(teller->font(), groot) << wie;
            // The work offset of the screen is taken off before the position is compared with
            // 10080 twips.
            EXPECT_EQ(teller->x() - s.WerkVerschuiving(), Twips::Px(10080)) << wie;
            // Up to 600 points in a series of 30 pages.
            EXPECT_GE(teller->contentsRect().width(),
                      teller->fontMetrics().horizontalAdvance("600"))
                << wie;
        }
    }
    // The twips factor is global, so it is set back to 1 for the tests that follow.
    Twips::ZetFactor(1.0);
}

// Every marked page also goes into the teacher's results log beside the score
// file: the page's points and each wrong word with what was typed.
TEST_F(Markeren, ElkeGemarkeerdePaginaKomtInHetLogboek) {
    // A name with quotes, markup and a comma must come back unchanged from the results file.
    SpelerNaam = "Sam \"<b>de</b>\", Kim";
    frmKlopsel1 een;
    een.Laad();
    TypPagina(een, {3});
    een.cmdJuist_Click();
    frmKlopsel2 twee;
    twee.Laad();
    TypPagina(twee, {0, 5});
    twee.cmdJuist_Click();

    // No line is expected to be skipped, and there is one entry per marked page, in the order the
    // pages were marked.
    const ResultatenLezing lezing = LeesResultatenTekst(data.Lees("Data", "resultaten.csv"));
    EXPECT_EQ(lezing.Overgeslagen, 0);
    ASSERT_EQ(lezing.Resultaten.size(), 2);
    const Resultaat& r1 = lezing.Resultaten[0];
    EXPECT_EQ(r1.Naam, SpelerNaam);
    EXPECT_EQ(r1.Oefening, 1);
    EXPECT_EQ(r1.Pagina, 1);
    EXPECT_EQ(r1.Punten, 18);
    EXPECT_EQ(r1.Maximum, 20);
    const QString woord = Kind<QLabel>(&een, "lblWoord(3)")->text();
    const QString deel1 = Vak(&een, "txtOplossing", 1, 3)->text();
    const QString deel2 = Vak(&een, "txtOplossing", 2, 3)->text();
    // A wrong word keeps the row's word, the typed parts and the solution parts, each joined with
    // a hyphen; only the two filled parts of row 3 appear, the first with the typed x.
    EXPECT_EQ(r1.Fouten, (QList<FoutWoord>{{woord, deel1 + "x-" + deel2, deel1 + "-" + deel2}}));

    const Resultaat& r2 = lezing.Resultaten[1];
    EXPECT_EQ(r2.Oefening, 2);
    // Rows 0 and 5 are wrong in exercise 2: 8 of 10 points.
    EXPECT_EQ(r2.Punten, 8);
    EXPECT_EQ(r2.Maximum, 10);
    ASSERT_EQ(r2.Fouten.size(), 2);
    EXPECT_EQ(r2.Fouten[0].Woord, Kind<QLabel>(&twee, "lblWoord(0)")->text());
    EXPECT_EQ(r2.Fouten[0].Antwoord, "2x");
    EXPECT_EQ(r2.Fouten[1].Woord, Kind<QLabel>(&twee, "lblWoord(5)")->text());
}

TEST_F(Markeren, EenInstellingZetHetLogboekUit) {
    QTemporaryDir config;
    // XDG_CONFIG_HOME points to a temporary folder whose config file turns off the keeping of
    // results.
    const OmgevingsVariabele configHome("XDG_CONFIG_HOME", config.path());
    SchrijfBestand(config.filePath("klopsel/klopsel.conf"), "[Resultaten]\nBijhouden=false\n");

    frmKlopsel2 s;
    s.Laad();
    TypPagina(s, {1});
    s.cmdJuist_Click();

    // The score file is still written (row 1 wrong, 9 of 10); only the results log is left out.
    EXPECT_EQ(ScoreRegels().value(0), "\"Sanne\",9,2");
    EXPECT_FALSE(QFile::exists(data.Pad("Data", "resultaten.csv")));
}
