#pragma once

#include "Resultaten.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// Reading the results log. A line that is not a valid record (bad CSV, a field
// that is not a number, a page whose wrong words do not account for its
// missing points, a record cut short) is skipped and counted; header lines and
// blank lines are passed over.

// A log of a few years of a whole school stays far below this; past it only
// this much is read, and the reading says so.
constexpr qint64 MaxLogGrootte = qint64(1) << 30;

// One wrong word of a record, its texts as places in Logboek::Teksten.
struct LogFout {
    qint32 Woord = 0;
    qint32 Antwoord = 0;
    qint32 Oplossing = 0;
};

// One record as the overview keeps it: some forty bytes, so a log of years of
// a whole school fits in memory many times over.
struct LogRecord {
    qint64 Tijd = 0;     // the moment, milliseconds since 1970 UTC
    qint32 Dag = 0;      // the day the child's own clock showed, as a Julian day
    qint32 Verschil = 0; // that clock's offset from UTC in seconds
    qint32 Naam = 0;     // in Logboek::Teksten
    qint32 Pagina = 0;
    qint32 Punten = 0;
    qint32 Maximum = 0;
    qint32 EersteFout = 0; // in Logboek::Fouten
    std::uint8_t AantalFouten = 0;
    std::uint8_t Oefening = 1;
    std::uint8_t Klok = 0; // how the moment was written: see Logboek::Tijdstip
};

// The records of a log in file order. Every text (names, words, answers) is
// kept once, however often it comes back.
struct Logboek {
    std::vector<LogRecord> Records;
    std::vector<LogFout> Fouten;
    QList<QString> Teksten;
    int Overgeslagen = 0;
    // The file was longer than MaxLogGrootte: only its first part was read.
    bool Afgekapt = false;

    QDateTime Tijdstip(const LogRecord& r) const;
    // The record as the program wrote it.
    Resultaat Record(const LogRecord& r) const;
};
Logboek LeesLogboekTekst(QByteArrayView inhoud);

// What reading a log file came to. A log that exists but cannot be read is
// not the same as no log: the teacher must not conclude nobody practised.
enum class LogToestand {
    Gelezen,
    Ontbreekt,    // no file yet, its folder is there
    MapOntbreekt, // the folder itself is gone or out of reach
    Onleesbaar,   // there, but not readable or not a regular file
    Afgebroken,   // the caller stopped the reading
};
struct LogboekLezing {
    LogToestand Toestand = LogToestand::Ontbreekt;
    QString Waarom; // in Dutch, when the log is not read
    Logboek Log;
};
// Reads the log at `pad` block by block, never more than `maximum` bytes, and
// never blocks on a file that is not a regular one (a FIFO, a device). Meant
// for a worker thread: `stoppen`, when set, ends the reading early.
LogboekLezing LeesLogboekBestand(const QString& pad, const std::atomic<bool>* stoppen = nullptr,
                                 qint64 maximum = MaxLogGrootte);

// The same records as whole Resultaat values, for small logs and tests.
struct ResultatenLezing {
    QList<Resultaat> Resultaten;
    int Overgeslagen = 0;
};
ResultatenLezing LeesResultatenTekst(QByteArrayView inhoud);
// Nothing when the file is missing or cannot be read.
std::optional<ResultatenLezing> LeesResultatenBestand(const QString& pad);
