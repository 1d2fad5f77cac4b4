#include "PaginaFouten.h"

namespace {
QString vakjes(const std::array<QString, 4>& v) {
    return SplitsingTekst({v[0], v[1], v[2], v[3]});
}
} // namespace

QList<FoutWoord> PaginaFouten(const ControlePagina& pagina, int oefening) {
    QList<FoutWoord> fouten;
    for (const ControleRij& rij : pagina) {
        if (oefening == 1 && rij.antwoord != rij.oplossing) {
            fouten.append({rij.woord, vakjes(rij.antwoord), vakjes(rij.oplossing)});
        } else if (oefening != 1 && rij.antwoord[0] != rij.oplossing[0]) {
            fouten.append({rij.woord, rij.antwoord[0], rij.oplossing[0]});
        }
    }
    return fouten;
}
