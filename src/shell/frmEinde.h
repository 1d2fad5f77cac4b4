#pragma once

#include "Besturing.h"
#include "Scherm.h"

class QTextDocument;

// The player's name, centred, in a box that follows it. A name a little too
// long for its room shrinks a little; a longer one breaks between words, or
// anywhere in a name without spaces, and shrinks until it fits. It is drawn as typed, right to left
// where the name's script runs that way.
class NaamLabel final : public Label {
    Q_OBJECT
public:
    NaamLabel(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats,
              const LabelStijl& stijl);
    // Lays the caption out within `ruimte`, at the design size where it fits,
    // else smaller, never below `kleinstePixels`, and sizes the label to it.
    void PasIn(QSize ruimte, int kleinstePixels);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void vulDocument(QTextDocument& doc, int pixels, int breedte) const;
    int ontwerpPixels_;
};

// The closing screen: thanks the child by name and ends the program 3500 ms
// after it was shown. It takes no input.
class frmEinde : public Scherm {
    Q_OBJECT
public:
    frmEinde();
    void Laad() override;
    void Timer1_Timer();

private:
    Plaatje* imgEinde_;
    NaamLabel* lblNaam_;
    Label* label1_;
};
