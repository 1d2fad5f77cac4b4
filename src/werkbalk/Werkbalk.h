#pragma once

#include "Besturing.h"

#include <QObject>
#include <array>

// The toolbar that the menu and both exercise screens carry: music on/off, the
// music choice, and on the exercise screens help, settings and closing. One
// implementation, configured per screen; the screen wires the signals to its
// own steps.
class Werkbalk : public QObject {
    Q_OBJECT
public:
    enum class Soort { Menu, Oefening };

    Werkbalk(QWidget* scherm, Soort soort);

    // Puts the panel, the icons and the frames above every other control.
    void BovenOp();
    // The series length the three options give: 10, 20 or 30.
    int GekozenAantal() const;
    int GeluidWaarde() const { return chkGeluid_ && chkGeluid_->isChecked() ? 1 : 0; }

signals:
    void InfoGevraagd();
    void HelpGevraagd();
    void AantalGekozen(int aantal);
    void InstellenGesloten();
    void SluitenGevraagd();

private:
    void maakMuziekKader(QWidget* scherm, Soort soort);
    void maakInstellingen(QWidget* scherm);
    Plaatje* maakIcoon(QWidget* scherm, const QString& naam, const QString& beeld, int links,
                       const QString& tip);
    void optMuziek_Click(int index);
    void cmdMuziekKeuze_Click();
    void imgMuziek2_Click();
    void imgInstellen_Click();
    void cmdInstellen_Click();
    void zetKeuzeOpen(bool open);

    // The controls sit on the screen itself, named by their control names.
    QFrame* shp1_;
    Plaatje* imgInfo_ = nullptr;
    Plaatje* imgMuziek_;
    Plaatje* imgMuziek2_;
    Plaatje* imgHelp_ = nullptr;
    Plaatje* imgInstellen_ = nullptr;
    Plaatje* imgSluiten_;
    QGroupBox* fraMuziek_;
    std::array<QRadioButton*, 7> optMuziek_{};
    QGroupBox* fraInstellen2_ = nullptr;
    QRadioButton* opt1_ = nullptr;
    QRadioButton* opt2_ = nullptr;
    QRadioButton* opt3_ = nullptr;
    QGroupBox* fraInstellen3_ = nullptr;
    QCheckBox* chkGeluid_ = nullptr;
    bool keuzeOpen_ = false;
};
