#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: the input as bytes, the input written to a
// file (the readers under test take a path), and a check that turns a broken
// promise into a crash the fuzzer records.
namespace fuzz {

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// One scratch folder for the whole run, removed when the process ends.
inline const QTemporaryDir& Kladmap() {
    static const QTemporaryDir map;
    return map;
}

// Writes the input to `naam` below the scratch folder and returns its path.
inline QString AlsBestand(const QByteArray& inhoud, const QString& naam) {
    const QString pad = Kladmap().filePath(naam);
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        bestand.write(inhoud) != inhoud.size()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(pad));
        std::abort();
    }
    return pad;
}

inline void Eis(bool voldaan, const char* wat) {
    if (!voldaan) {
        std::fprintf(stderr, "fuzz: broken promise: %s\n", wat);
        std::abort();
    }
}

} // namespace fuzz
