#include "Geluid.h"
#include "Audio.h"
#include "DataMap.h"
#include "Dubbels.h"
#include "Muziek.h"

#include <QLineEdit>
#include <gtest/gtest.h>

TEST(LaadGeluid, LeestHetHeleBestandEnKniptSpatiesAanBeideKanten) {
    DataMap data;
    struct Geval {
        QByteArray Inhoud;
        QByteArray Beeld;
    };
    const QByteArray groot = QByteArray("RIFF") + QByteArray(5000, 'x') + "eind";
    const std::vector<Geval> gevallen = {
        {"  RIFF  data  ", "RIFF  data"},
        {"RIFF\x20\x20", "RIFF"},
        {QByteArray("\x00 RIFF \x00", 8), QByteArray("\x00 RIFF \x00", 8)},
        {"     ", ""},
        {"", ""},
        {groot + "   ", groot},
    };
    for (const auto& g : gevallen) {
        data.Schrijf("Geluid", "goed.wav", g.Inhoud);
        EXPECT_EQ(LaadGeluid("goed.wav"), g.Beeld) << g.Inhoud.left(20).toStdString();
    }
}

TEST(LaadGeluid, EenOntbrekendBestandGeeftHetLegeBeeld) {
    DataMap data;
    EXPECT_TRUE(LaadGeluid("fout.wav").isEmpty());
    EXPECT_TRUE(LaadGeluid("").isEmpty());
}

TEST(SpeelEffect, SpeeltAlleenAlsDeInstellingEenIs) {
    OpnameAudio& audio = ZetOpnameAudio();
    SpeelEffect(0, "RIFF");
    EXPECT_TRUE(audio.Geluiden.empty());
    SpeelEffect(1, "RIFF");
    SpeelEffect(1, "");
    ASSERT_EQ(audio.Geluiden.size(), 2u);
    EXPECT_EQ(audio.Geluiden[0], "RIFF");
    // The call is made for an empty image too; the output copes with it.
    EXPECT_TRUE(audio.Geluiden[1].isEmpty());
}

TEST(Muziek, AanUitVolgtDeSpeeltoestand) {
    OpnameAudio& audio = ZetOpnameAudio();
    struct Geval {
        int Toestand;
        QStringList Handelingen;
    };
    const std::vector<Geval> gevallen = {
        {Audio::Speelt, {"stop"}},
        {Audio::Gestopt, {"speel"}},
        {1, {}}, // paused, opening or waiting: nothing changes
        {3, {}},
    };
    for (const auto& g : gevallen) {
        audio.Handelingen.clear();
        audio.Toestand = g.Toestand;
        MuziekAanUit();
        EXPECT_EQ(audio.Handelingen, g.Handelingen) << g.Toestand;
    }
}

TEST(Muziek, HostStartHetOpstartdeuntjeEnDeKeuzeVolgtTxtMuziek) {
    DataMap data;
    OpnameAudio& audio = ZetOpnameAudio();
    frmMuziek host;
    EXPECT_EQ(MuziekHost(), &host);
    auto* txtMuziek = host.findChild<QLineEdit*>("txtMuziek");
    ASSERT_NE(txtMuziek, nullptr);
    EXPECT_EQ(txtMuziek->text(), "7");
    EXPECT_EQ(host.MuziekNr(), "7");
    EXPECT_EQ(host.windowTitle(), "MUZIEK");
    host.Laad();
    // Start, off, on: the music plays when the Load ends.
    EXPECT_EQ(audio.Handelingen, QStringList({"bestand " + data.Pad("Geluid", "cooleys.mid"),
                                              "speel", "stop", "speel"}));
    EXPECT_EQ(audio.Toestand, Audio::Speelt);

    audio.Handelingen.clear();
    SpeelKeuze();
    EXPECT_EQ(audio.Handelingen,
              QStringList(
                  {"stop", "bestand " + data.Pad("Geluid", "pipeswed.mid"), "aantal 20", "speel"}));

    // Switched off, a choice still starts the music.
    MuziekAanUit();
    host.ZetMuziekNr("6");
    EXPECT_EQ(txtMuziek->text(), "6");
    audio.Handelingen.clear();
    SpeelKeuze();
    EXPECT_EQ(audio.Handelingen.value(1), "bestand " + data.Pad("Geluid", "singingrain.mid"));
    EXPECT_EQ(audio.Toestand, Audio::Speelt);
}

TEST(Muziek, ElkNummerHeeftZijnBestand) {
    const std::vector<std::pair<int, QString>> tabel = {
        {1, "wilucome.mid"},
        {2, "ballet.mid"},
        {3, "highreel.mid"},
        {4, "furelise2.mid"},
        {5, "duits.mid"},
        {6, "singingrain.mid"},
        {7, "pipeswed.mid"},
        {8, "cooleys.mid"},
        {0, ""},
        {9, ""},
    };
    for (const auto& [nummer, bestand] : tabel) {
        EXPECT_EQ(MuziekBestand(nummer), bestand) << nummer;
    }
}

TEST(Muziek, OntladenVanDeHostStoptSpelendeMuziek) {
    OpnameAudio& audio = ZetOpnameAudio();
    {
        frmMuziek host;
        audio.Toestand = Audio::Speelt;
    }
    EXPECT_EQ(audio.Handelingen, QStringList({"stop"}));
}
