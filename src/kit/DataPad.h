#pragma once

#include <QString>
#include <QStringList>

// The one place that knows where the program's data lives. The data root holds
// Data/, Geluid/ and Beeld/: the executable's own folder when it holds Data/
// (a build tree or an unpacked folder), otherwise the installed share folder
// beside bin/ (<prefix>/share/klopsel), wherever the prefix was moved to.
QString DataRoot();
// The same choice for an executable in `programmaMap`.
QString DataRootVoor(const QString& programmaMap);
// The folders searched before the data root, first first: the klopsel/ folder
// in $XDG_DATA_HOME (~/.local/share), then in each entry of $XDG_DATA_DIRS;
// an installed program's share/klopsel (beside its bin/klopsel) is left out.
QStringList EigenDataMappen();
// The file <map>/<naam> from the first of EigenDataMappen() that holds it,
// otherwise from the data root, e.g. DataPad("Beeld", "kogels.gif"). A school
// replaces one file (its own word list) and keeps the delivered others.
QString DataPad(const QString& map, const QString& naam);
// Where the exercises look for their word list, first first: the class list
// that klopsel.conf names ([Woorden] Bestand), Data/klopsel.txt in each of
// EigenDataMappen() that holds one, and the delivered list below the data root.
struct WoordLijstPlek {
    enum Bron { Klas, Eigen, Geleverd };
    QString Pad;
    Bron Soort;
};
QList<WoordLijstPlek> WoordLijstPlekken();
// This account's own list, where the teacher's program saves it.
QString EigenWoordLijstPad();
// True when the data root is a folder of the program's own that it may write
// to: the build tree or an unpacked folder it runs from, or a test's folder.
bool DataRootTerPlaatse();

// Tests point the program at a folder of their own.
void ZetDataRoot(const QString& map);
