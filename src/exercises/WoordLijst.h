#pragma once

#include <QString>
#include <QStringList>

// The word list: one line per word, `Woord|AantalKlankgroepen|Klankgroep1|..|Klankgroep4`.
// Only its first 956 lines take part.
constexpr int AantalWoorden = 956;

enum class LeesFout { Geen, BestandOntbreekt, TeWeinigRegels };

struct GelezenRegel {
    LeesFout Fout = LeesFout::Geen;
    QStringList Velden;
};

// Cuts a line at every "|": no quoting, no trimming, empty fields count.
QStringList SnijRegel(const QString& regel);

// Reads line n (from 1) of the file at `pad`, after skipping n - 1 lines, and
// cuts it into fields. Nothing is cached: every call opens and closes the file.
GelezenRegel LeesWoordRegel(const QString& pad, int n);

// The word list's path below the data root.
QString WoordPad();

// Draws a line number 1..956, each equally likely.
int TrekRegelnummer();
