#include "Audio.h"
#include "DataPad.h"
#include "SdlEffect.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QMetaObject>
#include <QtEndian>
#include <atomic>
#include <limits>
#include <optional>

namespace {

// The General MIDI instruments of the tunes: the delivered SoundFont holds only
// those the tunes use, as the synthesiser keeps a whole font in memory while a
// tune plays. The system's full font of the same make stands in when it is
// missing; named outright, so another installed font cannot change the sound.
constexpr const char* SysteemSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The synthesiser renders every sample the device asks for, on the audio
// thread; at 22050 Hz a tune costs half what it costs at 44100, and the
// tunes' and effects' sound lies well below its 11 kHz limit. A buffer of 512
// frames lasts 23 ms, so an effect starts as soon as before.
constexpr int UitvoerHz = 22050;
constexpr int UitvoerBuffer = 512;

QByteArray soundFontPad() {
    const QString geleverd = DataPad(QStringLiteral("Geluid"), QStringLiteral("instrumenten.sf2"));
    if (QFile::exists(geleverd)) {
        return QFile::encodeName(geleverd);
    }
    return QFile::exists(SysteemSoundFont) ? QByteArray(SysteemSoundFont) : QByteArray();
}

// SDL2_mixer brings some forty libraries (codecs, synthesiser, sound servers).
// Linked into the program they would all be loaded before its first window;
// loaded when the sound is opened, they come after the intro is on screen.
// clang-format off
#define KLOPSEL_SDL_FUNCTIES(X)                                                                    \
    X(SDL_SetHint) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_Quit) X(SDL_RWFromConstMem)     \
    X(SDL_GetTicks64) X(SDL_Delay) X(Mix_Init) X(Mix_Quit) X(Mix_SetSoundFonts) X(Mix_OpenAudio)   \
    X(Mix_CloseAudio) X(Mix_QuerySpec) X(Mix_LoadWAV_RW) X(Mix_FreeChunk) X(Mix_PlayChannel)       \
    X(Mix_Playing) X(Mix_HaltChannel) X(Mix_LoadMUS) X(Mix_FreeMusic) X(Mix_PlayMusic)             \
    X(Mix_HaltMusic) X(Mix_PlayingMusic) X(Mix_PausedMusic) X(SDL_LoadWAV_RW) X(SDL_FreeWAV)     \
    X(SDL_RWseek) X(SDL_RWclose) X(Mix_HookMusicFinished)
// clang-format on

struct Sdl {
#define KLOPSEL_VELD(f) decltype(&::f) f = nullptr;
    KLOPSEL_SDL_FUNCTIES(KLOPSEL_VELD)
#undef KLOPSEL_VELD
};

