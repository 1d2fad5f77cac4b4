#include "Muziek.h"

#include "Audio.h"
#include "DataPad.h"

#include <QLineEdit>
#include <QPointer>

namespace {
QPointer<frmMuziek> g_host;

QString TunePad(int nummer) {
    return DataPad("Geluid", TuneBestand(nummer));
}
} // namespace

frmMuziek::frmMuziek() {
    setObjectName("frmMuziek");
    setWindowTitle("MUZIEK");
    txtMuziek_ = new QLineEdit("7", this);
    txtMuziek_->setObjectName("txtMuziek");
    g_host = this;
}

frmMuziek::~frmMuziek() {
    // Unload: the music stops with the host.
    if (audio().SpeelToestand() == Audio::Speelt) {
        audio().Stop();
    }
}

void frmMuziek::Laad() {
    StartMuziek();
    MuziekAanUit();
    MuziekAanUit();
}

QString frmMuziek::MuziekNr() const {
    return txtMuziek_->text();
}

void frmMuziek::ZetMuziekNr(const QString& nummer) {
    txtMuziek_->setText(nummer);
}

frmMuziek* MuziekHost() {
    return g_host;
}

QString TuneBestand(int nummer) {
    static const char* const bestanden[] = {"wilucome.mid",  "ballet.mid", "highreel.mid",
                                            "furelise2.mid", "duits.mid",  "singingrain.mid",
                                            "pipeswed.mid",  "cooleys.mid"};
    if (nummer < 1 || nummer > 8) {
        return {};
    }
    return QString::fromLatin1(bestanden[nummer - 1]);
}

void StartMuziek() {
    audio().ZetBestand(TunePad(8));
    audio().Speel();
}

void MuziekAanUit() {
    if (audio().SpeelToestand() == Audio::Speelt) {
        audio().Stop();
        return;
    }
    if (audio().SpeelToestand() == Audio::Gestopt) {
        audio().Speel();
    }
}

void SpeelKeuze() {
    audio().Stop();
    const int nummer = g_host ? g_host->MuziekNr().toInt() : 7;
    audio().ZetBestand(TunePad(nummer));
    audio().ZetSpeelAantal(20);
    audio().Speel();
}
