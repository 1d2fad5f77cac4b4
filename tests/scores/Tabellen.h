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

// A full table: ten rows with the scores 100, 90, ..., 10 of exercise 1, named
// `voorvoegsel` and their row number.
inline ScoreTabel TienRijen(const QString& voorvoegsel) {
    ScoreTabel t;
    for (int i = 0; i < 10; ++i) {
        t[i] = ScoreRij{voorvoegsel + QString::number(i + 1), 100.0 - 10 * i, 1};
    }
    return t;
}

inline void PrintTo(const ScoreRij& r, std::ostream* os) {
    *os << '(' << '"' << r.Naam.toStdString() << '"' << ", " << r.Score << ", " << r.Soort << ')';
}
