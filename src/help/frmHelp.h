#pragma once

#include "HelpLogica.h"
#include "Scherm.h"
#include "Tekenvlak.h"

#include <QFont>
#include <QImage>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

class QPainter;
class QFontMetricsF;

// The help screen: the explanation text rises slowly as a block of centred
// lines over a blue-to-black gradient. Each frame is composed on a hidden work
// surface and copied onto the visible one in one block, so nothing flickers.
// "Sluiten" appears once the whole text has passed; the text then starts again.
class frmHelp : public Scherm {
    Q_OBJECT
public:
    frmHelp();

    // Reads the help text, resets the offset, paints the gradient, places the
    // window and starts the timer. Runs at opening and at the end of every pass.
    void Laad() override;
    // One frame: gradient, every line at its height, copy to the screen, rise one pixel.
    void tmrVeld_Timer();
    void cmdEinde_Click();

    QStringList HelpRegels;
    int AantalRegels = 0;
    // Width of each line in the work surface's font, measured once per Load:
    // a tick only places the lines, it never measures them again.
    QList<double> RegelBreedtes;
    // Vertical offset of the text block on the work surface, in pixels.
    int Verschuiving = 0;

    Tekenvlak* picEinde;
    // The hidden work surface, on which each frame is composed.
    QImage picBuffer;
    // The hidden background surface, holding the gradient.
    QImage picBackBuffer;
    QPushButton* cmdEinde;
    QTimer* tmrVeld;

protected:
    void SluitVerzoek() override;

private:
    void TekenVerloop(QImage& vlak);
    void TekenRegels();
    void TekenRegel(QPainter& p, const QFontMetricsF& maat, int i, double y, Help::Kleur kleur);
    void MeetRegels();
    void Herstart();
    void BeginTekenen(QPainter& p);

    double factor_;
    // The part of a pixel the text has risen beyond the whole pixels of Verschuiving.
    double stijgRest_ = 0;
    QFont letter_;
};

// Opens one more help screen beside the current one, not modal.
frmHelp* OpenHelp();
// Closes every open help screen; nothing happens when none is open.
void SluitAlleHelpSchermen();
