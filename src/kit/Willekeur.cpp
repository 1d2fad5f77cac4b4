/*
 * Draws whole numbers 1..n. Trek reseeds the shared generator, takes a fraction from the test
 * source when one is set or from the generator otherwise, and maps it with floor(r * n + 1).
 */
#include "Willekeur.h"

#include <chrono>
#include <cmath>
#include <random>

namespace Willekeur {
namespace {
std::mt19937_64& generator() {
    static std::mt19937_64 g{std::random_device{}()};
    return g;
}
std::function<float()> g_bron;

void zaaiOpnieuw() {
    const auto nu = std::chrono::steady_clock::now().time_since_epoch().count();
    generator().seed(generator()() ^ static_cast<unsigned long long>(nu));
}

float trekFractie() {
    if (g_bron) {
        return g_bron();
    }
    // 24 random bits give every float in [0, 1) on the grid of 2^-24, never 1.
    return static_cast<float>(generator()() >> 40) / 16777216.0f;
}
} // namespace

int Trek(int n) {
    for (;;) {
        zaaiOpnieuw();
        const int k = static_cast<int>(std::floor(trekFractie() * static_cast<float>(n) + 1.0f));
        // A k outside 1..n, for example from a test source returning 1.0, is thrown away and the
        // loop reseeds and draws again.
        if (k >= 1 && k <= n) {
            return k;
        }
    }
}

void ZetBron(std::function<float()> bron) {
    // An empty function puts the generator back in use, as trekFractie tests g_bron before calling
    // it.
    g_bron = std::move(bron);
}

} // namespace Willekeur
