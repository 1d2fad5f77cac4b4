#include "Scores.h"

#include "ScoreOpslag.h"
#include "frmScores1.h"

bool BewaarScore(ScoreTabel& tabel, const QString& naam, double s, int soort,
                 const Resultaat* resultaat) {
    // The top-ten screen exists from the first marked page on, hidden, so its
    // list follows every page.
    frmScores1& scherm = ScoresScherm();
    const bool bewaard = RangschikInBestand(HuidigeScorePlek(), tabel, naam, s, soort, resultaat);
    scherm.ToonTabel(tabel);
    return bewaard;
}
