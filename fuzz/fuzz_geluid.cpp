#include "Audio.h"
#include "DataPad.h"
#include "FuzzSteun.h"
#include "Geluid.h"
#include "SdlEffect.h"

#include <QDir>
#include <SDL_mixer.h>
#include <memory>

// A sound file made of the input: LaadGeluid must give the file's bytes with
// the spaces at both ends taken off, and the sound output must decode or refuse
// that image without harm, never into a sound longer than an effect may last.
namespace {
std::unique_ptr<Audio> uitvoer;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    QDir(fuzz::Kladmap().path()).mkpath(QStringLiteral("Geluid"));
    ZetDataRoot(fuzz::Kladmap().path());
    // The sound must come from the scratch folder, not from a school's own files.
    qputenv("XDG_DATA_HOME", fuzz::Kladmap().filePath("xdg").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", fuzz::Kladmap().filePath("xdg").toLocal8Bit());
    // Opened as the program opens it; the images are then decoded the way the
    // output decodes them, without playing, as that takes as long as the sound.
    uitvoer = MaakSdlAudio();
    uitvoer->Open();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray inhoud = fuzz::Bytes(data, size);
    fuzz::AlsBestand(inhoud, QStringLiteral("Geluid/goed.wav"));
    const QByteArray beeld = LaadGeluid(QStringLiteral("goed.wav"));

    qsizetype begin = 0;
    qsizetype eind = inhoud.size();
    while (begin < eind && inhoud[begin] == ' ') {
        ++begin;
    }
    while (eind > begin && inhoud[eind - 1] == ' ') {
        --eind;
    }
    fuzz::Eis(beeld == inhoud.mid(begin, eind - begin),
              "the image is the file less its end spaces");

    if (Mix_Chunk* stuk = LaadEffect(beeld)) {
        // Converting to the output's rate may round the length up a little.
        fuzz::Eis(EffectDuur(stuk) <= MaxEffectMs + 50, "an effect lasts at most its bound");
        Mix_FreeChunk(stuk);
    }
    return 0;
}
