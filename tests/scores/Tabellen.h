#pragma once

#include "ScoreTabel.h"

#include <QString>
#include <initializer_list>
#include <ostream>

// Builds a table from its first rows; the rest stay empty.
inline ScoreTabel Tabel(std::initializer_list<ScoreRij> rijen) {
    ScoreTabel t;
    int i = 0;
    for (const ScoreRij& r : rijen) {
        t[i++] = r;
    }
    return t;
}

inline void PrintTo(const ScoreRij& r, std::ostream* os) {
    *os << '(' << '"' << r.Naam.toStdString() << '"' << ", " << r.Score << ", " << r.Soort << ')';
}
