#pragma once

#include "ScoreTabel.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The score file: ten records, one a line, each ended by CR LF. A record is the
// name between double quotes, a comma, the score, a comma and the exercise.

// One record without its line end. Double quotes in the name become single
// quotes and line breaks become blanks, so a name can neither end its quotes
// early nor start a line of its own.
QString ScoreRecord(const ScoreRij& r);
// The whole file: the ten records of the table, in UTF-8.
QByteArray ScoreTekst(const ScoreTabel& tabel);

// Reads up to ten records from file content into rows 1..n and returns n. A
// line that is not a readable record is left out, and so are blank lines; rows
// after n keep what they held.
int LeesScoreTekst(const QByteArray& inhoud, ScoreTabel& tabel);

// Ten records take well under a kilobyte; reading stops far beyond that, so a
// huge or foreign file costs no more than this.
constexpr qint64 MaxScoreBestand = 1 << 20;

// Reads the file at `pad` into the table and returns the number of records
// read; the rows after them are empty, so a file that a teacher emptied or
// removed shows ten empty rows, whatever the table held before. A file that
// does not exist (or whose folder does not) holds no records. One that exists
// but cannot be read, or is not a plain file of its own (a link, a folder, a
// FIFO), gives nothing, leaves the table as it was and says why in `fout`: it
// must not be taken for an empty file. Reading never waits on the file.
std::optional<int> LeesScoreBestand(const QString& pad, ScoreTabel& tabel, QString* fout = nullptr);
// Replaces the file at `pad` in one step; its folder must exist. A failed or
// interrupted write (a full disk included) leaves the old file whole, and
// anything but a plain file in its place is left alone. False when it failed,
// and then `fout` says why, in Dutch.
bool SchrijfScoreBestand(const QString& pad, const ScoreTabel& tabel, QString* fout = nullptr);
