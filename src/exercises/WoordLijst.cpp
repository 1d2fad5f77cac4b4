#include "WoordLijst.h"

#include "DataPad.h"
#include "Tekst.h"
#include "Willekeur.h"

#include <QFile>

QStringList SnijRegel(const QString& regel) {
    return regel.split(QLatin1Char('|'));
}

namespace {
// The file is scanned for line ends a block at a time: reading it line by line
// allocates for every skipped line, and a page would spend most of its time there.
constexpr qint64 BlokGrootte = 64 * 1024;
} // namespace

GelezenRegel LeesWoordRegel(const QString& pad, int n) {
    QFile bestand(pad);
    if (n < 1 || !bestand.open(QIODevice::ReadOnly)) {
        return {LeesFout::BestandOntbreekt, {}};
    }
    QByteArray blok = bestand.read(BlokGrootte);
    qsizetype begin = 0;
    for (int overslaan = n; overslaan > 1; --overslaan) {
        qsizetype eind = blok.indexOf('\n', begin);
        while (eind < 0) {
            blok = bestand.read(BlokGrootte);
            if (blok.isEmpty()) {
                return {LeesFout::TeWeinigRegels, {}};
            }
            eind = blok.indexOf('\n');
        }
        begin = eind + 1;
    }
    // Line n runs to its line end or to the end of the file.
    QByteArray regel = blok.mid(begin);
    qsizetype eind = regel.indexOf('\n');
    while (eind < 0) {
        const QByteArray meer = bestand.read(BlokGrootte);
        if (meer.isEmpty()) {
            break;
        }
        const qsizetype gelezen = regel.size();
        regel += meer;
        eind = regel.indexOf('\n', gelezen);
    }
    if (regel.isEmpty()) {
        return {LeesFout::TeWeinigRegels, {}};
    }
    if (eind >= 0) {
        regel.truncate(eind);
    }
    if (regel.endsWith('\r')) {
        regel.chop(1);
    }
    return {LeesFout::Geen, SnijRegel(DecodeerRegel(regel))};
}

QString WoordPad() {
    return DataPad("Data", "klopsel.txt");
}

int TrekRegelnummer() {
    return Willekeur::Trek(AantalWoorden);
}
