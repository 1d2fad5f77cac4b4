#pragma once

#include <QProxyStyle>

// The look of every control, over Fusion: the metrics Fusion keeps in fixed
// pixels (check and option indicators, message-box icons, dialog margins) grow
// with the layout factor, and button faces show their colour flat, exactly as
// set, instead of Fusion's gradient.
class SchermStijl final : public QProxyStyle {
public:
    SchermStijl();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    void tekenKnopVlak(const QStyleOption* option, QPainter* painter) const;
};

// Puts the program's style in place for the whole application.
void ZetSchermStijl();
