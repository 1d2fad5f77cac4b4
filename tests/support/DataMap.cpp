/*
 * Builds a private data root in a temporary folder and points the program's data root and score
 * file at it until the object is destroyed. It also makes the files tests put there: copies of the
 * delivered data, word lists, small pictures, and generated WAV and MIDI images. Every file path
 * goes through Pad, and every write goes through SchrijfBestand, so a failed write stops the test.
 */
#include "DataMap.h"

#include "Bestanden.h"
#include "DataPad.h"
#include "ScorePad.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

DataMap::DataMap() {
    for (const char* map : {"Data", "Geluid", "Beeld"}) {
        QDir(dir_.path()).mkpath(map);
    }
    // The menu's animation, so screens open without a "not found" message.
    QFile::copy(QStringLiteral(KLOPSEL_SOURCE_DIR "/install/Beeld/kogels.gif"),
                Pad("Beeld", "kogels.gif"));
    // The data root and score path are set only after the folders and the menu animation exist.
    ZetDataRoot(dir_.path());
    ZetScorePad(Pad("Data", "scores1.dat"));
}

DataMap::~DataMap() {
    // Clearing both paths keeps later code from using a folder that is deleted once dir_ is
    // destroyed.
    ZetDataRoot(QString());
    ZetScorePad(QString());
}

QString DataMap::Pad(const QString& map, const QString& naam) const {
    return QDir(dir_.path()).filePath(map + "/" + naam);
}

void DataMap::Schrijf(const QString& map, const QString& naam, const QByteArray& inhoud) const {
    SchrijfBestand(Pad(map, naam), inhoud);
}

QByteArray DataMap::Lees(const QString& map, const QString& naam) const {
    return LeesBestand(Pad(map, naam));
}

void DataMap::Geleverd() const {
    for (const char* map : {"Data", "Geluid", "Beeld"}) {
        QDirIterator it(QStringLiteral(KLOPSEL_SOURCE_DIR "/install/") + map, QDir::Files);
        while (it.hasNext()) {
            it.next();
            const QString doel = Pad(map, it.fileName());
            // QFile::copy does not overwrite an existing file, and the constructor has already
            // copied kogels.gif. Removing the target first keeps that copy from failing.
            QFile::remove(doel);
            if (!QFile::copy(it.filePath(), doel)) {
                throw std::runtime_error("cannot copy " + it.filePath().toStdString());
            }
        }
    }
}

void DataMap::Woordenlijst(int regels) const {
    QByteArray inhoud;
    for (int n = 1; n <= regels; ++n) {
        const QByteArray nr = QByteArray::number(n);
        // For example, regels = 2 gives "woord1|2|woord|1||" and "woord2|2|woord|2||", each ending
        // in CRLF.
        inhoud += "woord" + nr + "|2|woord|" + nr + "||\r\n";
    }
    Schrijf("Data", "klopsel.txt", inhoud);
}

void DataMap::Plaatje(const QString& map, const QString& naam) const {
    QImage beeld(8, 6, QImage::Format_RGB32);
    beeld.fill(Qt::darkGreen);
    QByteArray inhoud;
    QBuffer buffer(&inhoud);
    buffer.open(QIODevice::WriteOnly);
    // A failed save is reported, but the test goes on and writes whatever bytes the buffer holds.
    EXPECT_TRUE(beeld.save(&buffer, naam.endsWith(".jpg") ? "JPG" : "PNG")) << naam.toStdString();
    Schrijf(map, naam, inhoud);
}

namespace {
void zet32(QByteArray& b, quint32 v) {
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}
void zet16(QByteArray& b, quint16 v) {
    char d[2];
    qToLittleEndian(v, d);
    b.append(d, 2);
}
} // namespace

QByteArray MaakWav(int milliseconden, int frequentie) {
    const int rate = 22050;
    // For example, 300 ms gives 22050 * 300 / 1000 = 6615 samples of 2 bytes, which is 13230 data
    // bytes.
    const int monsters = rate * milliseconden / 1000;
    QByteArray data;
    for (int i = 0; i < monsters; ++i) {
        const double t = static_cast<double>(i) / rate;
        zet16(data, static_cast<quint16>(
                        static_cast<qint16>(12000 * std::sin(2 * M_PI * frequentie * t))));
    }
    QByteArray wav = "RIFF";
    // The size counts everything after this field: "WAVE", the 8-byte fmt header, its 16 bytes,
    // and the 8-byte data header add up to 36. For 300 ms that gives 36 + 13230 = 13266.
    zet32(wav, 36 + data.size());
    wav += "WAVEfmt ";
    zet32(wav, 16);
    zet16(wav, 1);
    zet16(wav, 1);
    zet32(wav, rate);
    // The byte rate and block align follow from one channel of 2-byte samples.
    zet32(wav, rate * 2);
    zet16(wav, 2);
    zet16(wav, 16);
    wav += "data";
    zet32(wav, data.size());
    return wav + data;
}

QByteArray MaakMidi() {
    QByteArray spoor;
    // Piano, then four quarter notes at 480 ticks per quarter.
    spoor += QByteArray::fromHex("00C000");
    for (const char noot : {60, 64, 67, 72}) {
        spoor += QByteArray::fromHex("00") + QByteArray("\x90", 1) + noot + QByteArray("\x64", 1);
        spoor += QByteArray::fromHex("8360") + QByteArray("\x80", 1) + noot + QByteArray("\x40", 1);
    }
    spoor += QByteArray::fromHex("00FF2F00");
    QByteArray midi = QByteArray::fromHex("4D546864000000060000000101E0");
    midi += "MTrk";
    const quint32 lengte = static_cast<quint32>(spoor.size());
    // The track length is written big-endian, most significant byte first.
    midi += QByteArray(1, char(lengte >> 24)) + char((lengte >> 16) & 0xFF) +
            char((lengte >> 8) & 0xFF) + char(lengte & 0xFF);
    return midi + spoor;
}
