#include "SdlEffect.h"
#include "Audio.h"
#include "DataMap.h"

#include <QtEndian>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

// Which sound images the output decodes. Images found by fuzzing: a few
// kilobytes of WAV at a very low sample rate took a minute and gigabytes to
// convert and then blocked the check for hours of "sound"; a tune named .wav
// was rendered whole; and a refused image leaked the mixer's source each time
// (seen by the sanitizer build's leak check).
namespace {

// An 8-bit mono PCM WAV of `bytes` samples at `rate` Hz.
QByteArray Wav(int rate, int bytes) {
    const auto le32 = [](quint32 v) {
        char d[4];
        qToLittleEndian(v, d);
        return QByteArray(d, 4);
    };
    const auto le16 = [](quint16 v) {
        char d[2];
        qToLittleEndian(v, d);
        return QByteArray(d, 2);
    };
    QByteArray data(bytes, '\0');
    for (int i = 0; i < bytes; ++i) {
        data[i] = static_cast<char>(i * 37);
    }
    return "RIFF" + le32(36 + bytes) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(rate) +
           le32(rate) + le16(1) + le16(8) + "data" + le32(bytes) + data;
}

class SdlEffect : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        uitvoer = MaakSdlAudio().release();
        uitvoer->Open();
    }
    static void TearDownTestSuite() {
        delete uitvoer;
        uitvoer = nullptr;
    }
    static inline Audio* uitvoer = nullptr;
};

TEST_F(SdlEffect, OnlyShortWavImagesAreDecoded) {
    struct Geval {
        const char* wat;
        QByteArray beeld;
        int ms; // expected length, or -1 when the image is refused
    };
    const Geval gevallen[] = {
        {"the tests' sine", MaakWav(300), 300},
        {"nine seconds at 8 kHz", Wav(8000, 72000), 9000},
        {"eleven seconds at 8 kHz", Wav(8000, 88000), -1},
        {"20 kB at 1 Hz, over five hours", Wav(1, 20480), -1},
        {"a MIDI tune", MaakMidi(), -1},
        {"a RIFF without a WAVE body", "RIFF....WAVEjunk", -1},
        {"the bytes that leaked a source", QByteArray("RIsf\x83\0\0\0\0%\x16", 11), -1},
        {"nothing", QByteArray(), -1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Mix_Chunk* stuk = LaadEffect(g.beeld);
        if (g.ms < 0) {
            EXPECT_EQ(stuk, nullptr);
            continue;
        }
        ASSERT_NE(stuk, nullptr);
        EXPECT_NEAR(EffectDuur(stuk), g.ms, 20);
        Mix_FreeChunk(stuk);
    }
}

} // namespace
