#pragma once

#include <QString>
#include <array>

// One row of the top ten. Both numbers are whole in practice; they stay doubles
// because the file format and the screen treat them as plain numbers.
struct ScoreRij {
    QString Naam;
    double Score = 0;
    double Soort = 0; // the exercise: 1 or 2, 0 in an empty row

    friend bool operator==(const ScoreRij&, const ScoreRij&) = default;
};

// Rows 1 to 10, row 1 the best; index 0 holds row 1. Every row starts empty.
using ScoreTabel = std::array<ScoreRij, 10>;

// Ranks a total into the table. A total that does not beat row 10 changes
// nothing; otherwise it goes below every row with the same or a higher score,
// so older rows stay above newer ones with the same score.
void RangschikScore(ScoreTabel& tabel, const QString& naam, double s, int soort);

// A number as the file and the list show it: plain digits, a full stop before
// any decimals, never an exponent, whatever the locale.
QString ScoreGetal(double getal);

// The rank part of a row's line: "1. " to "9. " and "10.", three characters.
QString ScoreRang(int rij);

// The line of row `rij` (1..10) in the top-ten list: rank, name padded to 25
// characters, score and exercise, in columns under a fixed-pitch font.
QString ScoreRegel(int rij, const ScoreRij& r);
