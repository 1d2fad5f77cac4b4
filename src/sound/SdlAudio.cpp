#include "Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>

namespace {

// The General MIDI instruments of the tunes; named outright, so another
// SoundFont installed on the system cannot change how they sound.
constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class SdlAudio final : public Audio {
public:
    ~SdlAudio() override {
        if (muziek_) {
            Mix_HaltMusic();
            Mix_FreeMusic(muziek_);
        }
        if (open_) {
            Mix_CloseAudio();
            Mix_Quit();
            SDL_Quit();
        }
    }

    void Open() override {
        if (geprobeerd_) {
            return;
        }
        geprobeerd_ = true;
        // Qt handles the signals; SDL must not swallow SIGTERM and SIGINT.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (QFile::exists(SoundFont)) {
            Mix_SetSoundFonts(SoundFont);
        }
        open_ = probeer() || probeerStil();
    }

    void SpeelGeluid(const QByteArray& beeld) override {
        Open();
        if (!open_ || beeld.isEmpty()) {
            return;
        }
        SDL_RWops* bron = SDL_RWFromConstMem(beeld.constData(), static_cast<int>(beeld.size()));
        Mix_Chunk* stuk = bron ? Mix_LoadWAV_RW(bron, 1) : nullptr;
        if (!stuk) {
            return;
        }
        const int kanaal = Mix_PlayChannel(-1, stuk, 0);
        if (kanaal >= 0) {
            // Played synchronously, as the verdict waits for the sound. A bound
            // keeps a stalled device from freezing the screen.
            const Uint64 grens = SDL_GetTicks64() + duur(stuk) + 2000;
            while (Mix_Playing(kanaal) && SDL_GetTicks64() < grens) {
                SDL_Delay(5);
            }
            Mix_HaltChannel(kanaal);
        }
        Mix_FreeChunk(stuk);
    }

    void ZetBestand(const QString& pad) override { pad_ = pad; }
    void ZetSpeelAantal(int aantal) override { aantal_ = aantal; }

    int SpeelToestand() override {
        return open_ && Mix_PlayingMusic() && !Mix_PausedMusic() ? Speelt : Gestopt;
    }

    void Speel() override {
        Open();
        if (!open_) {
            return;
        }
        Mix_HaltMusic();
        if (muziek_) {
            Mix_FreeMusic(muziek_);
            muziek_ = nullptr;
        }
        muziek_ = Mix_LoadMUS(QFile::encodeName(pad_).constData());
        if (muziek_) {
            Mix_PlayMusic(muziek_, aantal_);
        }
    }

    void Stop() override {
        if (open_) {
            Mix_HaltMusic();
        }
    }

private:
    static bool probeer() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        Mix_Init(MIX_INIT_MID);
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    // Without a sound card the program runs silently on SDL's dummy driver.
    static bool probeerStil() {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        return probeer();
    }

    static Uint64 duur(const Mix_Chunk* stuk) {
        int freq = 0;
        Uint16 formaat = 0;
        int kanalen = 0;
        if (!Mix_QuerySpec(&freq, &formaat, &kanalen) || freq <= 0 || kanalen <= 0) {
            return 0;
        }
        const Uint64 bytesPerSeconde =
            static_cast<Uint64>(freq) * static_cast<Uint64>(kanalen) * (SDL_AUDIO_BITSIZE(formaat) / 8);
        return bytesPerSeconde ? stuk->alen * 1000ULL / bytesPerSeconde : 0;
    }

    bool geprobeerd_ = false;
    bool open_ = false;
    Mix_Music* muziek_ = nullptr;
    QString pad_;
    // The player's own setting: a tune plays 20 times in a row.
    int aantal_ = 20;
};

std::unique_ptr<Audio>& huidige() {
    static std::unique_ptr<Audio> a = MaakSdlAudio();
    return a;
}

} // namespace

std::unique_ptr<Audio> MaakSdlAudio() { return std::make_unique<SdlAudio>(); }

Audio& audio() { return *huidige(); }
void ZetAudio(std::unique_ptr<Audio> a) { huidige() = a ? std::move(a) : MaakSdlAudio(); }
