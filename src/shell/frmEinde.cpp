#include "frmEinde.h"

#include "Algemeen.h"
#include "Bureaublad.h"
#include "DataPad.h"
#include "Twips.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
// The farewell stands on four lines whatever the font.
const QStringList Afscheid = {
    QStringLiteral("Vond je het de moeite waard ?"),
    QStringLiteral("Fijn zo !"),
    QStringLiteral("Bedankt voor je moeite en ..."),
    QStringLiteral("tot een volgende keer !"),
};

const QColor Blauw(0x00, 0x00, 0xC0);
const QColor Rood(0xC0, 0x00, 0x00);

// The name stands right of "Bedankt," and may take the rest of the work area's
// width and two lines' height; the farewell below moves down as far as such a
// name needs, and no further than the work area's bottom.
constexpr int NaamLinks = 5880;
constexpr int NaamBoven = 5760;
constexpr int NaamRuimteBreedte = 11880 - NaamLinks;
constexpr int NaamRuimteHoogte = 1065;
constexpr int AfscheidBoven = 6360;
// Four lines of the farewell's font need a little more than the 1455 twips of
// the design, or the descender of the last line is cut off; the gap below a
// long name gives up what the farewell gains, so it still ends in the work area.
constexpr int AfscheidHoogte = 1500;
constexpr int AfscheidAfstand = 75;
constexpr double KleinsteNaamPunten = 9;
} // namespace

NaamLabel::NaamLabel(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats,
                     const LabelStijl& stijl)
    : Label(ouder, naam, caption, plaats, stijl), ontwerpPixels_(font().pixelSize()) {}

void NaamLabel::PasIn(QSize ruimte, int kleinstePixels) {
    QTextDocument doc;
    const auto opEenRegel = [&](int pixels) {
        vulDocument(doc, pixels, -1);
        return doc.idealWidth() <= ruimte.width();
    };
    // A name a little too long stays on one line, a little smaller.
    const int eenRegelGrens = std::max(kleinstePixels, ontwerpPixels_ * 3 / 4);
    int pixels = ontwerpPixels_;
    while (pixels > eenRegelGrens && !opEenRegel(pixels)) {
        --pixels;
    }
    // A longer one is broken over lines, as large as the room allows.
    if (!opEenRegel(pixels)) {
        for (pixels = ontwerpPixels_; pixels > kleinstePixels; --pixels) {
            vulDocument(doc, pixels, ruimte.width());
            if (doc.size().height() <= ruimte.height()) {
                break;
            }
        }
    }
    vulDocument(doc, pixels, ruimte.width());
    QFont f = font();
    f.setPixelSize(pixels);
    setFont(f);
    const int breedte = std::min(static_cast<int>(std::ceil(doc.idealWidth())), ruimte.width());
    const int hoogte = std::min(static_cast<int>(std::ceil(doc.size().height())), ruimte.height());
    resize(breedte, hoogte);
}

void NaamLabel::paintEvent(QPaintEvent*) {
    QTextDocument doc;
    vulDocument(doc, font().pixelSize(), width());
    QPainter p(this);
    QAbstractTextDocumentLayout::PaintContext inhoud;
    inhoud.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    inhoud.clip = rect();
    doc.documentLayout()->draw(&p, inhoud);
}

void NaamLabel::vulDocument(QTextDocument& doc, int pixels, int breedte) const {
    QFont f = font();
    f.setPixelSize(pixels);
    doc.setDefaultFont(f);
    doc.setDocumentMargin(0);
    QTextOption opmaak(Qt::AlignHCenter);
    opmaak.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(opmaak);
    doc.setPlainText(text());
    doc.setTextWidth(breedte);
}

frmEinde::frmEinde() : Scherm("frmEinde", "  KLOPSEL", Vorm::Maximaal) {
    ZetAchtergrond(QColor(0xE0, 0xE0, 0xE0), Bron("achtergrond.png"));
    imgEinde_ = new Plaatje(this, "imgEinde", Twips::Rect(3360, 120, 5295, 5535), true);
    new Label(this, "Label2", "Bedankt,", Twips::Rect(3960, 5760, 1815, 495),
              {Twips::Letter("Arial", 20.25, true), Blauw, false});
    lblNaam_ = new NaamLabel(
        this, "lblNaam", "vriendje", Twips::Rect(NaamLinks, NaamBoven, 1590, 480),
        {Twips::Letter("Arial", 20.25, true), Rood, true, Qt::AlignHCenter | Qt::AlignTop});
    label1_ = new Label(
        this, "Label1", Afscheid.join(QLatin1Char('\n')),
        Twips::Rect(3960, AfscheidBoven, 4815, AfscheidHoogte),
        {Twips::Letter("Arial", 15.75, true), Blauw, false, Qt::AlignLeft | Qt::AlignTop, true});
    auto* Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(3500);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);
    Timer1->start();
}

void frmEinde::Laad() {
    lblNaam_->ZetCaption(SpelerNaam.isEmpty() ? QStringLiteral("vriendje") : SpelerNaam);
    lblNaam_->PasIn(Twips::Maat(NaamRuimteBreedte, NaamRuimteHoogte),
                    Twips::Letter(QStringLiteral("Arial"), KleinsteNaamPunten, true).pixelSize());
    label1_->move(label1_->x(),
                  std::max(Twips::Px(AfscheidBoven),
                           lblNaam_->geometry().bottom() + 1 + Twips::Px(AfscheidAfstand)));
    // A missing picture leaves the box empty; the screen still ends on time.
    imgEinde_->ZetPicture(QPixmap(DataPad("Beeld", "trommelaar.gif")));
}

void frmEinde::Timer1_Timer() {
    HuidigBureaublad().BeeindigProgramma();
}
