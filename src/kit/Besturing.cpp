/*
 * Builds the controls that screens are made from. Each factory creates the control with `ouder` as
 * its Qt parent, then sets its object name, its box, its font and its palette colours, and returns
 * it ready to use. The two colour helpers edit a copy of the palette and write it back. Knop and
 * Plaatje add Enter handling and a click signal on top of their Qt base classes. Bron reads
 * compiled-in pictures once and then serves them from QPixmapCache.
 */
#include "Besturing.h"

#include "Twips.h"

#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmapCache>

// The name and index are filled in one after the other, so ("lblWoord", 3) gives "lblWoord(3)".
QString ArrayNaam(const QString& naam, int index) {
    return QStringLiteral("%1(%2)").arg(naam).arg(index);
}

namespace {
// One colour for the roles a kind of control draws with (background or text).
void zetKleur(QWidget* w, QColor kleur, std::initializer_list<QPalette::ColorRole> rollen) {
    // The palette is edited as a copy and set back whole, so roles not in the list keep their
    // colours.
    QPalette p = w->palette();
    for (const QPalette::ColorRole rol : rollen) {
        p.setColor(rol, kleur);
    }
    w->setPalette(p);
}
} // namespace

void ZetAchtergrondKleur(QWidget* w, QColor kleur) {
    // Window, Base and Button are all set, so the same call colours labels, edit fields and
    // buttons.
    zetKleur(w, kleur, {QPalette::Window, QPalette::Base, QPalette::Button});
    // Qt does not paint a child widget's Window colour unless it auto-fills its background.
    w->setAutoFillBackground(true);
}

void ZetTekstKleur(QWidget* w, QColor kleur) {
    zetKleur(w, kleur, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
}

Label::Label(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats,
             const LabelStijl& stijl)
    : QLabel(ouder), autoSize_(stijl.AutoSize) {
    setObjectName(naam);
    // A caption shows its characters as they are: a name or a word that looks
    // like markup is never taken for markup.
    setTextFormat(Qt::PlainText);
    setFont(stijl.Letter);
    ZetTekstKleur(this, stijl.Kleur);
    if (stijl.Achtergrond) {
        ZetAchtergrondKleur(this, *stijl.Achtergrond);
    }
    setAlignment(stijl.Uitlijning);
    setWordWrap(stijl.Omloop);
    setGeometry(plaats);
    // This runs last, after font and wrapping are set, so the auto-size in ZetCaption measures
    // with the final settings.
    ZetCaption(caption);
}

void Label::ZetCaption(const QString& caption) {
    setText(caption);
    // Without AutoSize, the label keeps the box it was given however long the caption is.
    if (!autoSize_) {
        return;
    }
    if (wordWrap()) {
        // A wrapping label keeps its width and grows downwards.
        resize(width(), heightForWidth(width()));
    } else {
        // The label shrinks or grows to fit its text on one line.
        adjustSize();
    }
}

Plaatje::Plaatje(QWidget* ouder, const QString& naam, QRect plaats, bool uitrekken)
    : QLabel(ouder) {
    setObjectName(naam);
    setGeometry(plaats);
    // With true the picture fills the box; with false it keeps its own size, drawn from the
    // top-left corner.
    setScaledContents(uitrekken);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Plaatje::ZetPicture(const QPixmap& beeld) {
    beeld_ = beeld;
    setPixmap(beeld);
}

void Plaatje::mouseReleaseEvent(QMouseEvent* e) {
    // A click counts only when the left button is released inside an enabled control. A press
    // dragged off the control emits nothing, and the base handler always runs afterwards.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled()) {
        emit Click();
    }
    QLabel::mouseReleaseEvent(e);
}

void Knop::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // The keypad modifier is dropped, so keypad Enter counts as plain Enter. Shift+Enter,
    // Ctrl+Enter and the like go on to QPushButton.
    const auto andere = e->modifiers() & ~Qt::KeypadModifier;
    if (!enter || andere != Qt::NoModifier) {
        QPushButton::keyPressEvent(e);
        return;
    }
    // A held key presses once: the repeats would run on into the next page.
    if (!e->isAutoRepeat()) {
        click();
    }
    // A repeat is accepted too, so the held key does not reach the parent screen.
    e->accept();
}

