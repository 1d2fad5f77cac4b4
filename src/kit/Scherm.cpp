#include "Scherm.h"

#include "Twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

Scherm::Scherm(const QString& naam, const QString& caption, Vorm vorm) : vorm_(vorm) {
    setObjectName(naam);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    // No control box: a title bar without system menu, minimise, maximise or close.
    Qt::WindowFlags vlaggen = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (vorm != Vorm::Maximaal) {
        vlaggen |= Qt::MSWindowsFixedSizeDialogHint;
    }
    setWindowFlags(vlaggen);
}

void Scherm::ZetGrootte(int breedte, int hoogte) {
    setFixedSize(Twips::Maat(breedte, hoogte));
}

void Scherm::ZetAchtergrond(QColor kleur, const QPixmap& beeld) {
    beeld_ = beeld;
    QPalette p = palette();
    p.setColor(QPalette::Window, kleur);
    setPalette(p);
    setAutoFillBackground(true);
    update();
}

void Scherm::Toon() {
    switch (vorm_) {
    case Vorm::Maximaal:
        // Without a window manager nobody maximises; take the screen's area ourselves.
        if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            setGeometry(s->availableGeometry());
        }
        showMaximized();
        break;
    case Vorm::Gecentreerd:
        if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            QRect r(QPoint(), size());
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
        show();
        break;
    case Vorm::Vrij:
        show();
        break;
    }
    raise();
    activateWindow();
}

namespace {
QRect beschikbaarVoor(const QWidget* w) {
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}
} // namespace

QRect Scherm::WerkGebied() const {
    if (vorm_ != Vorm::Maximaal) {
        return Twips::WerkGebied(beschikbaarVoor(this));
    }
    return {mapToGlobal(QPoint(werkVerschuiving_, 0)),
            Twips::Maat(Twips::WerkBreedte, Twips::WerkHoogte)};
}

QPoint Scherm::WerkHoek() const {
    if (vorm_ != Vorm::Maximaal) {
        return Twips::WerkGebied(beschikbaarVoor(this)).topLeft();
    }
    return frameGeometry().topLeft() + QPoint(werkVerschuiving_, 0);
}

void Scherm::Ontlaad() {
    if (ontladen_) {
        return;
    }
    ontladen_ = true;
    close();
    deleteLater();
}

void Scherm::closeEvent(QCloseEvent* e) {
    if (ontladen_) {
        e->accept();
        return;
    }
    e->ignore();
    SluitVerzoek();
}

void Scherm::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (beeld_.isNull()) {
        return;
    }
    QPainter p(this);
    const QSize maat = beeld_.size() * Twips::Factor();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is a little wider than the work area; on a screen of the
    // work area's own width its last strip lies beyond the edge. On a wider
    // screen it ends at the work area too, so the bands beside it are equal.
    if (vorm_ == Vorm::Maximaal) {
        p.setClipRect(QRect(0, 0, werkVerschuiving_ + Twips::Px(Twips::WerkBreedte), height()));
    }
    p.drawPixmap(QRect(QPoint(werkVerschuiving_, 0), maat), beeld_);
}

void Scherm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (vorm_ != Vorm::Maximaal) {
        return;
    }
    // Every control is placed in twips from the work area's corner; moving the
    // screen's own controls by the change keeps each in its place within it.
    // Controls made later copy their place from one already moved.
    const int nieuw = Twips::WerkVerschuiving(width());
    const int stap = nieuw - werkVerschuiving_;
    if (stap == 0) {
        return;
    }
    werkVerschuiving_ = nieuw;
    for (QObject* kind : children()) {
        auto* w = qobject_cast<QWidget*>(kind);
        if (w && !w->isWindow()) {
            w->move(w->x() + stap, w->y());
        }
    }
    update();
}

void Scherm::mousePressEvent(QMouseEvent* e) {
    // Controls that ignore the mouse pass their events up; they are not the bare surface.
    if (e->button() == Qt::LeftButton && !childAt(e->position().toPoint())) {
        emit Click();
    }
    QWidget::mousePressEvent(e);
}

void Scherm::mouseMoveEvent(QMouseEvent* e) {
    if (!childAt(e->position().toPoint())) {
        emit MouseMove();
    }
    QWidget::mouseMoveEvent(e);
}
