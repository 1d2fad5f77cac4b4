/*
 * Keeps the music host and the free functions that drive background music through HuidigeAudio.
 * The host registers itself in a QPointer when built, so MuziekHost and SpeelKeuze see null once
 * it is destroyed. Its destructor stops a playing tune. StartMuziek plays tune 8, MuziekAanUit
 * toggles between stopped and playing, and SpeelKeuze plays the number held in the host's field.
 */
#include "Muziek.h"

#include "Audio.h"
#include "DataPad.h"

#include <QLineEdit>
#include <QPointer>

namespace {
QPointer<frmMuziek> deHost;

QString muziekPad(int nummer) {
    return DataPad("Geluid", MuziekBestand(nummer));
}
} // namespace

frmMuziek::frmMuziek() {
    setObjectName("frmMuziek");
    setWindowTitle("MUZIEK");
    // The field starts at "7", the same tune SpeelKeuze falls back to when there is no host.
    txtMuziek_ = new QLineEdit("7", this);
    txtMuziek_->setObjectName("txtMuziek");
    deHost = this;
}

frmMuziek::~frmMuziek() {
    // Unload: the music stops with the host.
    if (HuidigeAudio().SpeelToestand() == Audio::Speelt) {
        HuidigeAudio().Stop();
    }
}

void frmMuziek::Laad() {
    StartMuziek();
    // When the start-up tune is playing, the first call stops it and the second plays it again
    // from the same file.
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
    return deHost;
}

QString MuziekBestand(int nummer) {
    static const char* const bestanden[] = {"wilucome.mid",  "ballet.mid", "highreel.mid",
                                            "furelise2.mid", "duits.mid",  "singingrain.mid",
                                            "pipeswed.mid",  "cooleys.mid"};
    // A field that holds no number gives toInt 0, which lands here and yields the empty name.
    if (nummer < 1 || nummer > 8) {
        return {};
    }
    return QString::fromLatin1(bestanden[nummer - 1]);
}

void StartMuziek() {
    HuidigeAudio().ZetBestand(muziekPad(8));
    HuidigeAudio().Speel();
}

void MuziekAanUit() {
    if (HuidigeAudio().SpeelToestand() == Audio::Speelt) {
        HuidigeAudio().Stop();
        return;
    }
    // A state that is neither 0 nor 2 leaves the player alone.
    if (HuidigeAudio().SpeelToestand() == Audio::Gestopt) {
        HuidigeAudio().Speel();
    }
}

void SpeelKeuze() {
    HuidigeAudio().Stop();
    const int nummer = deHost ? deHost->MuziekNr().toInt() : 7;
    HuidigeAudio().ZetBestand(muziekPad(nummer));
    // Twenty plays in a row, the same count as the player's own setting.
    HuidigeAudio().ZetSpeelAantal(20);
    HuidigeAudio().Speel();
}
