// A copy of the program's score step without its screens, for tests that need
// several processes at once or a process to stop:
//
//   score_rangschikker <pad | -> <naam> <soort> <totaal>...
//       ranks each total in turn into the score file, one per turn of the event
//       loop, as marked pages do, then prints the table it ends with. "-" uses
//       the score file the program would (a school's setting included). Ends
//       the normal way on SIGTERM or SIGINT. Exit status 0 when every total
//       was stored, 1 when one was not.
//   score_rangschikker --houd-slot <pad>
//       takes the lock of the score file, prints "vast" and keeps it until it
//       is killed.
//
// RANGSCHIKKER_HERNOEM_MS=n makes every rename of this process take n
// milliseconds more, as on a slow disk or network folder.

#include "BestandSlot.h"
#include "DataPad.h"
#include "ScoreBestand.h"
#include "ScoreOpslag.h"
#include "Signalen.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

extern "C" int rename(const char* van, const char* naar) {
    using Rename = int (*)(const char*, const char*);
    static const auto echt = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    static const int pauze = qEnvironmentVariableIntValue("RANGSCHIKKER_HERNOEM_MS");
    if (pauze > 0) {
        usleep(static_cast<useconds_t>(pauze) * 1000);
    }
    return echt(van, naar);
}

namespace {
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

    EindigBijSignaal([] { QCoreApplication::exit(0); });
    ScoreTabel tabel;
    bool allesBewaard = true;
    qsizetype volgende = 0;
    QTimer beurt;
    beurt.setInterval(0);
    QObject::connect(&beurt, &QTimer::timeout, [&] {
        if (volgende == totalen.size()) {
            QCoreApplication::exit(allesBewaard ? 0 : 1);
            return;
        }
        const double s = totalen[volgende++].toDouble();
        allesBewaard =
            RangschikInBestand(HuidigeScorePlek(), tabel, naam, s, soort) && allesBewaard;
    });
    beurt.start();
    const int uitkomst = app.exec();
    std::fputs(ScoreTekst(tabel).constData(), stdout);
    return uitkomst;
}
