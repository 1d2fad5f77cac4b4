#pragma once

#include <QByteArray>
#include <QString>

// Reads the named WAV file of the Geluid folder whole into a sound image, with
// the space bytes (32) at its start and end taken off. An unreadable file gives
// the empty image and no message.
QByteArray LaadGeluid(const QString& bestandsnaam);

// Plays a sound image to its end when the sound setting is on (Value 1).
void SpeelEffect(int chkGeluid, const QByteArray& beeld);
