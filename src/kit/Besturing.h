#pragma once

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <optional>

// The controls the screens are built from, each placed in twips and named by its
// control name ("lblWoord(3)", "cmdJuist"), so tests can find it.

// Object name of an element of a control array: "lblWoord(3)".
QString ArrayNaam(const QString& naam, int index);

struct LabelStijl {
    QFont Letter;
    QColor Kleur;
    bool AutoSize = true;
    Qt::Alignment Uitlijning = Qt::AlignLeft | Qt::AlignTop;
    bool Omloop = false;
    std::optional<QColor> Achtergrond; // none: transparent
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats,
          const LabelStijl& stijl);
    void ZetCaption(const QString& caption);

private:
    bool autoSize_;
};

// An image control: shows a picture, stretched to its box or at its own size,
// and reports clicks.
class Plaatje : public QLabel {
    Q_OBJECT
public:
    Plaatje(QWidget* ouder, const QString& naam, QRect plaats, bool uitrekken);
    void ZetPicture(const QPixmap& beeld);
    QPixmap Picture() const { return beeld_; }
    int Tag = 0;

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPixmap beeld_;
};

// A push button that Enter and Return press as well as Space, as on the
// desktop the program comes from; outside a dialog Qt leaves those keys alone.
class Knop : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

QPushButton* MaakKnop(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats,
                      const QFont& letter, std::optional<QColor> vlak = std::nullopt);

// A text box: the answer boxes and the hidden solution holders.
QLineEdit* MaakTekstvak(QWidget* ouder, const QString& naam, QRect plaats, const QFont& letter,
                        QColor tekst, QColor achtergrond, Qt::Alignment uitlijning);

// A filled rectangle (shape) with an optional one-pixel outline.
QFrame* MaakVlak(QWidget* ouder, const QString& naam, QRect plaats, QColor vulling,
                 std::optional<QColor> rand = std::nullopt);

QGroupBox* MaakKader(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats,
                     const QFont& letter, QColor captionKleur, QColor achtergrond);

QRadioButton* MaakOptie(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats,
                        const QFont& letter, QColor tekst, QColor achtergrond);

QCheckBox* MaakVinkje(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats,
                      const QFont& letter, QColor tekst, QColor achtergrond);

// Fills a widget's own background with one colour.
void ZetAchtergrondKleur(QWidget* w, QColor kleur);
void ZetTekstKleur(QWidget* w, QColor kleur);

// A picture compiled into the program (":/naam"); an empty picture when absent.
QPixmap Bron(const QString& naam);

// The two lines that edge the 12000 x 8400 twip work area: `Line1` along the
// bottom in white, `Line2` along the right in the menu-bar colour.
void MaakWerkgebiedLijnen(QWidget* scherm);
