#pragma once

#include <QProxyStyle>

// The look of every control, over Fusion: the metrics Fusion keeps in fixed
// pixels (check and option indicators, message-box and button icons, dialog
// margins, button padding, scroll bars, the text cursor) grow with the layout
// factor, and so do the focus marks; button faces show their colour flat,
// exactly as set, instead of Fusion's gradient.
class SchermStijl final : public QProxyStyle {
public:
    SchermStijl();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;

private:
    void tekenKnopVlak(const QStyleOption* option, QPainter* painter) const;
    void tekenFocusRand(const QStyleOption* option, QPainter* painter) const;
    void tekenVakFocus(const QStyleOption* option, QPainter* painter) const;
};

// Puts the program's style in place for the whole application.
void ZetSchermStijl();
