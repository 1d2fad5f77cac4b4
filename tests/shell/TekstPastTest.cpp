#include "Algemeen.h"
#include "Dubbels.h"
#include "SchermFixture.h"
#include "Twips.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmHelp.h"
#include "frmIntro.h"
#include "frmKlopsel.h"
#include "frmMenu.h"
#include "frmScores1.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Every caption of every screen stands whole in its box, in the program's own
// fonts, at the layout factors of 800 x 600, 1366 x 768, 1920 x 1080 and
// 3840 x 2160: no last letter and no descender is cut off.
namespace {
class TekstPast : public SchermFixture {
protected:
    void SetUp() override {
        SchermFixture::SetUp();
        data.Geleverd();
        SpelerNaam = QStringLiteral("vriendje");
    }
};

// Where the text leaves ink, drawn in the control's font as the control draws
// it in `vak`, but without clipping; only pixels that show count, not the
// faint edge of a letter.
QRect inktVan(const QFont& letter, QRect vak, int vlaggen, const QString& tekst) {
    const int rand = vak.height() + 40;
    QImage beeld(vak.size() + QSize(2 * rand, 2 * rand), QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setFont(letter);
    p.setPen(Qt::black);
    p.drawText(QRect(QPoint(rand, rand), vak.size()), vlaggen | Qt::TextDontClip, tekst);
    p.end();
    QRect inkt;
    for (int y = 0; y < beeld.height(); ++y) {
        const auto* rij = reinterpret_cast<const QRgb*>(beeld.constScanLine(y));
        for (int x = 0; x < beeld.width(); ++x) {
            if (qAlpha(rij[x]) >= 96) {
                inkt |= QRect(x, y, 1, 1);
            }
        }
    }
    return inkt.translated(vak.topLeft() - QPoint(rand, rand));
}

// The text's ink against the part of its box that shows; `vak` in the
// control's own coordinates.
QString pastNiet(const QWidget* w, const QString& tekst, QRect vak, int vlaggen) {
    if (tekst.trimmed().isEmpty()) {
        return {};
    }
    // What of the box its parent shows: a frame's inside, or a screen's work
    // area (a window of its own size when it is not maximised).
    const QWidget* ouder = w->parentWidget();
    QRect toont = w->rect().translated(w->pos());
    if (ouder && !ouder->isWindow()) {
        toont = ouder->rect();
    } else if (ouder) {
        const bool vast = ouder->minimumSize() == ouder->maximumSize();
        toont = vast ? ouder->rect()
                     : QRect(QPoint(), Twips::Maat(Twips::WerkBreedte, Twips::WerkHoogte));
    }
    const QRect zichtbaar = vak.intersected(w->rect()).intersected(toont.translated(-w->pos()));
    const QRect inkt = inktVan(w->font(), vak, vlaggen, tekst);
    if (zichtbaar.contains(inkt)) {
        return {};
    }
    return QStringLiteral("ink %1x%2 at %3,%4, room %5x%6 at %7,%8")
        .arg(inkt.width())
        .arg(inkt.height())
        .arg(inkt.x())
        .arg(inkt.y())
        .arg(zichtbaar.width())
        .arg(zichtbaar.height())
        .arg(zichtbaar.x())
        .arg(zichtbaar.y());
}

QString labelPastNiet(const QLabel* l) {
    const int vlaggen = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    return pastNiet(l, l->text(), l->contentsRect(), vlaggen);
}

// An option or a check box: its caption stands in the style's contents
// rectangle beside the indicator, centred in height.
QString knopjePastNiet(const QAbstractButton* k, QStyle::SubElement inhoud,
                       QStyle::SubElement indicator) {
    QStyleOptionButton optie;
    optie.initFrom(k);
    optie.text = k->text();
    const QRect ind = k->style()->subElementRect(indicator, &optie, k);
    if (!k->rect().contains(ind)) {
        return QStringLiteral("indicator outside its box");
    }
    const QRect vak = k->style()->subElementRect(inhoud, &optie, k);
    return pastNiet(k, k->text(), vak, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic);
}

QString kaderPastNiet(const QGroupBox* g) {
    QStyleOptionGroupBox optie;
    optie.initFrom(g);
    optie.text = g->title();
    optie.lineWidth = 1;
    optie.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    optie.textAlignment = g->alignment();
    const QRect titel =
        g->style()->subControlRect(QStyle::CC_GroupBox, &optie, QStyle::SC_GroupBoxLabel, g);
    return pastNiet(g, g->title(), titel, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic);
}

// The reason the caption of `w` does not fit, empty when it does or when `w`
// shows no caption.
QString waaromNiet(const QWidget* w) {
    if (qobject_cast<const Plaatje*>(w)) {
        return {};
    }
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        return labelPastNiet(l);
    }
    if (const auto* o = qobject_cast<const QRadioButton*>(w)) {
        return knopjePastNiet(o, QStyle::SE_RadioButtonContents, QStyle::SE_RadioButtonIndicator);
    }
    if (const auto* c = qobject_cast<const QCheckBox*>(w)) {
        return knopjePastNiet(c, QStyle::SE_CheckBoxContents, QStyle::SE_CheckBoxIndicator);
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        return kaderPastNiet(g);
    }
    return {};
}

bool heeftCaption(const QWidget* w) {
    return (qobject_cast<const QLabel*>(w) && !qobject_cast<const Plaatje*>(w)) ||
           qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QGroupBox*>(w);
}
} // namespace

TEST_F(TekstPast, ElkOpschriftPastInZijnVakOpElkeSchermmaat) {
    const std::vector<std::function<Scherm*()>> schermen = {
        [] { return new frmIntro(); },    [] { return new frmMenu(); },
        [] { return new frmKlopsel1(); }, [] { return new frmKlopsel2(); },
        [] { return new frmEinde(); },    [] { return new frmGebruik(); },
        [] { return new frmHelp(); },     [] { return new frmScores1(); },
    };
    int bekeken = 0;
    for (const double factor : {1.0, 1.28, 1.8, 3.6}) {
        Twips::ZetFactor(factor);
        for (const auto& maak : schermen) {
            const std::unique_ptr<Scherm> scherm(maak());
            scherm->Laad();
            for (const QWidget* w : scherm->findChildren<QWidget*>()) {
                if (!heeftCaption(w)) {
                    continue;
                }
                ++bekeken;
                const std::string wie = QStringLiteral("%1 %2 at %3")
                                            .arg(scherm->objectName(), w->objectName())
                                            .arg(factor)
                                            .toStdString();
                // Arial and Courier New are the Liberation fonts of the same metrics.
                EXPECT_TRUE(QFontInfo(w->font()).family().startsWith("Liberation"))
                    << wie << ": " << QFontInfo(w->font()).family().toStdString();
                const QString waarom = waaromNiet(w);
                EXPECT_TRUE(waarom.isEmpty()) << wie << ": " << waarom.toStdString();
            }
            ZetMenu(nullptr);
        }
    }
    // Every screen's captions were looked at: labels, options, the check box, frames.
    EXPECT_GT(bekeken, 4 * 60);
}
