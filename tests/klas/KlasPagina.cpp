// One child's turn on the class files, as the exercise screen stores a marked
// page, without its screens:
//
//   klas_pagina <naam> <soort> <pagina's>
//       marks that many pages of exercise <soort>, every word right; after
//       each page the running total goes into the top ten and the page into
//       the results log, in the files the computer's settings name. Prints the
//       table it ends with. Exit status 0 when every page was stored, 1 when
//       one was not.

#include "Resultaten.h"
#include "ScoreBestand.h"
#include "ScoreOpslag.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("klopsel"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 3) {
        std::fputs("gebruik: klas_pagina <naam> <soort> <pagina's>\n", stderr);
        return 2;
    }
    const QString naam = args[0];
    const int soort = args[1].toInt();
    const int paginas = args[2].toInt();
    const int maximum = soort == 1 ? 20 : 10;
    ScoreTabel tabel;
    bool allesBewaard = true;
    for (int pagina = 1; pagina <= paginas; ++pagina) {
        const Resultaat resultaat = MaakResultaat(naam, soort, pagina, maximum, maximum, {});
        allesBewaard = RangschikInBestand(HuidigeScorePlek(), tabel, naam, pagina * maximum, soort,
                                          &resultaat) &&
                       allesBewaard;
    }
    std::fputs(ScoreTekst(tabel).constData(), stdout);
    return allesBewaard ? 0 : 1;
}
