// A copy of the program's score step without its screens, for tests that need
// several processes at once or a process to stop:
//
//   score_rangschikker <pad | -> <naam> <soort> <totaal>...
//       ranks each total in turn into the score file, one per turn of the event
//       loop, as marked pages do, and appends to the log beside it a record of
//       a full page numbered 1, 2, ... for each; then prints the table it ends
//       with. "-" uses
//       the score file the program would (a school's setting included). Ends
//       the normal way on SIGTERM or SIGINT. Exit status 0 when every total
//       was stored, 1 when one was not.
//   score_rangschikker --houd-slot <pad>
//       takes the lock of the score file, prints "vast" and keeps it until it
//       is killed.
//
// With no totals it delivers the pages that wait from an earlier run, as the
// program does at its start. The steps run as the program runs them: off the
// main thread, one after the other.
//
// The file system can be made to misbehave through the program's own seam:
// RANGSCHIKKER_HERNOEM_MS=n makes every rename of a score file take n
// milliseconds more (half before, half after it), as on a slow network folder;
// RANGSCHIKKER_HERNOEM_HANGT=1 makes them never return, as on a share that is gone;
// RANGSCHIKKER_SCHIJFRUIMTE=n lets the process write n bytes in all and then finds the disk full,
// part-way through a write.

#include "BestandSlot.h"
#include "GewoonBestand.h"
#include "ScoreBestand.h"
#include "ScoreOpslag.h"
#include "ScorePad.h"
#include "Signalen.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {
class LastigBestandssysteem final : public Bestandssysteem {
public:
    ssize_t Schrijf(int fd, const char* data, size_t aantal) override {
        if (ruimte_ < 0) {
            return Bestandssysteem::Schrijf(fd, data, aantal);
        }
        if (ruimte_ == 0) {
            errno = ENOSPC;
            return -1;
        }
        const auto deel = std::min<qint64>(ruimte_, qint64(aantal));
        const ssize_t n = Bestandssysteem::Schrijf(fd, data, size_t(deel));
        ruimte_ -= n > 0 ? n : 0;
        return n;
    }
    // Only the score file's renames: the class folder is the slow share, the
    // child's own data folder is not.
    int Hernoem(const char* van, const char* naar) override {
        if (QByteArrayView(naar).endsWith("scores1.dat")) {
            while (hangt_) {
                pause();
            }
            // Half before the rename and half after it, so a kill lands
            // on either side of the moment the file changes.
            usleep(static_cast<useconds_t>(pauze_) * 500);
            const int uitkomst = Bestandssysteem::Hernoem(van, naar);
            usleep(static_cast<useconds_t>(pauze_) * 500);
            return uitkomst;
        }
        return Bestandssysteem::Hernoem(van, naar);
    }

private:
    const int pauze_ = qEnvironmentVariableIntValue("RANGSCHIKKER_HERNOEM_MS");
    const bool hangt_ = qEnvironmentVariableIntValue("RANGSCHIKKER_HERNOEM_HANGT") != 0;
    std::atomic<qint64> ruimte_ = qEnvironmentVariableIsSet("RANGSCHIKKER_SCHIJFRUIMTE")
                                      ? qEnvironmentVariableIntValue("RANGSCHIKKER_SCHIJFRUIMTE")
                                      : -1;
};

int houdSlot(const QString& pad) {
    OnderBestandSlot(pad, [] {
        std::puts("vast");
        std::fflush(stdout);
        for (;;) {
            pause();
        }
    });
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("klopsel"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--houd-slot")) {
        return houdSlot(args[1]);
    }
    if (args.size() < 3) {
        std::fputs("gebruik: score_rangschikker <pad|-> <naam> <soort> <totaal>...\n", stderr);
        return 2;
    }
    if (args[0] != QLatin1String("-")) {
        ZetScorePad(args[0]);
    }
    const QString naam = args[1];
    const int soort = args[2].toInt();
    const QStringList totalen = args.mid(3);

    ZetBestandssysteem(std::make_unique<LastigBestandssysteem>());
    EindigBijSignaal([] { QCoreApplication::exit(0); });
    ScoreTabel tabel;
    bool allesBewaard = true;
    qsizetype volgende = 0;
    QFutureWatcher<ScoreStapUitkomst> kijker;
    const auto beurt = [&] {
        const ScorePlek plek = HuidigeScorePlek();
        if (totalen.isEmpty() && volgende++ == 0) {
            kijker.setFuture(StartAflevering(plek));
        } else if (volgende < totalen.size()) {
            const double s = totalen[volgende++].toDouble();
            // Every page a full page, numbered in turn: the log tells each apart.
            const int maximum = soort == 1 ? 20 : 10;
            const Resultaat record =
                MaakResultaat(naam, soort, int(volgende), maximum, maximum, {});
            kijker.setFuture(StartScoreStap(plek, tabel, {naam, s, soort, record}));
        } else {
            QCoreApplication::exit(allesBewaard ? 0 : 1);
        }
    };
    QObject::connect(&kijker, &QFutureWatcher<ScoreStapUitkomst>::finished, [&] {
        const ScoreStapUitkomst uit = kijker.result();
        tabel = uit.Tabel;
        allesBewaard = allesBewaard && (uit.Bewaard || totalen.isEmpty());
        beurt();
    });
    QMetaObject::invokeMethod(&app, beurt, Qt::QueuedConnection);
    const int uitkomst = app.exec();
    std::fputs(ScoreTekst(tabel).constData(), stdout);
    return uitkomst;
}
