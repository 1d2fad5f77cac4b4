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

// One line of the file read as a record, or nothing when it cannot be read.
std::optional<ScoreRij> LeesRecord(const QString& regel);
// Reads up to ten records from file content into rows 1..n and returns n. A
// record that cannot be read empties its row; blank lines are skipped; rows
// after n keep what they held.
int LeesScoreTekst(const QByteArray& inhoud, ScoreTabel& tabel);

// Reads the file at `pad` into the table; a missing file or folder reads as no
// records at all. Returns the number of records read.
int LeesScoreBestand(const QString& pad, ScoreTabel& tabel);
// Replaces the file at `pad` in one step, creating its folder when missing: a
// failed or interrupted write leaves the old file whole. False when it failed.
bool SchrijfScoreBestand(const QString& pad, const ScoreTabel& tabel);