QPushButton* MaakKnop(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats,
                      const QFont& letter, std::optional<QColor> vlak) {
    // A Knop is used so that Enter and Return press it, though the caller gets it back as a
    // QPushButton.
    auto* k = new Knop(caption, ouder);
    k->setObjectName(naam);
    k->setGeometry(plaats);
    k->setFont(letter);
    // The palette is only changed when a face colour is given, and then the text is set to black
    // whatever the style's default is.
    if (vlak) {
        QPalette p = k->palette();
        p.setColor(QPalette::Button, *vlak);
        p.setColor(QPalette::ButtonText, Qt::black);
        k->setPalette(p);
    }
    return k;
}

QLineEdit* MaakTekstvak(QWidget* ouder, const QString& naam, QRect plaats, const QFont& letter,
                        QColor tekst, QColor achtergrond, Qt::Alignment uitlijning) {
    auto* t = new QLineEdit(ouder);
    t->setObjectName(naam);
    t->setGeometry(plaats);
    t->setFont(letter);
    t->setAlignment(uitlijning);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, achtergrond);
    p.setColor(QPalette::Text, tekst);
    t->setPalette(p);
    return t;
}

QFrame* MaakVlak(QWidget* ouder, const QString& naam, QRect plaats, QColor vulling,
                 std::optional<QColor> rand) {
    auto* v = new QFrame(ouder);
    v->setObjectName(naam);
    v->setGeometry(plaats);
    ZetAchtergrondKleur(v, vulling);
    // With a border colour, a one-pixel box is drawn in WindowText; without one, the frame is a
    // plain filled rectangle.
    if (rand) {
        v->setFrameShape(QFrame::Box);
        v->setLineWidth(1);
        QPalette p = v->palette();
        p.setColor(QPalette::WindowText, *rand);
        v->setPalette(p);
    }
    return v;
}

namespace {
// A captioned control (frame, option, check box) with its text and background colours.
template <typename W>
W* MaakGekleurd(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats,
                const QFont& letter, QColor tekst, QColor achtergrond) {
    // W must be constructible from (caption, parent), as QGroupBox, QRadioButton and QCheckBox
    // are.
    auto* w = new W(caption, ouder);
    w->setObjectName(naam);
    w->setGeometry(plaats);
    w->setFont(letter);
    ZetAchtergrondKleur(w, achtergrond);
    ZetTekstKleur(w, tekst);
    return w;
}
} // namespace

QGroupBox* MaakKader(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats,
                     const QFont& letter, QColor captionKleur, QColor achtergrond) {
    return MaakGekleurd<QGroupBox>(ouder, naam, caption, plaats, letter, captionKleur, achtergrond);
}

QRadioButton* MaakOptie(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats,
                        const QFont& letter, QColor tekst, QColor achtergrond) {
    return MaakGekleurd<QRadioButton>(ouder, naam, caption, plaats, letter, tekst, achtergrond);
}

QCheckBox* MaakVinkje(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats,
                      const QFont& letter, QColor tekst, QColor achtergrond) {
    return MaakGekleurd<QCheckBox>(ouder, naam, caption, plaats, letter, tekst, achtergrond);
}

QPixmap Bron(const QString& naam) {
    // The ":/" path both addresses the Qt resource and serves as the cache key.
    const QString pad = QStringLiteral(":/") + naam;
    QPixmap beeld;
    // QPixmapCache may evict entries, and an evicted picture is simply read again.
    if (QPixmapCache::find(pad, &beeld)) {
        return beeld;
    }
    // The format comes from the name: left to guess, Qt would load every image
    // plugin to ask it about the picture, which slows the start-up down.
    QImageReader lezer(pad, QFileInfo(naam).suffix().toLatin1());
    lezer.setAutoDetectImageFormat(false);
    // A missing or unreadable resource gives a null image, so an empty pixmap is returned.
    beeld = QPixmap::fromImage(lezer.read());
    QPixmapCache::insert(pad, beeld);
    return beeld;
}

void MaakWerkgebiedLijnen(QWidget* scherm) {
    const int dik = 30; // two pixels
    // Each line is centred on the edge of the work area: Line1 covers y 8385–8415 across the full
    // 12000 width, and Line2 covers x 11985–12015 down the 8400 height.
    MaakVlak(scherm, "Line1", Twips::Rect(0, 8400 - dik / 2, 12000, dik), Qt::white);
    MaakVlak(scherm, "Line2", Twips::Rect(12000 - dik / 2, 0, dik, 8400), QColor(0xF0, 0xF0, 0xF0));
}