// The library's functions, or null when it cannot be loaded: then the program is silent.
const Sdl* laadSdl() {
    static const std::optional<Sdl> sdl = []() -> std::optional<Sdl> {
        // Stays loaded for the rest of the run; QLibrary does not unload it.
        QLibrary bibliotheek(QStringLiteral("SDL2_mixer-2.0"), 0);
        if (!bibliotheek.load()) {
            return std::nullopt;
        }
        Sdl s;
        bool compleet = true;
#define KLOPSEL_LAAD(f)                                                                            \
    s.f = reinterpret_cast<decltype(&::f)>(bibliotheek.resolve(#f));                               \
    compleet = compleet && s.f;
        KLOPSEL_SDL_FUNCTIES(KLOPSEL_LAAD)
#undef KLOPSEL_LAAD
        return compleet ? std::optional<Sdl>(s) : std::nullopt;
    }();
    return sdl ? &*sdl : nullptr;
}

class SdlAudio;
// The output that the mixer's end-of-music call reaches; set while one is open.
std::atomic<SdlAudio*> openUitvoer{nullptr};

// The device is open only while something plays. An open device keeps SDL's
// audio thread waking for every buffer, mixing silence, even when paused;
// closed, no thread runs at all. It opens again at the next sound, which
// costs about as long as one buffer of the device.
class SdlAudio final : public Audio {
public:
    ~SdlAudio() override {
        vergeetMuziek();
        sluit();
        if (sdl_) {
            sdl_->Mix_Quit();
            sdl_->SDL_Quit();
        }
    }

    void Open() override {
        if (geprobeerd_) {
            return;
        }
        geprobeerd_ = true;
        sdl_ = laadSdl();
        if (!sdl_) {
            return;
        }
        // Qt handles the signals; SDL must not swallow SIGTERM and SIGINT.
        sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        soundFont_ = soundFontPad();
        sdl_->Mix_Init(MIX_INIT_MID);
        // Tried once here, so a program without a sound card settles on the
        // silent driver before the first sound; closed again until one plays.
        bruikbaar_ = true;
        bruikbaar_ = open() || openStil();
        sluitAlsStil();
    }

    void SpeelGeluid(const QByteArray& beeld) override {
        Open();
        if (beeld.isEmpty() || !open()) {
            return;
        }
        if (Mix_Chunk* stuk = LaadEffect(beeld)) {
            speelTotHetEinde(stuk);
            sdl_->Mix_FreeChunk(stuk);
        }
        sluitAlsStil();
    }

    void ZetBestand(const QString& pad) override { pad_ = pad; }
    void ZetSpeelAantal(int aantal) override { aantal_ = aantal; }

    int SpeelToestand() override {
        return open_ && sdl_->Mix_PlayingMusic() && !sdl_->Mix_PausedMusic() ? Speelt : Gestopt;
    }

    void Speel() override {
        Open();
        if (!open()) {
            return;
        }
        vergeetMuziek();
        muziek_ = sdl_->Mix_LoadMUS(QFile::encodeName(pad_).constData());
        if (muziek_) {
            sdl_->Mix_PlayMusic(muziek_, aantal_);
        }
        sluitAlsStil();
    }

    void Stop() override {
        vergeetMuziek();
        sluitAlsStil();
    }

private:
    // Played synchronously, as the verdict waits for the sound. A bound keeps
    // a stalled device from freezing the screen.
    void speelTotHetEinde(Mix_Chunk* stuk) {
        const int kanaal = sdl_->Mix_PlayChannel(-1, stuk, 0);
        if (kanaal < 0) {
            return;
        }
        const Uint64 grens = sdl_->SDL_GetTicks64() + EffectDuur(stuk) + 2000;
        while (sdl_->Mix_Playing(kanaal) && sdl_->SDL_GetTicks64() < grens) {
            sdl_->SDL_Delay(5);
        }
        sdl_->Mix_HaltChannel(kanaal);
    }

    // A stopped tune is let go at once: its synthesiser holds the whole
    // SoundFont, and playing again loads the file anew anyway.
    void vergeetMuziek() {
        if (muziek_) {
            sdl_->Mix_HaltMusic();
            sdl_->Mix_FreeMusic(muziek_);
            muziek_ = nullptr;
        }
    }

    // Opens the device when it is closed; false when the program is silent.
    bool open() {
        if (!open_ && bruikbaar_) {
            open_ = probeer();
            if (open_) {
                // Closing the mixer forgets the SoundFont; without one it
                // falls back to whatever font the system names its default.
                if (!soundFont_.isEmpty()) {
                    sdl_->Mix_SetSoundFonts(soundFont_.constData());
                }
                openUitvoer = this;
                sdl_->Mix_HookMusicFinished(&SdlAudio::muziekKlaar);
            }
        }
        return open_;
    }

    bool openStil() {
        sdl_->SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        return open();
    }

    void sluit() {
        if (open_) {
            sdl_->Mix_HookMusicFinished(nullptr);
            openUitvoer = nullptr;
            sdl_->Mix_CloseAudio();
            sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
            open_ = false;
        }
    }

    void sluitAlsStil() {
        if (open_ && !sdl_->Mix_PlayingMusic() && sdl_->Mix_Playing(-1) == 0) {
            vergeetMuziek();
            sluit();
        }
    }

    // Runs on the audio thread when a tune has played its last time; the
    // device is closed on the UI thread, where every other call comes from.
    static void muziekKlaar() {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app,
                [] {
                    if (SdlAudio* a = openUitvoer.load()) {
                        a->sluitAlsStil();
                    }
                },
                Qt::QueuedConnection);
        }
    }

    bool probeer() const {
        if (sdl_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        if (sdl_->Mix_OpenAudio(UitvoerHz, AUDIO_S16SYS, 2, UitvoerBuffer) == 0) {
            return true;
        }
        sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    const Sdl* sdl_ = nullptr;
    bool geprobeerd_ = false;
    // Some driver, a sound card's or the silent one, opened the device.
    bool bruikbaar_ = false;
    bool open_ = false;
    QByteArray soundFont_;
    Mix_Music* muziek_ = nullptr;
    QString pad_;
    // The player's own setting: a tune plays 20 times in a row.
    int aantal_ = 20;
};

bool isWav(const QByteArray& beeld) {
    return beeld.size() >= 12 && beeld.size() <= std::numeric_limits<int>::max() &&
           beeld.startsWith("RIFF") && beeld.mid(8, 4) == "WAVE";
}

// SDL allocates the length a chunk claims before it reads the chunk, so a few
// bytes claiming four gigabytes would cost four gigabytes. Each chunk is cut to
// what the image really holds; the sound then plays as far as its bytes go.
QByteArray kortChunksIn(QByteArray beeld) {
    qsizetype plek = 12;
    while (plek + 8 <= beeld.size()) {
        const auto rest = static_cast<quint32>(beeld.size() - plek - 8);
        quint32 lengte = qFromLittleEndian<quint32>(beeld.constData() + plek + 4);
        if (lengte > rest) {
            lengte = rest;
            qToLittleEndian(lengte, beeld.data() + plek + 4);
        }
        // Chunks start on even offsets: an odd chunk is followed by a pad byte.
        plek += 8 + static_cast<qsizetype>(lengte) + (lengte & 1);
    }
    return beeld;
}

// Play time of the image as SDL reads it, before the mixer converts it: a
// small file with a very low sample rate would otherwise be stretched into
// hours of sound, taking minutes and gigabytes to convert.
double wavSeconden(const Sdl& sdl, SDL_RWops* bron) {
    SDL_AudioSpec vorm{};
    Uint8* data = nullptr;
    Uint32 lengte = 0;
    if (!sdl.SDL_LoadWAV_RW(bron, 0, &vorm, &data, &lengte)) {
        return -1;
    }
    sdl.SDL_FreeWAV(data);
    const double bytesPerSeconde =
        static_cast<double>(vorm.freq) * vorm.channels * (SDL_AUDIO_BITSIZE(vorm.format) / 8);
    return bytesPerSeconde > 0 ? lengte / bytesPerSeconde : -1;
}

std::unique_ptr<Audio>& huidige() {
    static std::unique_ptr<Audio> a = MaakSdlAudio();
    return a;
}

} // namespace

Mix_Chunk* LaadEffect(const QByteArray& ruwBeeld) {
    const Sdl* sdl = laadSdl();
    // Only WAV: the mixer would also decode a tune or a compressed stream whole.
    if (!sdl || !isWav(ruwBeeld)) {
        return nullptr;
    }
    const QByteArray beeld = kortChunksIn(ruwBeeld);
    SDL_RWops* bron = sdl->SDL_RWFromConstMem(beeld.constData(), static_cast<int>(beeld.size()));
    if (!bron) {
        return nullptr;
    }
    // The source stays ours: the mixer does not free it on every failure.
    Mix_Chunk* stuk = nullptr;
    const double seconden = wavSeconden(*sdl, bron);
    if (seconden >= 0 && seconden * 1000 <= MaxEffectMs &&
        sdl->SDL_RWseek(bron, 0, RW_SEEK_SET) == 0) {
        stuk = sdl->Mix_LoadWAV_RW(bron, 0);
    }
    sdl->SDL_RWclose(bron);
    return stuk;
}

int EffectDuur(const Mix_Chunk* stuk) {
    const Sdl* sdl = laadSdl();
    int freq = 0;
    Uint16 formaat = 0;
    int kanalen = 0;
    if (!sdl || !stuk || !sdl->Mix_QuerySpec(&freq, &formaat, &kanalen) || freq <= 0 ||
        kanalen <= 0) {
        return 0;
    }
    const Uint64 bytesPerSeconde =
        static_cast<Uint64>(freq) * static_cast<Uint64>(kanalen) * (SDL_AUDIO_BITSIZE(formaat) / 8);
    return bytesPerSeconde ? static_cast<int>(stuk->alen * 1000ULL / bytesPerSeconde) : 0;
}

std::unique_ptr<Audio> MaakSdlAudio() {
    return std::make_unique<SdlAudio>();
}

Audio& HuidigeAudio() {
    return *huidige();
}
void ZetAudio(std::unique_ptr<Audio> a) {
    huidige() = a ? std::move(a) : MaakSdlAudio();
}
