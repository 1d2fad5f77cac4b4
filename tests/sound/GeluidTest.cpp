/*
 * Checks sound through a recording audio double, where every action is kept as a string such as
 * "bestand <path>", "aantal 20", "speel" or "stop". LaadGeluid reads a whole file from the sound
 * folder and trims spaces at both ends, and SpeelEffect plays only for setting 1. MuziekAanUit
 * turns music off or on depending on the play state. Constructing frmMuziek registers it as the
 * music host: loading it starts the start-up tune, SpeelKeuze plays the tune chosen in txtMuziek,
 * and destroying it stops music that is playing.
 */
#include "Geluid.h"
#include "Audio.h"
#include "DataMap.h"
#include "Dubbels.h"
#include "Muziek.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSet>
#include <gtest/gtest.h>

TEST(LaadGeluid, LeestHetHeleBestandEnKniptSpatiesAanBeideKanten) {
    DataMap data;
    struct Geval {
        QByteArray Inhoud;
        QByteArray Beeld;
    };
    // 4 + 5000 + 4 = 5008 bytes, to show that a file is read whole and not just in its first
    // block.
    const QByteArray groot = QByteArray("RIFF") + QByteArray(5000, 'x') + "eind";
    // Only spaces are trimmed: NUL bytes at the ends stay, so that string is built with an
    // explicit length of 8. Only spaces give an empty image.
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
    // A missing file and an empty name both give an empty image rather than an error.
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
    // Playing leads to "stop" and stopped leads to "speel"; any other state records no action.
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
    auto* txtMuziek = Kind<QLineEdit>(&host, "txtMuziek");
    // A new host starts on choice 7.
    EXPECT_EQ(txtMuziek->text(), "7");
    EXPECT_EQ(host.MuziekNr(), "7");
    host.Laad();
    // Start, off, on: the music plays when the Load ends.
    EXPECT_EQ(audio.Handelingen, QStringList({"bestand " + data.Pad("Geluid", "cooleys.mid"),
                                              "speel", "stop", "speel"}));
    EXPECT_EQ(audio.Toestand, Audio::Speelt);

    audio.Handelingen.clear();
    SpeelKeuze();
    // A choice stops the current tune, sets its file, sets a count of 20, then plays; choice 7 is
    // pipeswed.mid.
    EXPECT_EQ(audio.Handelingen,
              QStringList(
                  {"stop", "bestand " + data.Pad("Geluid", "pipeswed.mid"), "aantal 20", "speel"}));

    // Switched off, a choice still starts the music.
    MuziekAanUit();
    host.ZetMuziekNr("6");
    EXPECT_EQ(txtMuziek->text(), "6");
    audio.Handelingen.clear();
    SpeelKeuze();
    // Entry 1 is the file that follows the leading "stop"; choice 6 is singingrain.mid.
    EXPECT_EQ(audio.Handelingen.value(1), "bestand " + data.Pad("Geluid", "singingrain.mid"));
    EXPECT_EQ(audio.Toestand, Audio::Speelt);
}

TEST(Muziek, ElkeKeuzeEnHetOpstartdeuntjeSpelenEenAnderGeleverdDeuntje) {
    DataMap data;
    data.Geleverd();
    OpnameAudio& audio = ZetOpnameAudio();
    frmMuziek host;
    host.Laad();
    // Seven choices plus the start-up tune make eight file actions.
    for (int nummer = 1; nummer <= 7; ++nummer) {
        host.ZetMuziekNr(QString::number(nummer));
        SpeelKeuze();
    }
    QSet<QString> gespeeld;
    for (const QString& h : audio.Handelingen) {
        if (h.startsWith("bestand ")) {
            // Eight characters are cut for the "bestand " prefix, which leaves the path.
            const QString pad = h.mid(8);
            QFile tune(pad);
            ASSERT_TRUE(tune.open(QIODevice::ReadOnly)) << pad.toStdString();
            // Every delivered tune must open and begin with the MIDI header "MThd".
            EXPECT_TRUE(tune.read(4) == "MThd") << pad.toStdString();
            gespeeld.insert(QFileInfo(pad).fileName());
        }
    }
    // Eight different tunes, and no delivered tune that nothing plays.
    const QStringList geleverd =
        QDir(QFileInfo(data.Pad("Geluid", "x")).path()).entryList({"*.mid"}, QDir::Files);
    EXPECT_EQ(gespeeld.size(), 8);
    EXPECT_EQ(gespeeld, QSet<QString>(geleverd.begin(), geleverd.end()));
    // Choices outside 1 to 7 give no file.
    EXPECT_EQ(MuziekBestand(0), "");
    EXPECT_EQ(MuziekBestand(9), "");
}

TEST(Muziek, OntladenVanDeHostStoptSpelendeMuziek) {
    OpnameAudio& audio = ZetOpnameAudio();
    {
        frmMuziek host;
        // Set inside the block, so the host's destruction at the closing brace sees a playing
        // state and records a stop.
        audio.Toestand = Audio::Speelt;
    }
    EXPECT_EQ(audio.Handelingen, QStringList({"stop"}));
}
