#include "Scores.h"

#include "BestandSlot.h"
#include "ScoreOpslag.h"
#include "frmScores1.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QTimer>

namespace {
// How long a window waits for its step before it goes on without it.
constexpr int StapWachttijd = SlotWachttijd + 1000;

// Lists a step's table once it is done, on the top-ten screen as it is then.
void toonLater(const QFuture<ScoreStapUitkomst>& stap) {
    auto* kijker = new QFutureWatcher<ScoreStapUitkomst>();
    QObject::connect(kijker, &QFutureWatcher<ScoreStapUitkomst>::finished, kijker, [kijker] {
        if (frmScores1* scherm = BestaandScoresScherm()) {
            scherm->ToonTabel(kijker->result().Tabel);
        }
        kijker->deleteLater();
    });
    kijker->setFuture(stap);
}
} // namespace

bool BewaarScore(ScoreTabel& tabel, const QString& naam, double s, int soort,
                 const Resultaat* resultaat) {
    // The top-ten screen exists from the first marked page on, hidden, so its
    // list follows every page.
    ScoresScherm();
    GemarkeerdePagina pagina{naam, s, soort, std::nullopt};
    if (resultaat) {
        pagina.Record = *resultaat;
    }
    const QFuture<ScoreStapUitkomst> stap = StartScoreStap(HuidigeScorePlek(), tabel, pagina);
    QEventLoop wacht;
    QFutureWatcher<ScoreStapUitkomst> kijker;
    QObject::connect(&kijker, &QFutureWatcher<ScoreStapUitkomst>::finished, &wacht,
                     &QEventLoop::quit);
    QTimer::singleShot(StapWachttijd, &wacht, &QEventLoop::quit);
    kijker.setFuture(stap);
    if (!stap.isFinished()) {
        wacht.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!stap.isFinished()) {
        toonLater(stap);
        return false;
    }
    tabel = stap.result().Tabel;
    if (frmScores1* scherm = BestaandScoresScherm()) {
        scherm->ToonTabel(tabel);
    }
    return stap.result().Bewaard;
}

void LeverWachtendePaginasAf() {
    toonLater(StartAflevering(HuidigeScorePlek()));
}
