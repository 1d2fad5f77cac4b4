#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// Settings a school may set, in klopsel/klopsel.conf (INI) along the XDG
// configuration folders: $XDG_CONFIG_HOME first, then each folder of
// $XDG_CONFIG_DIRS (/etc/xdg for every user of a computer). Without such a
// file the program behaves as it always did.

// The value of `sleutel` ("Groep/Naam") from the first settings file that sets
// it, so a user's own file overrides the computer's key by key; an invalid
// QVariant when no file sets it.
QVariant Instelling(const QString& sleutel);

// [Scores] Bestand: the score file a class shares, exactly as written (it may
// be empty or relative: the score code decides what it can use). Nothing when
// the setting is absent.
std::optional<QString> ScoreBestandUitInstelling();

// [Woorden] Bestand: the word list a class shares, exactly as written.
// Nothing when the setting is absent or empty.
std::optional<QString> WoordenBestandUitInstelling();

// A switch's value read as on or off: ja, aan, yes, on, true, 1 and nee, uit,
// no, off, false, 0 in any case, with blanks and a comment after "#" or ";"
// left out. Nothing when it is none of these.
std::optional<bool> AanOfUit(const QString& waarde);

// [Resultaten] Bijhouden: whether every marked page goes into the results log.
// On unless a settings file turns it off; a value that is not understood turns
// it off too, with one line on standard error that names the value.
bool ResultatenBijhouden();
