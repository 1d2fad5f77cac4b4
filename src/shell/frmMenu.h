#pragma once

#include "Besturing.h"
#include "Scherm.h"

#include <memory>

class BeeldReeks;
class LopendeTitel;
class MenuAnimatie;
class frmKlopsel;

// The main menu: explains what a klankgroep is, opens the two exercises, and
// is the screen every other screen returns to. Created once; hiding and
// showing it again keeps its state and does not run its Load.
class frmMenu : public Scherm {
    Q_OBJECT
public:
    frmMenu();
    ~frmMenu() override;

    void Laad() override;
    void cmdOefening1_Click();
    void cmdOefening2_Click();
    void imgInfo_Click();
    void imgSluiten_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void SluitVerzoek() override;

private:
    void maakLabels();
    void openOefening(frmKlopsel* scherm);

    Label* lblInfo_;
    QPushButton* cmdOefening1_;
    std::unique_ptr<BeeldReeks> imgAnimGif_;
    MenuAnimatie* animatie_;
    LopendeTitel* titel_;
};
