#pragma once

#include "BerichtSoort.h"

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

// Every message box and the name prompt pass through this interface, so that
// tests can answer them without a modal window.
class Dialogen {
public:
    virtual ~Dialogen() = default;
    // Modal message; the title "Klopsel" stands where none is given.
    virtual Antwoord Bericht(const QString& titel, const QString& tekst, Pictogram pictogram,
                             Knoppen knoppen) = 0;
    // Modal input box with an empty field; the typed text, or "" on Cancel.
    virtual QString Invoer(const QString& titel, const QString& prompt) = 0;
};

// The message box behind `Bericht`: its text shown as plain text, character for
// character, its buttons Dutch, its lines as wide as the longest one needs (up
// to the screen's width), its font and icon scaled with the layout.
std::unique_ptr<QMessageBox> MaakBerichtBox(const QString& titel, const QString& tekst,
                                            Pictogram pictogram, Knoppen knoppen,
                                            QWidget* ouder = nullptr);

// The dialogs in use; Qt's own boxes unless a test put its double in.
Dialogen& HuidigeDialogen();
void ZetDialogen(std::unique_ptr<Dialogen> d);

// The program title carried by a box that has none of its own.
inline const QString ProgrammaTitel = QStringLiteral("Klopsel");

// Shorthand for the common case.
Antwoord MsgBox(const QString& tekst, Pictogram pictogram = Pictogram::Informatie,
                const QString& titel = ProgrammaTitel, Knoppen knoppen = Knoppen::OK);
