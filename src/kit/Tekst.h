#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files (word list, help text, score file) are read as UTF-8; a line that
// is not valid UTF-8 is taken as Windows-1252, the code page older files use.
QString DecodeerRegel(const QByteArray& regel);

// The line of `inhoud` that starts at `begin`, without its line end (CR LF or
// LF); `begin` moves on to the start of the next line.
QByteArray KnipRegel(const QByteArray& inhoud, qsizetype& begin);

// Splits raw file content into decoded lines. Line ends may be CR LF or LF; a
// last line without a line end counts, an empty remainder after the last line
// end does not. At most `maximum` lines are returned when it is not negative.
QStringList DecodeerRegels(const QByteArray& inhoud, qsizetype maximum = -1);

// Rotates a scrolling title one character to the left.
QString DraaiTitel(const QString& titel);
