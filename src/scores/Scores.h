#pragma once

#include "ScoreTabel.h"

// What an exercise screen runs after every marked page, on its own table:
// LeesScores, RangschikScore, SchrijfScores, LeesScores.

// Reads the score file into the table and lists its ten rows on the top-ten
// screen, creating that screen hidden when it does not exist.
void LeesScores(ScoreTabel& tabel);
// Writes the table's ten records to the score file; false when that failed,
// and the old file is then left as it was.
bool SchrijfScores(const ScoreTabel& tabel);
