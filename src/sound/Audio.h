#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

// The sound output: sound effects played to their end, and the background
// music player with the five operations the music procedures use.
class Audio {
public:
    enum Toestand { Gestopt = 0, Speelt = 2 };

    virtual ~Audio() = default;
    // Opens the output once; without a device the program stays silent.
    virtual void Open() = 0;
    // Plays a WAV image held in memory and returns when it has ended.
    virtual void SpeelGeluid(const QByteArray& beeld) = 0;

    virtual void ZetBestand(const QString& pad) = 0;
    virtual void ZetSpeelAantal(int aantal) = 0;
    // 0 stopped, 2 playing; anything else is neither.
    virtual int SpeelToestand() = 0;
    virtual void Speel() = 0;
    virtual void Stop() = 0;
};

// The output in use: SDL2_mixer unless a test put in its own.
Audio& HuidigeAudio();
void ZetAudio(std::unique_ptr<Audio> a);
std::unique_ptr<Audio> MaakSdlAudio();
