/*
 * Checks how RangschikScore ranks a new total into a ten-row table. A new total goes below every
 * row whose score is equal or higher, and the last row falls out. A total that does not beat row
 * ten leaves the table as it was, as does an infinite or NaN total, or zero in an empty table.
 * Each parameterised case is compared with a table built by hand or by volMet.
 */
#include "Gevallen.h"
#include "ScoreTabel.h"
#include "Tabellen.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Rows with the scores 100, 90, ..., 10, named after their row.
ScoreTabel vol() {
    return TienRijen("rij");
}

struct Geval : GenoemdGeval {
    ScoreTabel Voor;
    double S;
    int Soort;
    ScoreTabel Na;
};

class RangschikGeval : public ::testing::TestWithParam<Geval> {};

TEST_P(RangschikGeval, PlaatstDeTotaal) {
    ScoreTabel t = GetParam().Voor;
    RangschikScore(t, "Anna", GetParam().S, GetParam().Soort);
    EXPECT_EQ(t, GetParam().Na);
}

ScoreTabel volMet(int rij, double s, int soort) {
    ScoreTabel t = vol();
    // Shifts rows rij to nine (counted from one) down by one and drops row ten. For example,
    // volMet(4, 80, 2) moves rows 4–9 to 5–10, drops the row scoring 10, and puts Anna at row 4,
    // below the equal 80 of row 3.
    for (int i = 9; i > rij - 1; --i) {
        t[i] = t[i - 1];
    }
    t[rij - 1] = ScoreRij{"Anna", s, static_cast<double>(soort)};
    return t;
}

const double Oneindig = std::numeric_limits<double>::infinity();
const double GeenGetal = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Tabel, RangschikGeval,
    ::testing::Values(
        Geval{"gelijk aan rij 10", vol(), 10, 1, vol()},
        Geval{"lager dan rij 10", vol(), 5, 2, vol()},
        Geval{"gelijk aan rij 3, hoger dan rij 4", vol(), 80, 2, volMet(4, 80, 2)},
        Geval{"net boven rij 10", vol(), 11, 1, volMet(10, 11, 1)},
        Geval{"boven rij 1", vol(), 250, 2, volMet(1, 250, 2)},
        Geval{"lege tabel, eerste positieve totaal", ScoreTabel{}, 4, 2, Tabel({{"Anna", 4, 2}})},
        Geval{"nul in lege tabel", ScoreTabel{}, 0, 1, ScoreTabel{}},
        Geval{"oneindig", vol(), Oneindig, 1, vol()},
        Geval{"geen getal", vol(), GeenGetal, 1, vol()},
        Geval{"oefening 2 tussen oefening 1", Tabel({{"Bram", 40, 1}, {"Cor", 20, 1}}), 30, 2,
              Tabel({{"Bram", 40, 1}, {"Anna", 30, 2}, {"Cor", 20, 1}})}),
    GevalNaam);

TEST(RangschikScore, EenReeksStijgendeTotalenVultDeTabelMetDezelfdeNaam) {
    ScoreTabel t;
    for (int pagina = 1; pagina <= 10; ++pagina) {
        RangschikScore(t, "vriendje", 20.0 * pagina, 1);
    }
    for (int i = 0; i < 10; ++i) {
        // Each total beats all earlier ones and so goes to the top; row i+1 holds page 10-i's
        // total: 200, 180, …, 20.
        EXPECT_EQ(t[i], (ScoreRij{"vriendje", 200.0 - 20 * i, 1})) << "rij " << i + 1;
    }
}

TEST(RangschikScore, GelijkeTotalenKomenOnderElkaarDeNieuweOnder) {
    ScoreTabel t;
    RangschikScore(t, "Anna", 20, 1);
    RangschikScore(t, "Anna", 20, 1); // a page that earned nothing ranks the same total again
    RangschikScore(t, "Bram", 20, 2);
    EXPECT_EQ(t, Tabel({{"Anna", 20, 1}, {"Anna", 20, 1}, {"Bram", 20, 2}}));
}

TEST(RangschikScore, EenVolleTabelMetGelijkeScoresLaatGeenGelijkeTotaalToe) {
    ScoreTabel t;
    t.fill(ScoreRij{"Anna", 30, 1});
    const ScoreTabel voor = t;
    // Equal to row ten is not enough to get in, even when all ten rows are equal.
    RangschikScore(t, "Bram", 30, 1);
    EXPECT_EQ(t, voor);
    RangschikScore(t, "Bram", 31, 1);
    // 31 takes row one and pushes out one of the ten equal rows, so row ten still holds 30.
    EXPECT_EQ(t[0], (ScoreRij{"Bram", 31, 1}));
    EXPECT_EQ(t[9], (ScoreRij{"Anna", 30, 1}));
}

} // namespace
