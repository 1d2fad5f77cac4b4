/*
 * Checks the fixed-column text ScoreRegel builds for one rank and ScoreRij, and the score text
 * ScoreGetal gives. The expected strings set the layout: the rank and its dot fill three
 * characters, a name shorter than 25 is padded to 25, then two blanks, the score, four blanks and
 * the exercise. A longer name is not cut, so it pushes the later columns right.
 */
#include "ScoreTabel.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

QString blanco(int n) {
    return QString(n, ' ');
}

struct Regel {
    int Rij;
    ScoreRij R;
    QString Verwacht;
};

TEST(ScoreRegel, RangNaamScoreEnOefeningInVasteKolommen) {
    const QString naam25 = "Annemarie van den Heuvel!"; // 25 characters
    const QString naam30 = "Annemarie van den Heuvel-Smits";
    ASSERT_EQ(naam25.size(), 25);
    const Regel gevallen[] = {
        {1, {"vriendje", 120, 1}, "1. vriendje" + blanco(17) + "  120    1"},
        {10, {}, "10." + blanco(25) + "  0    0"},
        {3, {"", 0, 0}, "3. " + blanco(25) + "  0    0"},
        {2, {naam25, 50, 2}, "2. " + naam25 + "  50    2"},
        {4, {naam30, 7, 1}, "4. " + naam30 + "  7    1"},
        {10, {"Anna", 1000, 2}, "10.Anna" + blanco(21) + "  1000    2"},
        {5, {"Bram", 2.5, 1}, "5. Bram" + blanco(21) + "  2.5    1"},
    };
    for (const Regel& g : gevallen) {
        EXPECT_EQ(ScoreRegel(g.Rij, g.R), g.Verwacht) << "rij " << g.Rij;
    }
    // The width is 3 for "1. ", plus 25 for the name column, plus 5 for "  120", plus 5 for "
    // 1", which gives 38.
    EXPECT_EQ(ScoreRegel(1, {"vriendje", 120, 1}).size(), 38);
}

TEST(ScoreGetal, GeheelZonderDecimalenAndersMetPuntOokInEenNederlandseOmgeving) {
    const QLocale oud;
    // The Dutch default locale writes a decimal comma, so the expected "2.5" shows ScoreGetal
    // ignores the default locale. The old default is put back at the end so later tests are not
    // affected.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    const std::pair<double, QString> gevallen[] = {
        {0, "0"},
        {-0.0, "0"},
        {120, "120"},
        {2.5, "2.5"},
        {0.125, "0.125"},
        {1e20, "100000000000000000000"},
        {1234567, "1234567"},
    };
    for (const auto& [getal, tekst] : gevallen) {
        EXPECT_EQ(ScoreGetal(getal), tekst);
    }
    QLocale::setDefault(oud);
}

} // namespace
