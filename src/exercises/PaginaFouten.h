#pragma once

#include "Controle.h"
#include "Resultaten.h"

// The words of a marked page that the check found wrong, as the results log
// holds them: exercise 1 the boxes joined by "-" (typed and right), exercise 2
// the number as typed and the right count.
QList<FoutWoord> PaginaFouten(const ControlePagina& pagina, int oefening);
