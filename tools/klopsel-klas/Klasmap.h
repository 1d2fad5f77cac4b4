#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// klopsel-klas: sets up a folder a class shares (the top ten, the results log,
// the teacher's word list) and points every account of the computer at it.

namespace klopselklas {

// The exit codes: done; refused or failed (nothing half done that a second run
// would not finish); a command line that does not say what to do.
constexpr int Klaar = 0;
constexpr int Geweigerd = 1;
constexpr int VerkeerdGebruik = 2;

// The class folder: root's, the class's group, the group may write and every
// new file in it gets the class's group; others may not even look.
constexpr unsigned MapRechten = 02770;
// The score file and the log: the group reads and writes them, others nothing.
constexpr unsigned BestandRechten = 0660;

// A path as the tool prints it: between double quotes, a control character
// written as an escape, so that what is shown is the whole path.
QString Aangehaald(const QString& pad);

// The --help text.
QString Hulp();

// Runs the tool on its arguments (without the program name): the steps done
// go to `uit`, a refusal with its reason to `fout`. Returns the exit code.
int VoerUit(const QStringList& argumenten, QTextStream& uit, QTextStream& fout);

} // namespace klopselklas
