#pragma once

#include "Scherm.h"
#include "TekstBlok.h"

#include <QImage>
#include <QStringList>
#include <optional>

class QPushButton;
class QTimer;
class Tekenvlak;

// The help screen: the explanation text rises slowly as a block of centred
// lines over a blue-to-black gradient. Each frame is composed on a hidden work
// surface and copied onto the visible one in one block, so nothing flickers.
// "Sluiten" appears once the whole text has passed; the text then starts again.
class frmHelp : public Scherm {
    Q_OBJECT
public:
    // `werkHoek`: the corner of the work area it is placed from (Scherm::WerkHoek);
    // without one, that of the screen it opens on.
    explicit frmHelp(std::optional<QPoint> werkHoek = std::nullopt);

    // Reads the help text, resets the offset, paints the gradient, places the
    // window and starts the timer. Runs at opening and at the end of every pass.
    void Laad() override;
    // One frame: gradient, every line at its height, copy to the screen, rise one pixel.
    void tmrVeld_Timer();
    void cmdEinde_Click();

    const QStringList& HelpRegels() const { return tekst_.Regels(); }
    int AantalRegels() const { return tekst_.Aantal(); }
    // Vertical offset of the text block on the work surface, in pixels.
    int Verschuiving() const { return verschuiving_; }

protected:
    void SluitVerzoek() override;

private:
    void TekenVerloop(QImage& vlak);
    void herstart();

    const double factor_;
    std::optional<QPoint> werkHoek_;
    Help::TekstBlok tekst_;
    int verschuiving_ = 0;
    // The part of a pixel the text has risen beyond the whole pixels of verschuiving_.
    double stijgRest_ = 0;

    Tekenvlak* picEinde_;
    // The hidden work surface, on which each frame is composed.
    QImage picBuffer_;
    // The hidden background surface, holding the gradient.
    QImage picBackBuffer_;
    QPushButton* cmdEinde_;
    QTimer* tmrVeld_;
};

// Opens one more help screen beside `vanaf`, the screen whose help button was
// pressed, not modal.
frmHelp* OpenHelp(const Scherm* vanaf = nullptr);
// Closes every open help screen; nothing happens when none is open.
void SluitAlleHelpSchermen();
