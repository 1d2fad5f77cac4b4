/*
 * Builds the program's style on top of Fusion. pixelMetric scales a fixed set of Fusion's sizes by
 * Twips::Factor(). drawPrimitive sends command-button panels to tekenKnopVlak, and every other
 * element goes to Fusion. The bevel width in tekenKnopVlak comes from the same factor.
 * ZetSchermStijl installs one instance for the whole application.
 */
#include "Stijl.h"

#include "Twips.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

SchermStijl::SchermStijl() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int SchermStijl::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    // Fusion's own value is asked first and then scaled, so each listed metric keeps Fusion's
    // proportions.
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
        // lround rounds halves away from zero: a metric of 13 at factor 1.5 gives 19.5, which
        // becomes 20.
        return static_cast<int>(std::lround(basis * Twips::Factor()));
    default:
        return basis;
    }
}

void SchermStijl::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    // The early return keeps Fusion from painting its gradient over the flat face.
    if (element == PE_PanelButtonCommand) {
        tekenKnopVlak(option, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

namespace {
int lijndikte() {
    // Bevel width in pixels is the factor rounded, never below 1: at factor 0.4 it is still 1, and
    // at 2.6 it is 3.
    return std::max(1, static_cast<int>(std::lround(Twips::Factor())));
}
} // namespace

// A flat face in the button's own colour inside a thin bevel: light above and
// left, dark below and right; pressed, the bevel turns round and the face
// darkens a little.
void SchermStijl::tekenKnopVlak(const QStyleOption* option, QPainter* painter) const {
    const QColor vlak = option->palette.color(QPalette::Button);
    const bool ingedrukt = option->state & (State_Sunken | State_On);
    const int dik = lijndikte();
    const QRect r = option->rect;

    // save and restore keep the focus line's pen and brush from reaching the painter's later
    // users.
    painter->save();
    // The fills are layered, each one smaller than the last. Shadow forms an outer border dik
    // wide. The dark colour fills the inside. The light colour then covers all but a dik-wide
    // strip at the right and bottom, which stays dark.
    painter->fillRect(r, option->palette.color(QPalette::Shadow));
    const QRect binnen = r.adjusted(dik, dik, -dik, -dik);
    // Pressed, light and dark swap, so the bevel reads as sunken.
    const QColor licht = ingedrukt ? vlak.darker(170) : vlak.lighter(170);
    const QColor donker = ingedrukt ? vlak.lighter(170) : vlak.darker(170);
    painter->fillRect(binnen, donker);
    painter->fillRect(binnen.adjusted(0, 0, -dik, -dik), licht);
    const QRect gezicht = binnen.adjusted(dik, dik, -dik, -dik);
    // The face lies 2*dik in from the outer edge.
    painter->fillRect(gezicht, ingedrukt ? vlak.darker(115) : vlak);

    // As with Fusion, focus shows once the keyboard has moved it: a dotted line
    // just inside the face, which keeps its colour.
    if ((option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange)) {
        painter->setPen(QPen(option->palette.color(QPalette::ButtonText), dik, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        const int rand = 2 * dik;
        // The dotted rectangle sits 2*dik inside the face, trimmed on the right and bottom by a
        // further dik, one pen width.
        painter->drawRect(gezicht.adjusted(rand, rand, -rand - dik, -rand - dik));
    }
    painter->restore();
}

void ZetSchermStijl() {
    // QApplication::setStyle takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new SchermStijl());
}
