#pragma once

#include <functional>

// Random draws: reseed from the clock, take one uniform r in [0, 1), use
// floor(r * n + 1). The reseed mixes the clock into the generator's state, so
// draws within one clock tick still differ.
namespace Willekeur {

// A whole number 1..n, reseeded before the draw.
int Trek(int n);
// Tests put in their own source of r.
void ZetBron(std::function<float()> bron);

} // namespace Willekeur
