#include "Dialogen.h"

#include "Scherm.h"
#include "Twips.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace {

// A box stands in the middle of the work area of the screen it belongs to, as
// far as the screen allows: on a wide screen that area is centred, and the box
// covers the same part of it at every size.
void centreer(QWidget* box) {
    const QWidget* ouder = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    const QScreen* s = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
    if (!s) {
        return;
    }
    const QRect beschikbaar = s->availableGeometry();
    const auto* scherm = qobject_cast<const Scherm*>(ouder);
    const QRect gebied = scherm ? scherm->WerkGebied() : Twips::WerkGebied(beschikbaar);
    QRect r(QPoint(), box->frameGeometry().size());
    r.moveCenter(gebied.center());
    r.moveLeft(std::clamp(r.left(), beschikbaar.left(),
                          std::max(beschikbaar.left(), beschikbaar.right() + 1 - r.width())));
    r.moveTop(std::clamp(r.top(), beschikbaar.top(),
                         std::max(beschikbaar.top(), beschikbaar.bottom() + 1 - r.height())));
    box->move(r.topLeft());
}

// The three message icons, drawn at the size they are shown, so they stay
// sharp at every layout factor: a blue disc with an "i", a yellow triangle
// with an "!", a red disc with a cross.
QPixmap tekenPictogram(Pictogram pictogram, int maat) {
    QPixmap beeld(maat, maat);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(maat / 32.0, maat / 32.0);
    p.setPen(Qt::NoPen);
    switch (pictogram) {
    case Pictogram::Informatie:
        p.setBrush(QColor(0x1E, 0x64, 0xC8));
        p.drawEllipse(QRectF(1, 1, 30, 30));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(14, 6.5, 4, 4));
        p.drawRoundedRect(QRectF(14, 13, 4, 13), 1, 1);
        break;
    case Pictogram::Uitroep: {
        p.setBrush(QColor(0xF5, 0xC2, 0x11));
        p.setPen(QPen(QColor(0x8A, 0x6A, 0x00), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(QPolygonF({QPointF(16, 2), QPointF(30.5, 29), QPointF(1.5, 29)}));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(14.3, 10, 3.4, 11), 1, 1);
        p.drawEllipse(QRectF(14.2, 22.5, 3.6, 3.6));
        break;
    }
    case Pictogram::Kritiek:
        p.setBrush(QColor(0xD0, 0x20, 0x20));
        p.drawEllipse(QRectF(1, 1, 30, 30));
        p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
        break;
    }
    return beeld;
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
        centreer(this);
    }
};

class NaamBox final : public QInputDialog {
public:
    using QInputDialog::QInputDialog;

protected:
    void showEvent(QShowEvent* e) override {
        QInputDialog::showEvent(e);
        centreer(this);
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
        NaamBox box(QApplication::activeWindow());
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
    // The style's icon pictures stop at a small size, and blown up they blur;
    // drawn at its own size, the icon keeps step with the scaled text.
    box->setIconPixmap(tekenPictogram(
        pictogram, box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get())));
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
