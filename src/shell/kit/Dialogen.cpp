#include "Dialogen.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

class QtDialogen final : public Dialogen {
public:
    Antwoord Bericht(const QString& titel, const QString& tekst, Pictogram pictogram,
                     Knoppen knoppen) override {
        QMessageBox box(icoon(pictogram), titel.isEmpty() ? ProgrammaTitel : titel, tekst,
                        QMessageBox::NoButton, QApplication::activeWindow());
        // The button texts are Dutch whatever the system's language is.
        QPushButton* ja = nullptr;
        if (knoppen == Knoppen::JaNee) {
            ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
            box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
            box.setDefaultButton(ja);
        } else {
            box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        }
        box.exec();
        if (knoppen == Knoppen::OK) {
            return Antwoord::OK;
        }
        return box.clickedButton() == ja ? Antwoord::Ja : Antwoord::Nee;
    }

    QString Invoer(const QString& titel, const QString& prompt) override {
        QInputDialog box(QApplication::activeWindow());
        box.setWindowTitle(titel);
        box.setLabelText(prompt);
        box.setTextValue(QString());
        box.setOkButtonText(QStringLiteral("OK"));
        box.setCancelButtonText(QStringLiteral("Annuleren"));
        return box.exec() == QDialog::Accepted ? box.textValue() : QString();
    }

private:
    static QMessageBox::Icon icoon(Pictogram p) {
        switch (p) {
        case Pictogram::Uitroep:
            return QMessageBox::Warning;
        case Pictogram::Kritiek:
            return QMessageBox::Critical;
        case Pictogram::Informatie:
            break;
        }
        return QMessageBox::Information;
    }
};

std::unique_ptr<Dialogen>& huidige() {
    static std::unique_ptr<Dialogen> d = std::make_unique<QtDialogen>();
    return d;
}

} // namespace

Dialogen& dialogen() { return *huidige(); }

void ZetDialogen(std::unique_ptr<Dialogen> d) {
    huidige() = d ? std::move(d) : std::make_unique<QtDialogen>();
}

Antwoord MsgBox(const QString& tekst, Pictogram pictogram, const QString& titel, Knoppen knoppen) {
    return dialogen().Bericht(titel, tekst, pictogram, knoppen);
}
