/*
 * Applies the same right-or-wrong tests as the marking in Controle, so the logged words are
 * exactly those that cost points.
 */
#include "PaginaFouten.h"

namespace {
QString vakjes(const std::array<QString, 4>& v) {
    return SplitsingTekst({v[0], v[1], v[2], v[3]});
}
} // namespace

QList<FoutWoord> PaginaFouten(const ControlePagina& pagina, int oefening) {
    QList<FoutWoord> fouten;
    for (const ControleRij& rij : pagina) {
        if (oefening == 1 && rij.Antwoord != rij.Oplossing) {
            fouten.append({rij.Woord, vakjes(rij.Antwoord), vakjes(rij.Oplossing)});
        } else if (oefening != 1 && rij.Antwoord[0] != rij.Oplossing[0]) {
            fouten.append({rij.Woord, rij.Antwoord[0], rij.Oplossing[0]});
        }
    }
    return fouten;
}
