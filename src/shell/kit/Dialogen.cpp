#include "Dialogen.h"

#include "Twips.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>

namespace {

QMessageBox::Icon icoon(Pictogram p) {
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

// Qt caps a message box at a few hundred pixels whatever the screen, so on a
// large screen a short sentence in the scaled font wraps. Each time Qt has
// sized the box (when shown, and at every layout request), it is widened
// until its longest line fits, within the screen.
class BerichtBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        pasBreedteAan();
    }
    bool event(QEvent* e) override {
        const bool uitkomst = QMessageBox::event(e);
        if (e->type() == QEvent::LayoutRequest) {
            pasBreedteAan();
        }
        return uitkomst;
    }

private:
    void pasBreedteAan() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (!isVisible() || !label || !layout() || !s) {
            return;
        }
        // The label lays its text out with fractional advances; a character's
        // width to spare keeps the longest line whole.
        const QFontMetrics maat(label->font());
        int langste = 0;
        for (const QString& regel :
             text().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
            langste = std::max(langste, maat.horizontalAdvance(regel));
        }
        langste += maat.averageCharWidth();
        layout()->activate();
        const int rest = width() - label->width();
        const int ruimte = s->availableGeometry().width() * 9 / 10 - rest;
        label->setMinimumWidth(std::min(langste, ruimte));
        layout()->activate();
        const int breedte = std::max(width(), layout()->totalMinimumSize().width());
        const int hoogte = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(breedte)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(breedte, hoogte);
        // As Qt does after sizing: the request this raised is answered already.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
};

class QtDialogen final : public Dialogen {
public:
    Antwoord Bericht(const QString& titel, const QString& tekst, Pictogram pictogram,
                     Knoppen knoppen) override {
        const auto box =
            MaakBerichtBox(titel, tekst, pictogram, knoppen, QApplication::activeWindow());
        box->exec();
        if (knoppen == Knoppen::OK) {
            return Antwoord::OK;
        }
        return box->buttonRole(box->clickedButton()) == QMessageBox::YesRole ? Antwoord::Ja
                                                                             : Antwoord::Nee;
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
};

std::unique_ptr<Dialogen>& huidige() {
    static std::unique_ptr<Dialogen> d = std::make_unique<QtDialogen>();
    return d;
}

} // namespace

std::unique_ptr<QMessageBox> MaakBerichtBox(const QString& titel, const QString& tekst,
                                            Pictogram pictogram, Knoppen knoppen, QWidget* ouder) {
    auto box = std::make_unique<BerichtBox>(ouder);
    box->setFont(Twips::Letter(QStringLiteral("Arial"), 9.75));
    box->setWindowTitle(titel.isEmpty() ? ProgrammaTitel : titel);
    // Solutions and names come from files and from the child: never markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(tekst);
    box->setIcon(icoon(pictogram));
    // The style's icon pictures stop at a small size; drawn larger, the icon
    // keeps step with the scaled text.
    const int icoonMaat =
        box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
    if (const QPixmap icoon = box->iconPixmap(); !icoon.isNull() && icoon.width() < icoonMaat) {
        box->setIconPixmap(
            icoon.scaled(icoonMaat, icoonMaat, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // The button texts are Dutch whatever the system's language is.
    if (knoppen == Knoppen::JaNee) {
        QPushButton* ja = box->addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        box->addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
        box->setDefaultButton(ja);
    } else {
        box->setDefaultButton(box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    }
    return box;
}

Dialogen& HuidigeDialogen() {
    return *huidige();
}

void ZetDialogen(std::unique_ptr<Dialogen> d) {
    huidige() = d ? std::move(d) : std::make_unique<QtDialogen>();
}

Antwoord MsgBox(const QString& tekst, Pictogram pictogram, const QString& titel, Knoppen knoppen) {
    return HuidigeDialogen().Bericht(titel, tekst, pictogram, knoppen);
}
