#pragma once

#include "Overzicht.h"

#include <QChartView>

// A child's progress per day, one line per exercise. A day is a dot; a line
// joins only days less than a week apart, so a holiday shows as a gap. Ticks
// fall on Mondays (on every day for a short period, on the first of each
// month for a long one).
class VoortgangGrafiek final : public QChartView {
    Q_OBJECT
public:
    explicit VoortgangGrafiek(QWidget* ouder = nullptr);
    // `eerste` and `laatste`: the days the axis covers at least.
    void Toon(const QString& naam, const Verloop& verloop, QDate eerste, QDate laatste);
    void Leeg();
};

// The days on which the axis has a tick, from `eerste` to `laatste`.
QList<QDate> TikDagen(const QDate& eerste, const QDate& laatste);
