#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// A screen (form). The Load is `Laad()`, run by the creator once the screen's
// controls exist and again wherever the program runs it again.
class Scherm : public QWidget {
    Q_OBJECT
public:
    enum class Vorm {
        Maximaal,    // maximised, no control box: the menu, exercise, closing and info screens
        Gecentreerd, // a fixed-size window centred on the screen
        Vrij,        // a fixed-size window placed by the screen itself
    };

    Scherm(const QString& naam, const QString& caption, Vorm vorm);

    virtual void Laad() {}
    // Shows the screen in its own way (maximised or at its size), not modal.
    void Toon();
    // Closes the screen for good: it is discarded after the current event.
    void Ontlaad();
    bool IsOntladen() const { return ontladen_; }

    // Fixed client size in twips for the windows that are not maximised.
    void ZetGrootte(int breedte, int hoogte);
    // Background colour, and a picture drawn at the top left (scaled only with the layout).
    void ZetAchtergrond(QColor kleur, const QPixmap& beeld = {});
    // How far the work area stands from the left edge: on a screen wider than
    // the work area's proportions, a maximised screen centres it and the
    // background colour fills both sides. Zero for every other screen.
    int WerkVerschuiving() const { return werkVerschuiving_; }
    // Where the work area lies on the screen, in screen pixels. A maximised
    // screen holds it inside; another screen gives the work area of the
    // screen it stands on, as a maximised one would show it there.
    QRect WerkGebied() const;
    // The corner from which windows beside this screen are placed in twips:
    // the work area's left edge and the window's top edge, its frame included,
    // so a screen maximised at the top left gives the screen's own corner.
    QPoint WerkHoek() const;

signals:
    // A click on the bare surface of the screen, not on a control.
    void Click();
    // The pointer moved over the bare surface.
    void MouseMove();

protected:
    // Closing through the window manager takes the same road as the screen's own
    // close button; the default ignores it, so no screen vanishes unasked.
    virtual void SluitVerzoek() {}

    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    Vorm vorm_;
    QPixmap beeld_;
    bool ontladen_ = false;
    int werkVerschuiving_ = 0;
};
