#pragma once

#include "Besturing.h"
#include "Scherm.h"
#include "Werkbalk.h"

#include <QTimer>

#include <memory>

class BeeldReeks;
class MenuAnimatie;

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

    Label* lblInfo;
    QPushButton* cmdOefening1;
    QPushButton* cmdOefening2;
    Werkbalk* werkbalk;
    Plaatje* imgAnimGif0;
    QLineEdit* txtAnimGif;
    std::unique_ptr<BeeldReeks> imgAnimGif;
    MenuAnimatie* animatie;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void SluitVerzoek() override;

private:
    void maakLabels();
    void openOefening(class frmKlopsel* scherm);

    class LopendeTitel* titel_;
};
