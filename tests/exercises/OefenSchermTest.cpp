#include "Algemeen.h"
#include "DataMap.h"
#include "Dubbels.h"
#include "LopendeTitel.h"
#include "Willekeur.h"
#include "frmKlopsel.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Draws that pick the lines 1, 2, ... in turn: r = (n - 0.5) / 956.
void TrekRegelsVanaf(int eerste) {
    auto volgende = std::make_shared<int>(eerste);
    Willekeur::ZetBron([volgende] { return (static_cast<float>((*volgende)++) - 0.5f) / 956.0f; });
}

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
    void TearDown() override { Willekeur::ZetBron({}); }

    template <typename T> std::unique_ptr<T> Open() {
        auto s = std::make_unique<T>();
        s->Laad();
        s->Toon();
        return s;
    }

    DataMap data;
    ScriptDialogen& dialogen = ZetScriptDialogen();
};
} // namespace

TEST_F(OefenScherm, Exercise1FillsTenRowsWithTheirSyllables) {
    auto s = Open<frmKlopsel1>();
    for (int k = 0; k < 10; ++k) {
        const QString nr = QString::number(k + 1);
        EXPECT_EQ(s->findChild<QLabel*>(QString("lblWoord(%1)").arg(k))->text(), "woord" + nr);
        EXPECT_EQ(s->findChild<QLineEdit*>(QString("txtOplossing1(%1)").arg(k))->text(), "woord");
        EXPECT_EQ(s->findChild<QLineEdit*>(QString("txtOplossing2(%1)").arg(k))->text(), nr);
        EXPECT_EQ(s->findChild<QLineEdit*>(QString("txtOplossing3(%1)").arg(k))->text(), "");
        EXPECT_EQ(s->findChild<QLineEdit*>(QString("txtOplossing4(%1)").arg(k))->text(), "");
        EXPECT_FALSE(s->findChild<QLineEdit*>(QString("txtOplossing1(%1)").arg(k))->isVisible());
        EXPECT_TRUE(s->findChild<QLineEdit*>(QString("txtAntwoord4(%1)").arg(k))->isVisible());
    }
    EXPECT_TRUE(s->cmdJuist->isVisible());
    EXPECT_FALSE(s->cmdVolgende->isVisible());
    EXPECT_FALSE(s->GoedGeluid.isEmpty());
    EXPECT_EQ(s->AantalOefeningen, 10);
    EXPECT_TRUE(dialogen.berichten.empty());
}

TEST_F(OefenScherm, Exercise2TakesTheCountAndHasOneBoxPerRow) {
    Willekeur::ZetBron([] { return 955.5f / 956.0f; });
    data.Schrijf("Data", "klopsel.txt", QByteArray("kort|1\r\n").repeated(956));
    auto s = Open<frmKlopsel2>();
    EXPECT_EQ(s->lblWoord[0]->text(), "kort");
    EXPECT_EQ(s->txtOplossing[0][0]->text(), "1");
    EXPECT_EQ(s->findChild<QLineEdit*>("txtAntwoord2(0)"), nullptr);
    EXPECT_TRUE(s->img02->isVisible());
    EXPECT_FALSE(s->img02->Picture().isNull());
}

TEST_F(OefenScherm, VolgendeEmptiesTheBoxesAndDrawsANewPage) {
    auto s = Open<frmKlopsel1>();
    s->txtAntwoord[3][1]->setText("iets");
    s->imgControle->show();
    s->cmdVolgende->setEnabled(true);
    s->cmdVolgende->show();
    s->cmdVolgende_Click();
    EXPECT_EQ(s->txtAntwoord[3][1]->text(), "");
    EXPECT_EQ(s->lblWoord[0]->text(), "woord11");
    EXPECT_FALSE(s->cmdVolgende->isVisible());
    // Exercise 1 keeps the last verdict in view until the next check.
    EXPECT_TRUE(s->imgControle->isVisible());

    auto t = Open<frmKlopsel2>();
    t->imgControle->show();
    t->cmdVolgende_Click();
    EXPECT_FALSE(t->imgControle->isVisible());
    EXPECT_TRUE(t->txtAntwoord[0][0]->hasFocus() || QApplication::focusWidget() == nullptr);
}

