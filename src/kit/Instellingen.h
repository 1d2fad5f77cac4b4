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

// The value of `sleutel` as the text written there, commas included (QSettings
// would read a comma as a list). Nothing when no file sets it.
std::optional<QString> InstellingTekst(const QString& sleutel);

// [Woorden] Bestand: the word list a class shares, exactly as written.
// Nothing when the setting is absent or empty.
std::optional<QString> WoordenBestandUitInstelling();

// A switch's value read as on or off: ja, aan, yes, on, true, 1 and nee, uit,
// no, off, false, 0 in any case, with blanks and a comment after "#" or ";"
// left out. Nothing when it is none of these.
std::optional<bool> AanOfUit(const QString& waarde);
