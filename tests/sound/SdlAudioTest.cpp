#include "Audio.h"
#include "DataMap.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

// Plays through SDL2_mixer's disk driver, which writes what it would send to
// the sound card into a file, and looks for sound in that file.
namespace {
int hoogsteMonster(const QByteArray& ruw) {
    int hoogste = 0;
    for (qsizetype i = 0; i + 1 < ruw.size(); i += 2) {
        hoogste = std::max(hoogste, std::abs(int(qFromLittleEndian<qint16>(ruw.constData() + i))));
    }
    return hoogste;
}
} // namespace

TEST(SdlAudio, SpeeltEenWavBeeldEnEenMidiDeuntjeOpHetApparaat) {
    QTemporaryDir map;
    const QString uitvoer = map.filePath("uit.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(uitvoer));
    {
        auto audio = MaakSdlAudio();
        audio->Open();

        QElapsedTimer klok;
        klok.start();
        audio->SpeelGeluid(MaakWav(300));
        // Played synchronously: the call returns once the sound is over.
        EXPECT_GE(klok.elapsed(), 250);
        QFile f(uitvoer);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_GT(hoogsteMonster(f.readAll()), 3000);

        const QString tune = map.filePath("tune.mid");
        QFile midi(tune);
        ASSERT_TRUE(midi.open(QIODevice::WriteOnly));
        midi.write(MaakMidi());
        midi.close();
        const qint64 voor = QFileInfo(uitvoer).size();
        audio->ZetBestand(tune);
        audio->Speel();
        EXPECT_EQ(audio->SpeelToestand(), Audio::Speelt);
        QThread::msleep(800);
        audio->Stop();
        EXPECT_EQ(audio->SpeelToestand(), Audio::Gestopt);
        f.seek(voor);
        EXPECT_GT(hoogsteMonster(f.readAll()), 500);

        // Nonsense and empty images play nothing and do not fail.
        audio->SpeelGeluid(QByteArray());
        audio->SpeelGeluid("RIFF....WAVEjunk");
    }
    qputenv("SDL_AUDIODRIVER", "dummy");
}
