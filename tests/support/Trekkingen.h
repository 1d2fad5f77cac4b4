#pragma once

#include "Willekeur.h"

#include <memory>

// Draws that pick the lines `eerste`, `eerste` + 1, ... of a list of `regels`
// lines in turn, going round to line 1 after the last: the n-th line comes of
// r = (n - 0.5) / regels.
inline void TrekRegelsVanaf(int eerste, int regels = 956) {
    auto volgende = std::make_shared<int>(eerste - 1);
    Willekeur::ZetBron([volgende, regels] {
        const int regel = (*volgende)++ % regels + 1;
        return (static_cast<float>(regel) - 0.5f) / static_cast<float>(regels);
    });
}
