#pragma once

#include "Scherm.h"
#include "ScoreLijst.h"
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
    // Lists the ten rows of another screen's table: an exercise screen shows
    // here what it just read from the score file.
    void ToonTabel(const ScoreTabel& tabel);

protected:
    void SluitVerzoek() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void bouwLijst();
    void bouwLabels();
    // Left edge of a character column of the list, in the screen's coordinates.
    int kopX(int kolom) const;
    void cmdSluiten_Click();

    ScoreTabel tabel_;
    QListWidget* lstScores_;
    QPushButton* cmdSluiten_;
};

// The top-ten screen while it exists (hidden or shown), else nullptr.
frmScores1* BestaandScoresScherm();
// The top-ten screen, created hidden and loaded when it does not exist yet.
frmScores1& ScoresScherm();
