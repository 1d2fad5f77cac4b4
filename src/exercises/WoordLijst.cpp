#include "WoordLijst.h"

#include "DataPad.h"
#include "Tekst.h"
#include "Willekeur.h"

#include <QFile>

QStringList SnijRegel(const QString& regel) { return regel.split(QLatin1Char('|')); }

GelezenRegel LeesWoordRegel(const QString& pad, int n) {
    QFile bestand(pad);
    if (n < 1 || !bestand.open(QIODevice::ReadOnly)) {
        return {LeesFout::BestandOntbreekt, {}};
    }
    for (int overslaan = n; overslaan > 1; --overslaan) {
        if (bestand.atEnd()) {
            return {LeesFout::TeWeinigRegels, {}};
        }
        bestand.readLine();
    }
    if (bestand.atEnd()) {
        return {LeesFout::TeWeinigRegels, {}};
    }
    QByteArray regel = bestand.readLine();
    if (regel.endsWith('\n')) {
        regel.chop(1);
    }
    if (regel.endsWith('\r')) {
        regel.chop(1);
    }
    return {LeesFout::Geen, SnijRegel(DecodeerRegel(regel))};
}

QString WoordPad() { return DataPad("Data", "klopsel.txt"); }

int TrekRegelnummer() { return Willekeur::Trek(AantalWoorden); }
