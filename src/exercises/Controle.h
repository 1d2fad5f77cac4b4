#pragma once

#include "BerichtSoort.h"

#include <QString>
#include <array>

// Marking a page: plain code the exercise screens wire to "Juist ?".

// One row of a page as the check sees it: the word shown, the child's answers
// and the hidden solution (exercise 2 uses only the first box of each).
struct ControleRij {
    QString Woord;
    std::array<QString, 4> Antwoord;
    std::array<QString, 4> Oplossing;
};
using ControlePagina = std::array<ControleRij, 10>;

struct Uitslag {
    // The ten solution lines joined by CR LF, none after the last.
    QString OplossingTekst;
    int PaginaPunten = 0;
    bool AllesJuist = false;
};

// Exercise 1: a word is right when all four boxes equal their solution exactly
// (case, spaces, empty boxes all count); 2 points a word, all right at 20.
Uitslag ControleerSplitsing(const ControlePagina& pagina);
// Exercise 2: the count is compared as text, so " 3" and "03" are wrong;
// 1 point a word, all right at 10.
Uitslag ControleerAantal(const ControlePagina& pagina);

// The verdict box: title, icon and the text with every solution.
struct Verdict {
    QString Titel;
    ::Pictogram Pictogram;
    QString Tekst;
};
Verdict VerdictVoor(const Uitslag& uitslag);
