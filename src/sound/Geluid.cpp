/*
 * Loads sound images from the Geluid data folder and plays them through the current audio output.
 * LaadGeluid reads a file in 1024-byte blocks and trims spaces at both ends. SpeelEffect passes an
 * image on only when the sound setting is 1.
 */
#include "Geluid.h"

#include "Audio.h"
#include "DataPad.h"

#include <QFile>

namespace {
// Space bytes off both ends of a sound image.
QByteArray knipSpaties(const QByteArray& beeld) {
    qsizetype begin = 0;
    qsizetype eind = beeld.size();
    while (begin < eind && beeld.at(begin) == ' ') {
        ++begin;
    }
    while (eind > begin && beeld.at(eind - 1) == ' ') {
        --eind;
    }
    // For example, a 10-byte image with two leading spaces and one trailing space gives mid(2, 7).
    // An image of only spaces gives an empty one.
    return beeld.mid(begin, eind - begin);
}
} // namespace

QByteArray LaadGeluid(const QString& bestandsnaam) {
    QFile bestand(DataPad("Geluid", bestandsnaam));
    if (!bestand.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray beeld;
    while (!bestand.atEnd()) {
        const QByteArray blok = bestand.read(1024);
        // A read error partway through discards what was read, giving the same empty image as a
        // file that would not open.
        if (blok.isEmpty() && bestand.error() != QFileDevice::NoError) {
            return {};
        }
        if (blok.isEmpty()) {
            break;
        }
        beeld.append(blok);
    }
    return knipSpaties(beeld);
}

void SpeelEffect(int chkGeluid, const QByteArray& beeld) {
    if (chkGeluid == 1) {
        HuidigeAudio().SpeelGeluid(beeld);
    }
}
