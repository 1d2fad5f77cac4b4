/*
 * Both exercises mark a page through one template. It writes a solution line for every row, right
 * or wrong, and adds the exercise's points for each right row. VerdictVoor then wraps those lines
 * in the praise or the rebuke.
 */
#include "Controle.h"

#include <QStringList>

namespace {
const QString CrLf = QStringLiteral("\r\n");

template <typename Regel, typename Juist>
Uitslag controleer(const ControlePagina& pagina, int puntenPerWoord, Regel regel, Juist juist) {
    Uitslag u;
    QStringList regels;
    for (const ControleRij& rij : pagina) {
        regels << regel(rij);
        if (juist(rij)) {
            u.PaginaPunten += puntenPerWoord;
        }
    }
    u.OplossingTekst = regels.join(CrLf);
    // Full marks only: for exercise 1, nine right rows give 18 of 20 points and AllesJuist stays
    // false.
    u.AllesJuist = u.PaginaPunten == puntenPerWoord * static_cast<int>(pagina.size());
    return u;
}
} // namespace

Uitslag ControleerSplitsing(const ControlePagina& pagina) {
    return controleer(
        pagina, 2,
        [](const ControleRij& r) {
            // Boxes are joined by single spaces even when empty, so kat|1|kat||| shows "kat"
            // followed by three spaces.
            return r.Oplossing[0] + ' ' + r.Oplossing[1] + ' ' + r.Oplossing[2] + ' ' +
                   r.Oplossing[3];
        },
        [](const ControleRij& r) { return r.Antwoord == r.Oplossing; });
}

Uitslag ControleerAantal(const ControlePagina& pagina) {
    return controleer(
        pagina, 1,
        [](const ControleRij& r) {
            return r.Woord + QStringLiteral("  =  ") + r.Oplossing[0] +
                   QStringLiteral("   klankgroep(en)");
        },
        [](const ControleRij& r) { return r.Antwoord[0] == r.Oplossing[0]; });
}

Verdict VerdictVoor(const Uitslag& uitslag) {
    // Blank lines around the solutions set them apart from the message before and the advice
    // after.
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
