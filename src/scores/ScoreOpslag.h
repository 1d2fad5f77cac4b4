#pragma once

#include "Resultaten.h"
#include "ScoreTabel.h"

#include <QFuture>
#include <QString>
#include <optional>

// The score file as the program uses it: one read-rank-write step after every
// marked page, under the lock beside the file, so that copies of the program
// on one computer, or on the computers of a class sharing one file, never
// overwrite each other's rows.

struct ScorePlek {
    QString Pad;
    // A file named by a school's setting: its folder must already be there.
    // Otherwise the folder is the program's own and is made on the first write.
    bool Gedeeld = false;
};

// The score file in use now: a school's setting, else the program's own file.
ScorePlek HuidigeScorePlek();

// What one step leaves: the table to show, and whether the page's total is in
// the score file now.
struct ScoreStapUitkomst {
    ScoreTabel Tabel;
    bool Bewaard = false;
};

// One marked page, from the window that marked it: the total to rank and the
// page's record for the results log (when given and the log is kept).
struct GemarkeerdePagina {
    QString Naam;
    double Score = 0;
    int Soort = 0;
    std::optional<Resultaat> Record;
};

// The step after a marked page. The page goes first into the queue in the
// child's own data folder (`wachtrij`), then every page of that queue bound
// for this score file is delivered in order under the file's lock: its total
// ranked into the file, its record appended to the log beside it. A page that
// cannot be delivered now (a file that cannot be read, locked or written, a
// folder that is gone) stays in the queue for the next step, and one line on
// standard error says what happened and that it will be delivered.
//
// The table shows the file as it is now, with the totals still waiting ranked
// into it in order: what the file will hold once they are delivered. When the
// file cannot be read at all, it is `laatste`, the last table shown, with this
// page's total ranked in.
ScoreStapUitkomst ScoreStap(const ScorePlek& plek, const QString& wachtrij,
                            const ScoreTabel& laatste, const GemarkeerdePagina& pagina);
// The same without a new page: delivers what waits (at the program's start).
ScoreStapUitkomst LeverWachtendeAf(const ScorePlek& plek, const QString& wachtrij,
                                   const ScoreTabel& laatste);

// ScoreStap on a thread of its own, so a window never waits on a slow or stuck
// share. Steps run one after the other, in the order they were started; at
// the program's end a step under way is finished first, within a bound.
QFuture<ScoreStapUitkomst> StartScoreStap(const ScorePlek& plek, const ScoreTabel& laatste,
                                          const GemarkeerdePagina& pagina);
QFuture<ScoreStapUitkomst> StartAflevering(const ScorePlek& plek);

// The table a top-ten screen shows: the file with the totals that still wait
// for it ranked in, as ScoreStap shows it; empty rows when it cannot be read.
ScoreTabel TeTonenTabel(const ScorePlek& plek, const QString& wachtrij);

// ScoreStap on this thread, with the queue of this user: true when the file now
// holds the ranked total; `tabel` becomes the table to show.
bool RangschikInBestand(const ScorePlek& plek, ScoreTabel& tabel, const QString& naam, double s,
                        int soort, const Resultaat* resultaat = nullptr);
