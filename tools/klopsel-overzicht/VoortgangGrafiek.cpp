/*
 * Draws one child's daily mean share as a chart. Toon clears the chart and widens the given first
 * and last day to every day in the Verloop. It then builds a category x axis counted in days from
 * the first day, labelled on the days TikDagen picks, and a y axis from 0 to 100 percent. Each
 * exercise gets a scatter series for all its days and a line series for each run of days no more
 * than GrootsteSprong apart. Leeg clears the series, axes and title.
 */
#include "VoortgangGrafiek.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace {
// Days further apart than this are not joined by a line.
constexpr int GrootsteSprong = 7;

const QLocale& nederlands() {
    static const QLocale taal(QLocale::Dutch, QLocale::Netherlands);
    return taal;
}

// removeAllSeries deletes the series; removeAxis hands an axis back to the caller, so it is
// deleted here.
void leegGrafiek(QChart* grafiek) {
    grafiek->removeAllSeries();
    for (QAbstractAxis* as : grafiek->axes()) {
        grafiek->removeAxis(as);
        delete as;
    }
}

// Midday of `dag`, counted in days from `begin`.
double plek(const QDate& begin, const QDate& dag) {
    // A day fills the slot from its number to the next, and its point sits in the middle: with
    // begin on 1 May, 3 May lies at 2.5.
    return double(begin.daysTo(dag)) + 0.5;
}
} // namespace

QList<QDate> TikDagen(const QDate& eerste, const QDate& laatste) {
    QList<QDate> dagen;
    const qint64 lengte = eerste.daysTo(laatste);
    // Up to 10 days apart, every day gets a tick; up to 16 weeks, only Mondays; longer, the first
    // of each month.
    if (lengte <= 10) {
        for (QDate d = eerste; d <= laatste; d = d.addDays(1)) {
            dagen.append(d);
        }
    } else if (lengte <= 16 * 7) {
        // (8 - dayOfWeek) % 7 steps to the first Monday on or after eerste: Monday gives 0,
        // Tuesday 6, Sunday 1.
        for (QDate d = eerste.addDays((8 - eerste.dayOfWeek()) % 7); d <= laatste;
             d = d.addDays(7)) {
            dagen.append(d);
        }
    } else {
        QDate d(eerste.year(), eerste.month(), 1);
        // The first of eerste's month counts only when it is eerste itself; otherwise ticks start
        // at the first of the next month.
        for (d = d < eerste ? d.addMonths(1) : d; d <= laatste; d = d.addMonths(1)) {
            dagen.append(d);
        }
    }
    return dagen;
}

// The view gets its chart when it is made: a chart set later would leave the
// view's own first chart behind, owned by nobody.
VoortgangGrafiek::VoortgangGrafiek(QWidget* ouder) : QChartView(new QChart, ouder) {
    setObjectName("chtVoortgang");
    chart()->setLocale(nederlands());
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setRenderHint(QPainter::Antialiasing);
}

void VoortgangGrafiek::Leeg() {
    leegGrafiek(chart());
    chart()->setTitle(QString());
}

void VoortgangGrafiek::Toon(const QString& naam, const Verloop& verloop, QDate eerste,
                            QDate laatste) {
    QChart* grafiek = chart();
    leegGrafiek(grafiek);
    // The chart's title is rich text; a child's name is shown as typed.
    grafiek->setTitle(
        QStringLiteral("<b>Voortgang van %1</b>: gemiddelde punten per pagina, per dag")
            .arg(naam.toHtmlEscaped()));
    for (const QList<DagCijfer>* lijn : {&verloop.Oefening1, &verloop.Oefening2}) {
        for (const DagCijfer& d : *lijn) {
            // The given days only widen the axis. An invalid one is replaced by the data, and any
            // day with data outside the range widens it.
            eerste = eerste.isValid() ? std::min(eerste, d.Dag) : d.Dag;
            laatste = laatste.isValid() ? std::max(laatste, d.Dag) : d.Dag;
        }
    }
    // With no days given and no data, the chart shows only its title.
    if (!eerste.isValid()) {
        return;
    }
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The range is the number of days plus one, so the last day's slot ends at the right edge: 1
    // to 3 May gives 0 to 3.
    x->setRange(0, double(eerste.daysTo(laatste) + 1));
    for (const QDate& dag : TikDagen(eerste, laatste)) {
        x->append(nederlands().toString(dag, QStringLiteral("d MMM")), plek(eerste, dag));
    }
    auto* y = new QValueAxis;
    y->setRange(0, 100);
    y->setTickCount(6);
    y->setLabelFormat(QStringLiteral("%d%%"));
    grafiek->addAxis(x, Qt::AlignBottom);
    grafiek->addAxis(y, Qt::AlignLeft);

    const std::pair<const QList<DagCijfer>*, QString> lijnen[] = {
        {&verloop.Oefening1, QStringLiteral("Oefening 1: klankgroepen splitsen")},
        {&verloop.Oefening2, QStringLiteral("Oefening 2: klankgroepen tellen")}};
    const QColor kleuren[] = {QColor(0x3A, 0x86, 0xFF), QColor(0x8E, 0x6C, 0xEF)};
    for (int i = 0; i < 2; ++i) {
        const QList<DagCijfer>& dagen = *lijnen[i].first;
        auto* punten = new QScatterSeries;
        punten->setName(lijnen[i].second);
        punten->setColor(kleuren[i]);
        punten->setBorderColor(kleuren[i]);
        punten->setMarkerSize(9);
        QLineSeries* stuk = nullptr;
        for (qsizetype d = 0; d < dagen.size(); ++d) {
            const QPointF p(plek(eerste, dagen[d].Dag), dagen[d].Aandeel * 100);
            punten->append(p);
            // A run breaks at an exercise's first day and after any gap over GrootsteSprong days.
            // Days on 1, 3 and 12 May give a line from 1 to 3 May and a lone dot on 12 May.
            if (d == 0 || dagen[d - 1].Dag.daysTo(dagen[d].Dag) > GrootsteSprong) {
                stuk = nullptr;
                continue;
            }
            // A new line piece starts from the previous day's point, so the two days are joined.
            if (!stuk) {
                stuk = new QLineSeries;
                stuk->setPen(QPen(kleuren[i], 2.5));
                stuk->append(plek(eerste, dagen[d - 1].Dag), dagen[d - 1].Aandeel * 100);
                // The piece is added to the chart before attachAxis, which needs the series in the
                // chart.
                grafiek->addSeries(stuk);
                stuk->attachAxis(x);
                stuk->attachAxis(y);
                // Line pieces hide their legend markers, so the legend shows one named entry per
                // exercise, taken from the dots.
                for (QLegendMarker* m : grafiek->legend()->markers(stuk)) {
                    m->setVisible(false);
                }
            }
            stuk->append(p);
        }
        grafiek->addSeries(punten);
        punten->attachAxis(x);
        punten->attachAxis(y);
    }
}
