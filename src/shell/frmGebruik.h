#pragma once

#include "Besturing.h"
#include "Scherm.h"

// The info screen: who made the program, how to reach the maker, and the
// usage agreement. Its button brings the menu back.
class frmGebruik : public Scherm {
    Q_OBJECT
public:
    frmGebruik();
    void Laad() override;
    void cmdSluit_Click();
    void lblMail_Click();
    void lblURL_Click();

protected:
    void SluitVerzoek() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Label* lblMail_;
    Label* lblURL_;
};
