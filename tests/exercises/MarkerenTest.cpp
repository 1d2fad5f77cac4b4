#include "Algemeen.h"
#include "DataMap.h"
#include "Dubbels.h"
#include "Twips.h"
#include "Willekeur.h"
#include "frmKlopsel.h"
#include "frmScores1.h"

#include <QTest>
#include <gtest/gtest.h>

// A whole page marked through the screen: typed answers, "Juist ?", the
// scripted verdict box, and the top ten read back from the file.
namespace {
class Markeren : public ::testing::Test {
protected:
    void SetUp() override {
        data.Woordenlijst();
        data.Schrijf("Geluid", "goed.wav", "RIFFgoed");
        data.Schrijf("Geluid", "fout.wav", "RIFFfout");
        auto volgende = std::make_shared<int>(1);
        Willekeur::ZetBron([volgende] { return (static_cast<float>((*volgende)++ % 956) + 0.5f) / 956.0f; });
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

    // Types the right answer into every box but the rows in `fout`.
    static void TypPagina(frmKlopsel& s, std::initializer_list<int> fout = {}) {
        for (int k = 0; k < 10; ++k) {
            for (int v = 0; v < s.AantalVakken(); ++v) {
                QString tekst = s.txtOplossing[k][v]->text();
                if (std::find(fout.begin(), fout.end(), k) != fout.end() && v == 0) {
                    tekst += "x";
                }
                QTest::keyClicks(s.txtAntwoord[k][v], tekst);
            }
        }
    }

    QStringList ScoreRegels() const { return QString::fromUtf8(data.Lees("Data", "scores1.dat")).split("\r\n"); }

    DataMap data;
    QWidget menu;
    ScriptDialogen& dialogen = ZetScriptDialogen();
    OpnameAudio& audio = ZetOpnameAudio();
};
} // namespace

TEST_F(Markeren, Exercise1AllRightScoresTwentyAndIsRanked) {
    frmKlopsel1 s;
    s.Laad();
    s.Toon();
    bool beeldVoorBericht = false;
    dialogen.bijBericht = [&](const GetoondBericht&) {
        beeldVoorBericht = s.imgControle->isVisible() && audio.geluiden.size() == 1;
    };
    TypPagina(s);
    QTest::mouseClick(s.cmdJuist, Qt::LeftButton);

    EXPECT_FALSE(s.cmdJuist->isVisible());
    EXPECT_EQ(s.lblMaxScore->text(), "1");
    EXPECT_EQ(s.lblScore->text(), "20");
    ASSERT_EQ(dialogen.berichten.size(), 1u);
    EXPECT_EQ(dialogen.berichten[0].titel, "PRIMA ZO !");
    EXPECT_TRUE(dialogen.berichten[0].tekst.contains("woord 2  "));
    ASSERT_EQ(audio.geluiden.size(), 1u);
    EXPECT_EQ(audio.geluiden[0], "RIFFgoed");
    EXPECT_TRUE(beeldVoorBericht);
    EXPECT_FALSE(s.imgGoed->Picture().isNull());
    EXPECT_EQ(s.imgControle->Picture().cacheKey(), s.imgGoed->Picture().cacheKey());
    EXPECT_TRUE(s.cmdVolgende->isVisible());

    const QStringList regels = ScoreRegels();
    ASSERT_EQ(regels.size(), 11);
    EXPECT_EQ(regels[0], "\"Sanne\",20,1");
    EXPECT_EQ(regels[1], "\"\",0,0");
    ASSERT_NE(BestaandScoresScherm(), nullptr);
    EXPECT_FALSE(BestaandScoresScherm()->isVisible());
    EXPECT_TRUE(BestaandScoresScherm()->lstScores->item(0)->text().startsWith("1. Sanne"));
}

TEST_F(Markeren, Exercise1NineRightIsOepsAndEveryPageIsRanked) {
    frmKlopsel1 s;
    s.Laad();
    TypPagina(s, {3});
    s.cmdJuist_Click();
    EXPECT_EQ(s.Punten, 18);
    ASSERT_EQ(dialogen.berichten.size(), 1u);
    EXPECT_EQ(dialogen.berichten[0].titel, "OEPS !");
    EXPECT_EQ(audio.geluiden.at(0), "RIFFfout");
    EXPECT_EQ(s.imgControle->Picture().cacheKey(), s.imgFout->Picture().cacheKey());

    // A page with no points ranks the same total again, below the first.
    s.cmdVolgende_Click();
    s.cmdJuist_Click();
    EXPECT_EQ(s.Punten, 18);
    EXPECT_EQ(s.OefeningNr, 2);
    const QStringList regels = ScoreRegels();
    EXPECT_EQ(regels[0], "\"Sanne\",18,1");
    EXPECT_EQ(regels[1], "\"Sanne\",18,1");
    EXPECT_EQ(regels[2], "\"\",0,0");
}

TEST_F(Markeren, Exercise2CountsOnePointAWordAndSoundCanBeSwitchedOff) {
    frmKlopsel2 s;
    s.Laad();
    s.werkbalk->chkGeluid->click();
    TypPagina(s);
    s.cmdJuist_Click();
    EXPECT_EQ(s.Punten, 10);
    EXPECT_TRUE(audio.geluiden.empty());
    ASSERT_EQ(dialogen.berichten.size(), 1u);
    EXPECT_EQ(dialogen.berichten[0].titel, "PRIMA ZO !");
    EXPECT_TRUE(dialogen.berichten[0].tekst.contains("woord2  =  2   klankgroep(en)"));
    EXPECT_EQ(ScoreRegels().value(0), "\"Sanne\",10,2");
}

TEST_F(Markeren, TheTenthPageEndsTheSeries) {
    frmKlopsel2 s;
    s.Laad();
    for (int pagina = 1; pagina <= 10; ++pagina) {
        ASSERT_FALSE(s.cmdJuist->isHidden()) << pagina;
        s.cmdJuist_Click();
        if (pagina < 10) {
            EXPECT_FALSE(s.cmdVolgende->isHidden());
            s.cmdVolgende_Click();
        }
    }
    ASSERT_EQ(dialogen.berichten.size(), 11u);
    EXPECT_EQ(dialogen.berichten.back().titel, "EINDE !");
    EXPECT_TRUE(s.cmdVolgende->isHidden());
    EXPECT_FALSE(s.img01->isHidden());
}

TEST_F(Markeren, ClosingAsksForTheTopTenAndGoesThereOrToTheMenu) {
    for (const Antwoord a : {Antwoord::Ja, Antwoord::Nee}) {
        menu.hide();
        dialogen.berichten.clear();
        dialogen.antwoorden = {a};
        auto* s = new frmKlopsel2();
        s->Laad();
        s->Toon();
        s->werkbalk->imgSluiten->Click();
        ASSERT_EQ(dialogen.berichten.size(), 1u);
        EXPECT_EQ(dialogen.berichten[0].tekst, "Wil je de 10 hoogste scores zien ?");
        EXPECT_EQ(dialogen.berichten[0].titel, "EINDE VAN 'KLOPSEL  2'.");
        EXPECT_EQ(dialogen.berichten[0].knoppen, Knoppen::JaNee);
        EXPECT_TRUE(s->IsOntladen());
        if (a == Antwoord::Ja) {
            ASSERT_NE(BestaandScoresScherm(), nullptr);
            EXPECT_TRUE(BestaandScoresScherm()->isVisible());
            EXPECT_FALSE(menu.isVisible());
            BestaandScoresScherm()->cmdSluiten->click();
        }
        EXPECT_TRUE(menu.isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Markeren, TotalenVanDrieCijfersStaanHeelInHunVak) {
    for (const double factor : {1.0, 1.73}) {
        Twips::ZetFactor(factor);
        frmKlopsel1 s;
        s.Laad();
        s.Toon();
        // Five perfect pages pass 100 points.
        for (int pagina = 0; pagina < 5; ++pagina) {
            TypPagina(s);
            QTest::mouseClick(s.cmdJuist, Qt::LeftButton);
            QTest::mouseClick(s.cmdVolgende, Qt::LeftButton);
        }
        ASSERT_EQ(s.lblScore->text(), "100");
        const QFont groot = Twips::letter("Arial", 27.75, true);
        for (Label* teller : {s.lblScore, s.lblMaxScore}) {
            const std::string wie =
                teller->objectName().toStdString() + " bij " + std::to_string(factor);
            EXPECT_EQ(teller->font(), groot) << wie;
            EXPECT_EQ(teller->x() - s.Verschuiving(), Twips::px(10080)) << wie;
            // Up to 600 points in a series of 30 pages.
            EXPECT_GE(teller->contentsRect().width(),
                      teller->fontMetrics().horizontalAdvance("600"))
                << wie;
        }
    }
    Twips::ZetFactor(1.0);
}
