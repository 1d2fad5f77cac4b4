#pragma once

#include <QByteArray>
#include <QString>

// Writes `inhoud` to `pad`, making its folder first, and gives `pad` back. A
// write that fails fails the test and stops it there: a test that goes on
// with a file it did not write checks nothing.
QString SchrijfBestand(const QString& pad, const QByteArray& inhoud);

// The bytes of the file at `pad`; nothing when it cannot be read.
QByteArray LeesBestand(const QString& pad);
