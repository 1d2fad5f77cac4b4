#pragma once

#include "Besturing.h"
#include "Scherm.h"

#include <QTimer>
#include <functional>

// The closing screen: thanks the child by name and ends the program 3500 ms
// after it was shown. It takes no input.
class frmEinde : public Scherm {
    Q_OBJECT
public:
    frmEinde();
    void Laad() override;
    void Timer1_Timer();

    Plaatje* imgEinde;
    Label* lblNaam;
    QTimer* Timer1;

    // How the program ends: stop the music and leave the event loop. Tests put
    // in their own.
    static std::function<void()> ProgrammaEinde;
    // The farewell: four parts separated by runs of 18, 16 and 10 spaces.
    static const QString Afscheid;
};
