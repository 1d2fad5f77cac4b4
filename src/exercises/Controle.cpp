#include "Controle.h"

#include <QStringList>

namespace {
const QString CrLf = QStringLiteral("\r\n");

template <typename Regel, typename Juist>
Uitslag Controleer(const ControlePagina& pagina, int puntenPerWoord, Regel regel, Juist juist) {
    Uitslag u;
    QStringList regels;
    for (const ControleRij& rij : pagina) {
        regels << regel(rij);
        if (juist(rij)) {
            u.PaginaPunten += puntenPerWoord;
        }
    }
    u.OplossingTekst = regels.join(CrLf);
    u.AllesJuist = u.PaginaPunten == puntenPerWoord * static_cast<int>(pagina.size());
    return u;
}
} // namespace

Uitslag ControleerSplitsing(const ControlePagina& pagina) {
    return Controleer(
        pagina, 2,
        [](const ControleRij& r) {
            return r.oplossing[0] + ' ' + r.oplossing[1] + ' ' + r.oplossing[2] + ' ' +
                   r.oplossing[3];
        },
        [](const ControleRij& r) { return r.antwoord == r.oplossing; });
}

Uitslag ControleerAantal(const ControlePagina& pagina) {
    return Controleer(
        pagina, 1,
        [](const ControleRij& r) {
            return r.woord + QStringLiteral("  =  ") + r.oplossing[0] +
                   QStringLiteral("   klankgroep(en)");
        },
        [](const ControleRij& r) { return r.antwoord[0] == r.oplossing[0]; });
}

Verdict VerdictVoor(const Uitslag& uitslag) {
    const QString kop = CrLf + CrLf + QStringLiteral("De oplossingen zijn : ") + CrLf + CrLf +
                        uitslag.OplossingTekst + CrLf + CrLf;
    const QString probeer = QStringLiteral("Probeer de volgende oefening eens.");
    if (uitslag.AllesJuist) {
        return {QStringLiteral("PRIMA ZO !"), Pictogram::Informatie,
                QStringLiteral("Alle antwoorden zijn juist.") + kop + probeer};
    }
    return {QStringLiteral("OEPS !"), Pictogram::Uitroep,
            QStringLiteral("Helaas ! Je maakte fouten !") + kop +
                QStringLiteral("Dat moet je toch beter kunnen.") + CrLf + CrLf + probeer};
}
