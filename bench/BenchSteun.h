#pragma once

#include "Audio.h"
#include "Dialogen.h"

#include <QString>
#include <QTemporaryDir>

// What the benchmark and soak programs share: a display-free start, doubles
// that keep modal boxes and the sound card out of the measurement, and a data
// root holding a copy of the delivered data.

// Answers every box at once: OK, or No to a question. Counts the boxes.
class StilleDialogen final : public Dialogen {
public:
    int aantal = 0;
    Antwoord Bericht(const QString&, const QString&, Pictogram, Knoppen knoppen) override {
        ++aantal;
        return knoppen == Knoppen::OK ? Antwoord::OK : Antwoord::Nee;
    }
    QString Invoer(const QString&, const QString&) override { return QStringLiteral("Bench"); }
};

// A sound card that plays nothing and returns at once.
class StilleAudio final : public Audio {
public:
    void Open() override {}
    void SpeelGeluid(const QByteArray&) override {}
    void ZetBestand(const QString&) override {}
    void ZetSpeelAantal(int) override {}
    int SpeelToestand() override { return Gestopt; }
    void Speel() override {}
    void Stop() override {}
};

// A temporary data root with a copy of the delivered Data/, Geluid/ and Beeld/,
// made the program's data root and score file for as long as it lives, so a
// run never touches the source tree or a child's real top ten.
class BenchData {
public:
    BenchData();
    ~BenchData();
    BenchData(const BenchData&) = delete;
    BenchData& operator=(const BenchData&) = delete;

    QString Pad(const QString& map, const QString& naam) const;

private:
    QTemporaryDir dir_;
};

// Run first in main(), before the QApplication exists: offscreen unless a
// platform was chosen.
void ZetOffscreen();
// Run once the QApplication exists: the program's style, the layout of a
// 1920 x 1080 laptop screen, and the doubles. Returns the dialog double.
StilleDialogen& RichtProgrammaIn();

// Resident set size of this process in kB (VmRSS of /proc/self/status), and its peak (VmHWM).
long RssKb();
long PiekKb();
