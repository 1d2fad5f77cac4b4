#include "ScoreTabel.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

void RangschikScore(ScoreTabel& tabel, const QString& naam, double s, int soort) {
    // A total that is not a finite number could never be written and read back.
    if (!std::isfinite(s) || !(s > tabel.back().Score)) {
        return;
    }
    const auto plek =
        std::find_if(tabel.begin(), tabel.end(), [s](const ScoreRij& r) { return r.Score < s; });
    std::move_backward(plek, tabel.end() - 1, tabel.end());
    *plek = ScoreRij{naam, s, static_cast<double>(soort)};
}

QString ScoreGetal(double getal) {
    // Adding 0.0 turns -0 into 0, so an odd zero never shows a minus sign.
    return QString::number(getal + 0.0, 'f', QLocale::FloatingPointShortest);
}

QString ScoreRang(int rij) {
    return QString::number(rij) + (rij < 10 ? QStringLiteral(". ") : QStringLiteral("."));
}

QString ScoreRegel(int rij, const ScoreRij& r) {
    constexpr qsizetype naamBreedte = 25;
    const QString rang = ScoreRang(rij);
    const QString vulling(std::max<qsizetype>(0, naamBreedte - r.Naam.size()), QLatin1Char(' '));
    return rang + r.Naam + vulling + QStringLiteral("  ") + ScoreGetal(r.Score) +
           QStringLiteral("    ") + ScoreGetal(r.Soort);
}
