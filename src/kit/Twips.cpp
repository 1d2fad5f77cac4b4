/*
 * Holds the one layout factor and converts twip measures into pixels with it. FactorVoor derives a
 * factor from an available screen size, and KiesFactorVanScherm or ZetFactor store it. Every later
 * conversion (Px, Punt, Maat, Rect, WerkGebied, Letter) reads the stored value, so the factor must
 * be set before layouts and fonts are built; values made earlier keep the old scale.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace Twips {
namespace {
// Starts at 1, the design size, until a factor is set.
double g_factor = 1.0;

// The work area plus room for a title bar: 800 x 600 pixels at factor 1.
constexpr double BasisBreedte = 800.0;
constexpr double BasisHoogte = 600.0;
} // namespace

double FactorVoor(QSize beschikbaar) {
    if (beschikbaar.width() <= 0 || beschikbaar.height() <= 0) {
        return 1.0;
    }
    // The smaller ratio wins so the area fits both ways; 1920 x 1040 gives min(2.4, 1.733),
    // floored to 1.73.
    const double f =
        std::min(beschikbaar.width() / BasisBreedte, beschikbaar.height() / BasisHoogte);
    // Two decimals are plenty and keep the layout free of rounding jitter.
    return std::clamp(std::floor(f * 100.0) / 100.0, 0.5, 8.0);
}

void KiesFactorVanScherm() {
    // Without a primary screen the factor stays as it was.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        ZetFactor(FactorVoor(s->availableGeometry().size()));
    }
}

void ZetFactor(double factor) {
    g_factor = factor;
}
double Factor() {
    return g_factor;
}

double PerSchermPixel() {
    return PerPixel / g_factor;
}

int Px(int twips) {
    // At factor 1, 12000 twips give 800 pixels; at 1.73 they give 1384.
    return static_cast<int>(std::lround(twips * g_factor / PerPixel));
}
int WerkVerschuiving(int breedte) {
    // A 1920-pixel screen at 1.73 holds a 1384-pixel work area, so it moves (1920 - 1384) / 2 =
    // 268 pixels; a narrower screen gives 0, never a negative shift.
    return std::max(0, (breedte - Px(WerkBreedte)) / 2);
}
QRect WerkGebied(const QRect& beschikbaar) {
    return {beschikbaar.topLeft() + QPoint(WerkVerschuiving(beschikbaar.width()), 0),
            Maat(WerkBreedte, WerkHoogte)};
}
QPoint Punt(int links, int boven) {
    return {Px(links), Px(boven)};
}
QSize Maat(int breedte, int hoogte) {
    return {Px(breedte), Px(hoogte)};
}
QRect Rect(int links, int boven, int breedte, int hoogte) {
    return {Punt(links, boven), Maat(breedte, hoogte)};
}

QFont Letter(const QString& familie, double punten, bool vet, bool onderstreept) {
    QFont f(familie);
    // Points to pixels at 96 dpi, then scaled: 12 points at factor 1 give 16 pixels; at least 1
    // pixel so a tiny size stays valid.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(punten * 96.0 / 72.0 * g_factor))));
    f.setBold(vet);
    f.setUnderline(onderstreept);
    return f;
}

} // namespace Twips
