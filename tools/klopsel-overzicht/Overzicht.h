#pragma once

#include "ResultatenLezen.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The figures of the teacher's overview, worked out from the records of the
// results log. Plain code: the window only shows what these return.

enum class PeriodeKeuze { DezeWeek, DezeMaand, Alles };

// The days a record must fall on, both ends included; an open end is an
// invalid date. A record counts on the day its own clock showed.
struct Periode {
    QDate Van;
    QDate Tot;
    bool Bevat(const QDate& dag) const;
};
// This week runs from Monday, this month from its first day, both to today.
Periode PeriodeVoor(PeriodeKeuze keuze, const QDate& vandaag);

// The same child under small differences of typing ("Sanne", "sanne ",
// "SANNE") is one child.
QString KindSleutel(const QString& naam);

struct KindCijfers {
    QString Sleutel;
    QString Naam; // as written in the child's latest record
    int Paginas = 0;
    double Aandeel = 0; // mean over the pages of points / most possible, 0..1
    QDate LaatsteDag;
};
// One row a child with pages in the period, the weakest first.
QList<KindCijfers> Kinderen(const QList<Resultaat>& log, const Periode& periode);

struct WoordCijfers {
    QString Woord;
    int KeerFout = 0;
    int Kinderen = 0;     // children who got it wrong at least once
    QString Juist;        // the right split, or the right count when only exercise 2 missed it
    QString VaakstGetypt; // the wrong answer typed most often
};
// The words answered wrong in the period, most often first; with a key, only
// that child's.
QList<WoordCijfers> VaakFout(const QList<Resultaat>& log, const Periode& periode,
                             const std::optional<QString>& kindSleutel = std::nullopt);

// A child's practice per day and exercise: the mean share of the day's pages.
struct DagCijfer {
    QDate Dag;
    double Aandeel = 0;
    int Paginas = 0;
};
struct Verloop {
    QList<DagCijfer> Oefening1;
    QList<DagCijfer> Oefening2;
};
Verloop VerloopVan(const QList<Resultaat>& log, const Periode& periode, const QString& kindSleutel);
