#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Setting keys in klopsel.conf without disturbing what an administrator wrote
// there: other keys, their order, comments and blank lines stay as they are.

struct InstellingSleutel {
    QString Groep; // the [section]
    QString Naam;
    QString Waarde;
};

// The value as an INI line carries it: always between double quotes, with a
// backslash before \ and ", so that commas, semicolons, # and spaces in a path
// reach the program unchanged; a line break or other control character is
// written as an escape, so no value can start a line of its own.
QByteArray IniWaarde(const QString& waarde);

// `tekst` with every key of `sleutels` set: the first line of the key in its
// section gets the new value, later lines of the same key go, and a key that is
// missing is added at the start of its section (a section that is missing is
// added at the end).
QByteArray ZetSleutels(const QByteArray& tekst, const QList<InstellingSleutel>& sleutels);
