#pragma once

#include <QString>

// The one place that knows where the program's data lives. The data root holds
// Data/, Geluid/ and Beeld/: the executable's own folder when it holds Data/
// (a build tree or an unpacked folder), otherwise the installed share folder
// beside bin/ (<prefix>/share/klopsel), wherever the prefix was moved to.
QString DataRoot();
// The same choice for an executable in `programmaMap`.
QString DataRootVoor(const QString& programmaMap);
// <data root>/<map>/<naam>, e.g. DataPad("Beeld", "kogels.gif").
QString DataPad(const QString& map, const QString& naam);
// The top-ten file: beside the data when running in place, in the user's data
// folder for an installed program (the share folder is not writable there).
// A school's setting ([Scores] Bestand in klopsel.conf) names a shared file
// instead, exactly as written there.
QString ScorePad();
// True when ScorePad() is the file a setting named: its folder belongs to the
// school and is never created by the program.
bool ScorePadUitInstelling();

// Tests point the program at a folder of their own.
void ZetDataRoot(const QString& map);
void ZetScorePad(const QString& pad);
