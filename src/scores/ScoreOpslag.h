#pragma once

#include "Resultaten.h"
#include "ScoreTabel.h"

#include <QString>

// The score file as the program uses it: one read-rank-write step after every
// marked page, under the lock beside the file, so that copies of the program
// on one computer, or on the computers of a class sharing one file, never
// overwrite each other's rows.

struct ScorePlek {
    QString Pad;
    // A file named by a school's setting: its folder must already be there.
    // Otherwise the folder is the program's own and is made on the first write.
    bool Gedeeld = false;
};

// The score file in use now: a school's setting, else the program's own file.
ScorePlek HuidigeScorePlek();

// Under the lock: reads the file into `tabel`, ranks the total into it, writes
// it back and reads it again. True when the file now holds the ranked total.
// Afterwards `tabel` holds what the file holds, whether the write worked or
// not. When the file cannot be read, locked or written, nothing is written and
// one line on standard error names the file and the reason; a file that cannot
// be read at all leaves `tabel` as it was, the last table read.
// A page's `resultaat`, when given, is appended to the results log beside the
// file under the same lock, unless a school's setting turns the log off.
bool RangschikInBestand(const ScorePlek& plek, ScoreTabel& tabel, const QString& naam, double s,
                        int soort, const Resultaat* resultaat = nullptr);
