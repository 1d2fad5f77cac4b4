#pragma once

#include "Scherm.h"
#include "ScoreTabel.h"

#include <QListWidget>
#include <QPushButton>

// The top-ten screen: the ten rows of the score file as a fixed-width list.
// It is created on first need, possibly hidden, and discarded by "Sluiten".
class frmScores1 : public Scherm {
    Q_OBJECT
public:
    frmScores1();

    // Empties the list, reads the score file into the screen's own table and
    // lists its ten rows.
    void Laad() override;

    QListWidget* lstScores;
    QPushButton* cmdSluiten;

protected:
    void SluitVerzoek() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void BouwLijst();
    void BouwLabels();
    void cmdSluiten_Click();

    ScoreTabel tabel_;
};

// Empties `lijst` and adds the display lines of rows 1 to 10.
void VulScoreLijst(QListWidget& lijst, const ScoreTabel& tabel);

// The top-ten screen while it exists (hidden or shown), else nullptr.
frmScores1* BestaandScoresScherm();
// The top-ten screen, created hidden and loaded when it does not exist yet.
frmScores1& ScoresScherm();
