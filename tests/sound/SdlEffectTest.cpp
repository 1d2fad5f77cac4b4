#include "SdlEffect.h"
#include "DataMap.h"

#include <QtEndian>
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>

// Which sound images the output decodes, and what that costs. Images found by
// fuzzing: a few kilobytes of WAV at a very low sample rate took a minute and
// gigabytes to convert and then held the check for hours of "sound"; a tune
// named .wav was rendered whole; a refused image leaked the mixer's source
// (seen by the sanitizer build's leak check); and a chunk claiming gigabytes
// made SDL allocate them before finding a few bytes.
namespace {

QByteArray le32(quint32 v) {
    char d[4];
    qToLittleEndian(v, d);
    return QByteArray(d, 4);
}

QByteArray le16(quint16 v) {
    char d[2];
    qToLittleEndian(v, d);
    return QByteArray(d, 2);
}

QByteArray fmt(int rate, int bits) {
    const int blok = bits / 8;
    return "fmt " + le32(16) + le16(1) + le16(1) + le32(rate) + le32(rate * blok) + le16(blok) +
           le16(bits);
}

// A mono PCM WAV of `bytes` bytes of sound at `rate` Hz; the data chunk may
// claim another length than it has.
QByteArray wav(int rate, int bytes, int bits = 8, std::optional<quint32> claimed = {}) {
    QByteArray data(bytes, '\0');
    for (int i = 0; i < bytes; ++i) {
        data[i] = static_cast<char>(i * 37);
    }
    const QByteArray body =
        "WAVE" + fmt(rate, bits) + "data" + le32(claimed.value_or(bytes)) + data;
    return "RIFF" + le32(body.size()) + body;
}

// SDL's allocator, wrapped to record the largest block it hands out.
std::atomic<size_t> grootsteBlok{0};
SDL_malloc_func sdlMalloc;
SDL_calloc_func sdlCalloc;
SDL_realloc_func sdlRealloc;
SDL_free_func sdlFree;

void noteer(size_t n) {
    size_t oud = grootsteBlok;
    while (n > oud && !grootsteBlok.compare_exchange_weak(oud, n)) {
    }
}
void* telMalloc(size_t n) {
    noteer(n);
    return sdlMalloc(n);
}
void* telCalloc(size_t n, size_t m) {
    noteer(n * m);
    return sdlCalloc(n, m);
}
void* telRealloc(void* p, size_t n) {
    noteer(n);
    return sdlRealloc(p, n);
}

class SdlEffect : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
        SDL_SetMemoryFunctions(telMalloc, telCalloc, telRealloc, sdlFree);
        qputenv("SDL_AUDIODRIVER", "dummy");
        // Decoding converts to the open mixer's format; the program's output
        // opens it only while something plays.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0);
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

TEST_F(SdlEffect, AlleenKorteWavBeeldenWordenGedecodeerdEnGeenKostMeerDanHetBevat) {
    struct Geval {
        const char* Wat;
        QByteArray Beeld;
        int Ms; // expected length, or -1 when the image is refused
    };
    QByteArray fmtTeLang = wav(8000, 800);
    fmtTeLang.replace(16, 4, le32(0xFFFFFFF0u));
    const Geval gevallen[] = {
        {"the tests' sine", MaakWav(300), 300},
        {"nine seconds at 8 kHz", wav(8000, 72000), 9000},
        {"eleven seconds at 8 kHz", wav(8000, 88000), -1},
        {"20 kB at 1 Hz, over five hours", wav(1, 20480), -1},
        {"a MIDI tune", MaakMidi(), -1},
        {"a RIFF without a WAVE body", "RIFF....WAVEjunk", -1},
        {"bytes that leaked a source", QByteArray("RIsf\x83\0\0\0\0%\x16", 11), -1},
        {"nothing", QByteArray(), -1},
        // Cut to what is there, the sound plays as far as its bytes go.
        {"4 bytes of data claiming 3.4 GB", wav(22050, 4, 16, 0xCEFFFFFEu), 0},
        {"half a second claiming a whole one", wav(8000, 4000, 8, 8000).left(44 + 4000), 500},
        {"a format chunk claiming 4 GB", fmtTeLang, -1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Wat);
        grootsteBlok = 0;
        Mix_Chunk* stuk = LaadEffect(g.Beeld);
        // Ten seconds of output sound take under 2 MB; conversion needs a few times that.
        EXPECT_LT(grootsteBlok, 32u << 20);
        if (g.Ms < 0) {
            EXPECT_EQ(stuk, nullptr);
            continue;
        }
        ASSERT_NE(stuk, nullptr);
        EXPECT_NEAR(EffectDuur(stuk), g.Ms, 20);
        Mix_FreeChunk(stuk);
    }
}

} // namespace
