/*
 * Builds the info screen: a logo, the maker's mail and web addresses as clickable labels, and the
 * usage agreement, read from a resource into a read-only, always-scrollable text box. Clicks on
 * the two address labels reach the screen through its event filter and become a mailto link with a
 * preset subject or the web address, both opened through HuidigBureaublad(). The button and a
 * close request both call ToonMenu and then Ontlaad, so the menu is shown before this screen goes.
 */
#include "frmGebruik.h"

#include "Algemeen.h"
#include "Bureaublad.h"
#include "Twips.h"

#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QUrlQuery>

namespace {
// The maker's addresses, on the reserved example domain.
const QString MakerEmail = QStringLiteral("info@molvex.example");
const QString MakerWebsite = QStringLiteral("https://www.molvex.example");

const QColor Blauw(0x00, 0x00, 0xFF);

// The addresses size themselves to their text, so a long one is never cut off.
LabelStijl linkStijl(bool autoSize = false) {
    // The third field is the label's autoSize; the plain captions keep their design rectangle.
    return {Twips::Letter("Arial", 12, true), Blauw, autoSize};
}

// When the agreement resource cannot be opened the text box is left empty; nothing else reports
// it.
QString overeenkomst() {
    QFile f(QStringLiteral(":/overeenkomst.txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

frmGebruik::frmGebruik()
    : Scherm("frmGebruik", "   MOLVEX - Uw partner in educatieve software", Vorm::Maximaal) {
    ZetAchtergrond(QColor(0xE0, 0xE0, 0xE0));
    auto* logo = new Plaatje(this, "imgMolvex", Twips::Rect(360, 240, 3240, 2220), true);
    logo->ZetPicture(Bron("molvex.png"));
    new Label(this, "lblEmail", "E-mail : ", Twips::Rect(3840, 240, 1095, 375), linkStijl());
    lblMail_ =
        new Label(this, "lblMail", MakerEmail, Twips::Rect(5760, 240, 3255, 375), linkStijl(true));
    new Label(this, "lblWebsite", "Website : ", Twips::Rect(3840, 1680, 1455, 375), linkStijl());
    lblURL_ = new Label(this, "lblURL", MakerWebsite, Twips::Rect(5760, 1680, 2655, 375),
                        linkStijl(true));
    new Label(this, "lblGebruik", "GEBRUIKSOVEREENKOMST", Twips::Rect(360, 2760, 4455, 495),
              {Twips::Letter("Arial", 14.25, true, true), QColor(0xFF, 0x00, 0x00), false});

    auto* Text2 = new QPlainTextEdit(this);
    Text2->setObjectName("Text2");
    Text2->setGeometry(Twips::Rect(360, 3360, 11535, 3735));
    Text2->setReadOnly(true);
    // The bar stays visible even for a short text, so the box keeps the same width for its text
    // either way.
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text2->setFont(Twips::Letter("Arial", 9.75));
    // Only the text area is yellow: a scroll bar in the same colour hides its handle.
    QPalette tekstvlak = Text2->palette();
    tekstvlak.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    Text2->setPalette(tekstvlak);
    Text2->setPlainText(overeenkomst());

    // A long caption wraps onto two lines, as a button of this width needs.
    auto* cmdSluit =
        MaakKnop(this, "cmdSluit", "Ik heb de overeenkomst gelezen\nen ga &akkoord",
                 Twips::Rect(4680, 7440, 3375, 615), Twips::Letter("Arial", 9.75, true));
    connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);
    // The labels send no click of their own, so the screen watches their mouse events in
    // eventFilter.
    for (QLabel* link : {lblMail_, lblURL_}) {
        link->installEventFilter(this);
    }
}

void frmGebruik::Laad() {
    // The hand cursor is made from a resource image with its hot spot at (13, 5) of that image,
    // and only once the screen is loaded.
    const QCursor hand(Bron("hand.png"), 13, 5);
    lblMail_->setCursor(hand);
    lblURL_->setCursor(hand);
}

// Acts on the release of the left button, not the press, and still passes every event on to
// Scherm::eventFilter, so the labels handle it as they otherwise would.
bool frmGebruik::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == lblMail_) {
            lblMail_Click();
        } else if (o == lblURL_) {
            lblURL_Click();
        }
    }
    return Scherm::eventFilter(o, e);
}

void frmGebruik::cmdSluit_Click() {
    ToonMenu();
    Ontlaad();
}

void frmGebruik::lblMail_Click() {
    // The subject is added as a query item, so QUrlQuery encodes its spaces and punctuation in the
    // link.
    QUrl adres(QStringLiteral("mailto:") + MakerEmail);
    QUrlQuery vraag;
    vraag.addQueryItem(QStringLiteral("subject"),
                       QStringLiteral("Een bedenking, een vraagje, ... voor MOLVEX."));
    adres.setQuery(vraag);
    HuidigBureaublad().OpenAdres(adres);
}

void frmGebruik::lblURL_Click() {
    // The site is opened with a slash after the address.
    HuidigBureaublad().OpenAdres(QUrl(MakerWebsite + QStringLiteral("/")));
}

// A close request from the window takes the same way as the button, so the menu comes back
// whichever is used.
void frmGebruik::SluitVerzoek() {
    cmdSluit_Click();
}
