#pragma once

#include <QString>
#include <memory>

// Every message box and the name prompt pass through this interface, so that
// tests can answer them without a modal window.
enum class Pictogram { Informatie, Uitroep, Kritiek };
enum class Knoppen { OK, JaNee };
enum class Antwoord { OK, Ja, Nee };

class Dialogen {
public:
    virtual ~Dialogen() = default;
    // Modal message; the title "Klopsel" stands where none is given.
    virtual Antwoord Bericht(const QString& titel, const QString& tekst, Pictogram pictogram,
                             Knoppen knoppen) = 0;
    // Modal input box with an empty field; the typed text, or "" on Cancel.
    virtual QString Invoer(const QString& titel, const QString& prompt) = 0;
};

// The dialogs in use; Qt's own boxes unless a test put its double in.
Dialogen& dialogen();
void ZetDialogen(std::unique_ptr<Dialogen> d);

// The program title carried by a box that has none of its own.
inline const QString ProgrammaTitel = QStringLiteral("Klopsel");

// Shorthand for the common case.
Antwoord MsgBox(const QString& tekst, Pictogram pictogram = Pictogram::Informatie,
                const QString& titel = ProgrammaTitel, Knoppen knoppen = Knoppen::OK);
