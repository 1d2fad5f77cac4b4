#pragma once

#include "Besturing.h"
#include "Scherm.h"

#include <QTimer>

// The splash window the program starts with. Three seconds after it is shown
// its timer runs the start-up sequence once: music, menu, the player's name.
class frmIntro : public Scherm {
    Q_OBJECT
public:
    frmIntro();
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QTimer* timer1_;
    bool gestart_ = false;
};
