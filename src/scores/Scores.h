#pragma once

#include "ScoreTabel.h"

struct Resultaat;

// What an exercise screen runs after every marked page, on its own table:
// ScoreStap (ScoreOpslag.h), which reads the score file, ranks the player's
// total in with RangschikScore, writes the file and reads it again, as one
// step under the file's lock, with the page's record for the results log. The
// table it gives is listed on the top-ten screen, which is created hidden when
// it does not exist.
//
// The step runs off the window's thread; meanwhile the window goes on drawing
// and its timers run, and the child's clicks wait until the step is done, as
// while a message box is open. A step that takes longer than a lock's wait and
// a moment is left to finish on its own: the list follows when it does, and
// this returns false at once. A page that cannot reach the files waits in the
// child's own data folder and is delivered with a later page (ScoreStap); the
// child sees nothing of it. True when the total is in the file.
bool BewaarScore(ScoreTabel& tabel, const QString& naam, double s, int soort,
                 const Resultaat* resultaat = nullptr);

// Delivers, off the window's thread, the pages that wait from an earlier run.
void LeverWachtendePaginasAf();
