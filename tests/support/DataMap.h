#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A data root of the test's own (Data/, Geluid/, Beeld/) in a temporary folder,
// made the program's data root and score file for as long as it lives.
class DataMap {
public:
    DataMap();
    ~DataMap();

    QString Pad(const QString& map, const QString& naam) const;
    // A failed write fails the test and stops it.
    void Schrijf(const QString& map, const QString& naam, const QByteArray& inhoud) const;
    QByteArray Lees(const QString& map, const QString& naam) const;

    // A copy of the delivered Data/, Geluid/ and Beeld/ (install/ in the source tree).
    void Geleverd() const;
    // A word list of `regels` lines, line n being `woordN|2|woord|N||`.
    void Woordenlijst(int regels = 956) const;
    // A small picture file: JPEG data for a name ending in ".jpg", PNG data for
    // any other (a ".gif" too, which the loader recognises by content).
    void Plaatje(const QString& map, const QString& naam) const;

private:
    QTemporaryDir dir_;
};

// A short mono 16-bit PCM WAV of a sine tone.
QByteArray MaakWav(int milliseconden, int frequentie = 440);
// A Standard MIDI file that plays a few notes on a piano.
QByteArray MaakMidi();
