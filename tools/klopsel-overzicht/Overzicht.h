#pragma once

#include "FoutSoort.h"
#include "ResultatenLezen.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

// The figures of the teacher's overview, worked out from the records of the
// results log. Plain code: the window only shows what these return.

enum class PeriodeKeuze { DezeWeek, DezeMaand, Alles };

// The days a record must fall on, both ends included; an open end is an
// invalid date. A record counts on the day its own clock showed.
struct Periode {
    QDate Van;
    QDate Tot;
    bool Bevat(const QDate& dag) const;
    bool Bevat(qint32 juliaanseDag) const;
};
// This week runs from Monday, this month from its first day, both to today.
Periode PeriodeVoor(PeriodeKeuze keuze, const QDate& vandaag);

// The same child under small differences of typing ("Sanne", "sanne ",
// "SANNE") is one child.
QString KindSleutel(const QString& naam);

// A log made ready for the overview, once after each reading: every record's
// child and every wrong answer's kind are worked out here, so that a change
// of period or child only counts.
struct Klas {
    Logboek Log;
    std::vector<qint32> Kind;       // a record's child, in Sleutels
    QList<QString> Sleutels;        // each child's key
    std::vector<FoutSoort> Soort;   // the kind of each of Log.Fouten
    QHash<QString, qint32> KindVan; // a key's child
};
Klas MaakKlas(Logboek log);

struct KindCijfers {
    QString Sleutel;
    QString Naam;       // as written in the child's latest record
    int Paginas = 0;    // 0: practised before, not in the period
    double Aandeel = 0; // mean over the pages of points / most possible, 0..1
    int Procent = 0;    // that mean in whole percents, rounded half up exactly
    QDate LaatsteDag;   // in the period, or ever when not practised in it
};
// One row a child: those with pages in the period, the weakest first, then
// the children who practised before but not in the period.
QList<KindCijfers> Kinderen(const Klas& klas, const Periode& periode);

struct WoordCijfers {
    QString Woord;
    int Oefening = 1; // splitting and counting are different skills: one row each
    int KeerFout = 0;
    int Kinderen = 0;     // children who got it wrong at least once
    QString Juist;        // the right split, or "3 klankgroepen"
    QString VaakstGetypt; // the wrong answer typed most often
};
// The words answered wrong in the period, most often first; with a key, only
// that child's.
QList<WoordCijfers> VaakFout(const Klas& klas, const Periode& periode,
                             const std::optional<QString>& kindSleutel = std::nullopt);

// How often each kind of mistake was made in the period, most often first,
// with the latest example of it ("katt-en (kat-ten)").
struct SoortCijfers {
    FoutSoort Soort = FoutSoort::Leeg;
    int Keer = 0;
    QString Voorbeeld;
};
QList<SoortCijfers> FoutSoorten(const Klas& klas, const Periode& periode,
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
Verloop VerloopVan(const Klas& klas, const Periode& periode, const QString& kindSleutel);
