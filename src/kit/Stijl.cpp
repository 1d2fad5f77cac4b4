#include "Stijl.h"

#include "Twips.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

SchermStijl::SchermStijl() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int SchermStijl::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int basis = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_MessageBoxIconSize:
    case PM_ButtonMargin:
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
    case PM_ButtonIconSize:
    case PM_SmallIconSize:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_TextCursorWidth:
        return static_cast<int>(std::lround(basis * Twips::Factor()));
    default:
        return basis;
    }
}

namespace {
int lijndikte() {
    return std::max(1, static_cast<int>(std::lround(Twips::Factor())));
}

// Fusion's least width of a button with a caption, in pixels at factor 1.
constexpr int KnopMinimumBreedte = 80;
// The room beside a button's caption, both sides together, at factor 1.
constexpr int KnopRuimte = 16;
} // namespace

void SchermStijl::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_PanelButtonCommand:
        tekenKnopVlak(option, painter);
        return;
    case PE_FrameFocusRect:
        // A push button shows its focus on its face (tekenKnopVlak).
        if (!qobject_cast<const QPushButton*>(widget)) {
            tekenFocusRand(option, painter);
        }
        return;
    case PE_FrameLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        tekenVakFocus(option, painter);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
}

void SchermStijl::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar) {
        return;
    }
    // Fusion's handle is nearly the colour of its groove; a darker one inside
    // it shows where the text stands and what to drag.
    const QRect greep = subControlRect(control, option, SC_ScrollBarSlider, widget);
    if (greep.isEmpty()) {
        return;
    }
    const int rand = 2 * lijndikte();
    const bool actief = option->activeSubControls & SC_ScrollBarSlider;
    const QColor kleur = option->palette.color(QPalette::Dark);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(actief ? kleur.darker(130) : kleur);
    painter->drawRoundedRect(greep.adjusted(rand, rand, -rand, -rand), rand, rand);
    painter->restore();
}

QSize SchermStijl::sizeFromContents(ContentsType type, const QStyleOption* option,
                                    const QSize& size, const QWidget* widget) const {
    QSize maat = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* knop = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (type == CT_PushButton && knop && !knop->text.isEmpty()) {
        const double groei = std::max(1.0, Twips::Factor());
        // Fusion pads a caption with a few fixed pixels; they grow with the
        // layout, so a caption keeps its room beside the edges.
        maat.rwidth() += static_cast<int>(std::lround(KnopRuimte * (groei - 1.0)));
        const int minimum = static_cast<int>(std::lround(KnopMinimumBreedte * groei));
        maat.setWidth(std::max(maat.width(), minimum));
    }
    return maat;
}

// The focus of an option or a check box, once the keyboard has moved it: a
// dotted line round its caption, as thick as the layout's lines.
void SchermStijl::tekenFocusRand(const QStyleOption* option, QPainter* painter) const {
    if (!(option->state & State_KeyboardFocusChange)) {
        return;
    }
    const int dik = lijndikte();
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::WindowText), dik, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    const qreal half = dik / 2.0;
    painter->drawRect(QRectF(option->rect).adjusted(half, half, -half, -half));
    painter->restore();
}

// The focused text box: a frame in the highlight colour as thick as the
// layout's lines, so the active box shows on a large screen too.
void SchermStijl::tekenVakFocus(const QStyleOption* option, QPainter* painter) const {
    const int dik = lijndikte();
    // At the design size Fusion's own one-pixel frame does.
    if (!(option->state & State_HasFocus) || dik < 2) {
        return;
    }
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), dik));
    painter->setBrush(Qt::NoBrush);
    const qreal half = dik / 2.0;
    painter->drawRect(QRectF(option->rect).adjusted(half, half, -half, -half));
    painter->restore();
}

// A flat face in the button's own colour inside a thin bevel: light above and
// left, dark below and right; pressed, the bevel turns round and the face
// darkens a little.
void SchermStijl::tekenKnopVlak(const QStyleOption* option, QPainter* painter) const {
    const QColor vlak = option->palette.color(QPalette::Button);
    const bool ingedrukt = option->state & (State_Sunken | State_On);
    const int dik = lijndikte();
    const QRect r = option->rect;

    painter->save();
    painter->fillRect(r, option->palette.color(QPalette::Shadow));
    const QRect binnen = r.adjusted(dik, dik, -dik, -dik);
    const QColor licht = ingedrukt ? vlak.darker(170) : vlak.lighter(170);
    const QColor donker = ingedrukt ? vlak.lighter(170) : vlak.darker(170);
    painter->fillRect(binnen, donker);
    painter->fillRect(binnen.adjusted(0, 0, -dik, -dik), licht);
    const QRect gezicht = binnen.adjusted(dik, dik, -dik, -dik);
    painter->fillRect(gezicht, ingedrukt ? vlak.darker(115) : vlak);

    // As with Fusion, focus shows once the keyboard has moved it: a dotted line
    // just inside the face, which keeps its colour.
    if ((option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange)) {
        painter->setPen(QPen(option->palette.color(QPalette::ButtonText), dik, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        const int rand = 2 * dik;
        painter->drawRect(gezicht.adjusted(rand, rand, -rand - dik, -rand - dik));
    }
    painter->restore();
}

void ZetSchermStijl() {
    QApplication::setStyle(new SchermStijl());
}
