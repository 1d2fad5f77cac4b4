#pragma once

#include <QString>
#include <optional>

// Where the top ten and the results log live, and whether the log is kept.

// The top-ten file: beside the data when running in place, in the user's data
// folder for an installed program (the share folder is not writable there).
// A school's setting ([Scores] Bestand in klopsel.conf) names a shared file
// instead, exactly as written there.
QString ScorePad();
// True when ScorePad() is the file a setting named: its folder belongs to the
// school and is never created by the program.
bool ScorePadUitInstelling();
// Tests point the program at a score file of their own; an empty path undoes it.
void ZetScorePad(const QString& pad);

// [Scores] Bestand: the score file a class shares, exactly as written (it may
// be empty or relative: the score code decides what it can use). Nothing when
// the setting is absent.
std::optional<QString> ScoreBestandUitInstelling();

// [Resultaten] Bijhouden: whether every marked page goes into the results log.
// On unless a settings file turns it off; a value that is not understood turns
// it off too, with one line on standard error that names the value.
bool ResultatenBijhouden();
