#pragma once

#include "ScoreTabel.h"

struct Resultaat;

// What an exercise screen runs after every marked page, on its own table:
// LeesScores, RangschikScore, SchrijfScores and LeesScores again, as one step
// under the score file's lock. It ranks the player's total into the file and
// lists what the file then holds on the top-ten screen, creating that screen
// hidden when it does not exist. When the file cannot be read, locked or
// written, the file is left as it was, one line on standard error says why,
// and the list shows what the file holds or, when it cannot be read, the last
// table read; the child sees nothing of it. True when the total was stored.
// The page's `resultaat`, when given, goes into the results log in the same step.
bool BewaarScore(ScoreTabel& tabel, const QString& naam, double s, int soort,
                 const Resultaat* resultaat = nullptr);