TEST_F(OefenScherm, SeriesGoesOnBelowItsLengthAndEndsWithMessageAndPhoto) {
    auto s = Open<frmKlopsel1>();
    s->OefeningNr = 9;
    s->VolgendeOfEinde();
    EXPECT_TRUE(s->cmdVolgende->isVisible());
    EXPECT_TRUE(dialogen.berichten.empty());

    s->OefeningNr = 10;
    s->VolgendeOfEinde();
    ASSERT_EQ(dialogen.berichten.size(), 1u);
    EXPECT_EQ(dialogen.berichten[0].titel, "EINDE !");
    EXPECT_EQ(dialogen.berichten[0].tekst,
              "Deze oefeningenreeks is ten einde.\r\nJe hebt 10 oefeningen gemaakt.");
    EXPECT_EQ(dialogen.berichten[0].pictogram, Pictogram::Informatie);
    EXPECT_TRUE(s->img01->isVisible());
    EXPECT_FALSE(s->img01->Picture().isNull());
    EXPECT_GE(s->FotoNr, 1);
    EXPECT_LE(s->FotoNr, 8);
    for (QWidget* w :
         {static_cast<QWidget*>(s->lblVraag1), static_cast<QWidget*>(s->lblWoord[4]),
          static_cast<QWidget*>(s->txtAntwoord[9][3]), static_cast<QWidget*>(s->lblScore)}) {
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
}

TEST_F(OefenScherm, ALoweredLengthEndsTheSeriesAndTheMessageNamesIt) {
    auto s = Open<frmKlopsel1>();
    s->findChild<QRadioButton*>("opt3")->click();
    EXPECT_EQ(s->AantalOefeningen, 30);
    s->OefeningNr = 15;
    s->VolgendeOfEinde();
    EXPECT_TRUE(dialogen.berichten.empty());
    s->findChild<QRadioButton*>("opt1")->click();
    s->OefeningNr = 16;
    s->VolgendeOfEinde();
    ASSERT_EQ(dialogen.berichten.size(), 1u);
    EXPECT_TRUE(dialogen.berichten[0].tekst.endsWith("Je hebt 10 oefeningen gemaakt."));
}

TEST_F(OefenScherm, EveryPhotoCanEndASeries) {
    auto s = Open<frmKlopsel1>();
    for (int foto = 1; foto <= 8; ++foto) {
        Willekeur::ZetBron([foto] { return (foto - 0.5f) / 8.0f; });
        s->OefeningNr = 10;
        s->VolgendeOfEinde();
        EXPECT_EQ(s->FotoNr, foto);
        EXPECT_FALSE(s->img01->Picture().isNull()) << FotoBestand(foto).toStdString();
    }
}

TEST_F(OefenScherm, ARestartAfterTheSeriesBringsThePageBackWhole) {
    auto s = Open<frmKlopsel1>();
    s->OefeningNr = 10;
    s->Punten = 40;
    s->VolgendeOfEinde();
    s->findChild<LopendeTitel*>()->tmrTitel_Timer();
    const int lengte = s->findChild<LopendeTitel*>()->TitelTekst().size();
    s->findChild<QPushButton*>("cmdInstellen")->click();
    EXPECT_FALSE(s->img01->isVisible());
    EXPECT_TRUE(s->lblWoord[0]->isVisible());
    EXPECT_TRUE(s->txtAntwoord[0][0]->isVisible());
    EXPECT_TRUE(s->lblScore->isVisible());
    EXPECT_TRUE(s->cmdJuist->isVisible());
    EXPECT_EQ(s->OefeningNr, 0);
    EXPECT_EQ(s->Punten, 0);
    EXPECT_EQ(s->lblScore->text(), "0");
    // The title is rebuilt from the caption of the moment: 30 more spaces.
    EXPECT_EQ(s->findChild<LopendeTitel*>()->TitelTekst().size(), lengte + 30);
}

TEST_F(OefenScherm, AWordListThatCannotFillARowSendsTheChildBack) {
    struct Geval {
        QByteArray lijst;
        int soort;
        QString fragment;
    };
    const std::vector<Geval> gevallen = {
        {QByteArray(), 1, "is niet gevonden"},
        {"een|1|een|||\r\n", 1, "heeft geen regel 2"},
        {QByteArray("kort|1\r\n").repeated(3), 1, "Regel 2 van de woordenlijst"},
        {QByteArray("\r\n").repeated(3), 2, "Regel 2 van de woordenlijst"},
    };
    for (const auto& g : gevallen) {
        TrekRegelsVanaf(2);
        if (g.lijst.isNull()) {
            QFile::remove(data.Pad("Data", "klopsel.txt"));
        } else {
            data.Schrijf("Data", "klopsel.txt", g.lijst);
        }
        dialogen.berichten.clear();
        QWidget menu;
        ZetMenu(&menu);
        std::unique_ptr<frmKlopsel> s;
        if (g.soort == 1) {
            s = std::make_unique<frmKlopsel1>();
        } else {
            s = std::make_unique<frmKlopsel2>();
        }
        s->Laad();
        ASSERT_EQ(dialogen.berichten.size(), 1u) << g.fragment.toStdString();
        EXPECT_TRUE(dialogen.berichten[0].tekst.contains(g.fragment))
            << dialogen.berichten[0].tekst.toStdString();
        EXPECT_TRUE(dialogen.berichten[0].tekst.contains(data.Pad("Data", "klopsel.txt")));
        EXPECT_EQ(dialogen.berichten[0].pictogram, Pictogram::Kritiek);
        EXPECT_TRUE(s->IsOntladen());
        EXPECT_TRUE(menu.isVisible());
        ZetMenu(nullptr);
        s.release()->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
