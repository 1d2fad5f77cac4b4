// Writes a results log as a class would leave it, for looking at the overview
// or trying it out:  klopsel_klaslog PAD [weken] [kinderen]
#include "KlasLog.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList argumenten = app.arguments();
    if (argumenten.size() < 2) {
        std::fprintf(stderr, "usage: klopsel_klaslog PAD [weken] [kinderen]\n");
        return 2;
    }
    KlasInstelling klas;
    klas.Weken = argumenten.value(2, "4").toInt();
    klas.Kinderen = argumenten.value(3, "25").toInt();
    const QList<Resultaat> log = MaakKlasLog(klas, KLOPSEL_SOURCE_DIR "/install/Data/klopsel.txt");
    QSaveFile bestand(argumenten[1]);
    const QByteArray tekst = KlasLogTekst(log);
    if (log.isEmpty() || !bestand.open(QIODevice::WriteOnly) ||
        bestand.write(tekst) != tekst.size() || !bestand.commit()) {
        std::fprintf(stderr, "klopsel_klaslog: could not write %s\n", qPrintable(argumenten[1]));
        return 1;
    }
    std::printf("%lld records in %s\n", static_cast<long long>(log.size()),
                qPrintable(argumenten[1]));
    return 0;
}
