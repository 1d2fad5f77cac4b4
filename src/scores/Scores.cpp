#include "Scores.h"

#include "DataPad.h"
#include "ScoreBestand.h"
#include "frmScores1.h"

void LeesScores(ScoreTabel& tabel) {
    QListWidget& lijst = *ScoresScherm().lstScores;
    lijst.clear();
    LeesScoreBestand(ScorePad(), tabel);
    VulScoreLijst(lijst, tabel);
}

bool SchrijfScores(const ScoreTabel& tabel) {
    return SchrijfScoreBestand(ScorePad(), tabel);
}
