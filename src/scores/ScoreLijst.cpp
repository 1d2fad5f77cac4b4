/*
 * Draws each top-ten row in fixed character columns, one column being the width of the digit zero
 * in the row's font. VulScoreLijst gives each item its plain line as text and its rank, name,
 * score and exercise as four strings under Qt::UserRole. The delegate's paint draws from those
 * four strings. KolomX uses the same zero width and text margin, so headings placed with it line
 * up over the painted columns.
 */
#include "ScoreLijst.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int RangBreedte = 3;
constexpr int NaamBreedte = 25;
constexpr int BlancoNaScore = 4;

// The fields of a row, kept beside its display line.
constexpr int VeldenRol = Qt::UserRole;

qreal tekenBreedte(const QFont& letter) {
    return QFontMetricsF(letter).horizontalAdvance(QLatin1Char('0'));
}

// The blank the item view leaves before an item's text.
int tekstMarge(const QWidget* lijst) {
    const QStyle* stijl = lijst ? lijst->style() : QApplication::style();
    // One pixel past the style's focus-frame margin, used by both paint and KolomX so rows and
    // headings start at the same x.
    return stijl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lijst) + 1;
}

void veld(QPainter& schilder, const QRectF& rij, qreal links, qreal breedte, const QString& tekst) {
    schilder.drawText(QRectF(links, rij.top(), breedte, rij.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, tekst);
}
} // namespace

void ScoreLijstTekenaar::paint(QPainter* schilder, const QStyleOptionViewItem& optie,
                               const QModelIndex& index) const {
    const QStringList velden = index.data(VeldenRol).toStringList();
    QStyleOptionViewItem o = optie;
    initStyleOption(&o, index);
    // An item without exactly four fields, such as one not added by VulScoreLijst, is drawn as
    // plain text by the base delegate.
    if (velden.size() != 4) {
        QStyledItemDelegate::paint(schilder, optie, index);
        return;
    }
    const QWidget* lijst = o.widget;
    // The item's own background, without its text.
    o.text.clear();
    (lijst ? lijst->style() : QApplication::style())
        ->drawControl(QStyle::CE_ItemViewItem, &o, schilder, lijst);

    const qreal k = tekenBreedte(o.font);
    const QRectF rij = o.rect;
    const qreal x0 = rij.left() + tekstMarge(lijst);
    // A little room for rounding, so a name of exactly 25 characters is not cut.
    const qreal naamRuimte = NaamBreedte * k + 0.5;
    const QString naam = QFontMetricsF(o.font).elidedText(velden[1], Qt::ElideRight, naamRuimte);
    const QString& score = velden[2];

    schilder->save();
    schilder->setFont(o.font);
    const auto groep = (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    schilder->setPen(o.palette.color(groep, QPalette::Text));
    // Clipping keeps a long exercise field, or a tall glyph, inside this row's rectangle.
    schilder->setClipRect(rij);
    veld(*schilder, rij, x0, RangBreedte * k, velden[0]);
    veld(*schilder, rij, x0 + RangBreedte * k, naamRuimte, naam);
    veld(*schilder, rij, x0 + ScoreKolom * k, score.size() * k + 1, score);
    // The exercise starts at SoortKolom unless the score is long: score "7" gives max(37, 30+1+4)
    // = 37, while score "12345" gives max(37, 30+5+4) = 39.
    const qreal soortX =
        x0 + std::max<qsizetype>(SoortKolom, ScoreKolom + score.size() + BlancoNaScore) * k;
    veld(*schilder, rij, soortX, rij.right() - soortX, velden[3]);
    schilder->restore();
}

QSize ScoreLijstTekenaar::sizeHint(const QStyleOptionViewItem& optie,
                                   const QModelIndex& index) const {
    const auto* lijst = qobject_cast<const QListView*>(optie.widget);
    // Every row then has the grid cell's size, whatever its name.
    if (lijst && lijst->gridSize().isValid()) {
        return lijst->gridSize();
    }
    return QStyledItemDelegate::sizeHint(optie, index);
}

qreal KolomX(const QListWidget& lijst, int kolom) {
    const QRect binnen = lijst.contentsRect();
    return binnen.left() + tekstMarge(&lijst) + kolom * tekenBreedte(lijst.font());
}

void VulScoreLijst(QListWidget& lijst, const ScoreTabel& tabel) {
    lijst.clear();
    // Rank i+1 runs 1 to 10, since the table always holds ten rows.
    for (int i = 0; i < static_cast<int>(tabel.size()); ++i) {
        const ScoreRij& r = tabel[i];
        auto* item = new QListWidgetItem(ScoreRegel(i + 1, r), &lijst);
        item->setData(VeldenRol, QStringList{ScoreRang(i + 1), r.Naam, ScoreGetal(r.Score),
                                             ScoreGetal(r.Soort)});
    }
}
