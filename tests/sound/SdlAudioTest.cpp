#include "Audio.h"
#include "Bestanden.h"
#include "DataMap.h"
#include "Omgeving.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

// Plays through SDL2_mixer's disk driver, which writes what it would send to
// the sound card into a file (22050 frames a second, two 16-bit channels), and
// reads the sound back from that file. The driver starts the file anew each
// time the device opens.
namespace {
constexpr int FramesPerSeconde = 22050;

struct Uitvoer {
    int Hoogste = 0;
    // Frames from the first to the last one that is clearly not silence.
    qsizetype KlinkendeFrames = 0;
};

Uitvoer leesUitvoer(const QString& pad) {
    QFile f(pad);
    Uitvoer u;
    if (!f.open(QIODevice::ReadOnly)) {
        return u;
    }
    const QByteArray ruw = f.readAll();
    qsizetype eerste = -1;
    qsizetype laatste = -1;
    for (qsizetype i = 0; i + 1 < ruw.size(); i += 2) {
        const int monster = std::abs(int(qFromLittleEndian<qint16>(ruw.constData() + i)));
        u.Hoogste = std::max(u.Hoogste, monster);
        if (monster > 200) {
            eerste = eerste < 0 ? i : eerste;
            laatste = i;
        }
    }
    u.KlinkendeFrames = eerste < 0 ? 0 : (laatste - eerste) / 4 + 1;
    return u;
}

// SDL's audio threads of this process; they run only while the device is open.
int audioDraden() {
    int aantal = 0;
    const QDir taken("/proc/self/task");
    for (const QString& tid : taken.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile naam(taken.filePath(tid + "/comm"));
        if (naam.open(QIODevice::ReadOnly) && naam.readAll().startsWith("SDLAudio")) {
            ++aantal;
        }
    }
    return aantal;
}

class SdlAudioOpSchijf : public ::testing::Test {
protected:
    void SetUp() override {
        data_.Geleverd();
        audio_ = MaakSdlAudio();
        audio_->Open();
    }
    void TearDown() override { audio_.reset(); }

    void speelDeuntje() {
        audio_->ZetBestand(SchrijfBestand(map_.filePath("tune.mid"), MaakMidi()));
        audio_->Speel();
    }

    DataMap data_;
    QTemporaryDir map_;
    const QString uitvoer_ = map_.filePath("uit.raw");
    const OmgevingsVariabele driver_{"SDL_AUDIODRIVER", "disk"};
    const OmgevingsVariabele bestand_{"SDL_DISKAUDIOFILE", QFile::encodeName(uitvoer_)};
    std::unique_ptr<Audio> audio_;
};
} // namespace

TEST_F(SdlAudioOpSchijf, EenWavBeeldKlinktHeelVoordatDeAanroepTerugkeert) {
    audio_->SpeelGeluid(MaakWav(300));
    // All 300 ms reached the device before the call returned.
    const Uitvoer u = leesUitvoer(uitvoer_);
    EXPECT_GT(u.Hoogste, 3000);
    EXPECT_GE(u.KlinkendeFrames, FramesPerSeconde * 290 / 1000);
    EXPECT_LE(u.KlinkendeFrames, FramesPerSeconde * 310 / 1000);
}

TEST_F(SdlAudioOpSchijf, EenMidiDeuntjeKlinktTotHetStopt) {
    speelDeuntje();
    EXPECT_EQ(audio_->SpeelToestand(), Audio::Speelt);
    QThread::msleep(800);
    audio_->Stop();
    EXPECT_EQ(audio_->SpeelToestand(), Audio::Gestopt);
    EXPECT_GT(leesUitvoer(uitvoer_).Hoogste, 500);
}

TEST_F(SdlAudioOpSchijf, ZonderGeluidDraaitGeenAudiodraad) {
    EXPECT_EQ(audioDraden(), 0);
    audio_->SpeelGeluid(MaakWav(50));
    EXPECT_EQ(audioDraden(), 0);

    speelDeuntje();
    EXPECT_EQ(audioDraden(), 1);
    // A sound effect over the music leaves the device open for the music.
    audio_->SpeelGeluid(MaakWav(50));
    EXPECT_EQ(audio_->SpeelToestand(), Audio::Speelt);
    audio_->Stop();
    EXPECT_EQ(audioDraden(), 0);
}

TEST_F(SdlAudioOpSchijf, DeDeuntjesKlinkenMetDeGeleverdeSoundFontOokNaEenStilte) {
    const QString soundFont = data_.Pad("Geluid", "instrumenten.sf2");
    ASSERT_TRUE(QFile::exists(soundFont));
    // Silence closes the device between the effect and the tune.
    audio_->SpeelGeluid(MaakWav(20));
    audio_->ZetBestand(data_.Pad("Geluid", "cooleys.mid"));
    audio_->Speel();
    ASSERT_EQ(audio_->SpeelToestand(), Audio::Speelt);
    EXPECT_EQ(std::string(Mix_GetSoundFonts()), QFile::encodeName(soundFont).toStdString());
    audio_->Stop();
}

TEST_F(SdlAudioOpSchijf, OnzinEnLegeBeeldenSpelenNietsEnFalenNiet) {
    audio_->SpeelGeluid(QByteArray());
    audio_->SpeelGeluid("RIFF....WAVEjunk");
    EXPECT_EQ(leesUitvoer(uitvoer_).Hoogste, 0);
    EXPECT_EQ(audioDraden(), 0);
}
