#include "HelpLogica.h"

#include "Tekst.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace Help {
namespace {
constexpr int WitVanaf = 245;
constexpr int ZwartTot = 30;

// Rounds to the nearest integer, halves to the even one, and caps at 255.
int Component(double waarde) {
    return static_cast<int>(std::min(255.0, std::nearbyint(waarde)));
}
} // namespace

Kleur KleurVoorHoogte(double y) {
    if (y >= WitVanaf) {
        return Wit;
    }
    if (y <= ZwartTot) {
        return Zwart;
    }
    const int roodGroen = Component(255.0 * y / 235.0);
    return {roodGroen, roodGroen, Component(255.0 * y / 25.0)};
}

double RegelTop(int i, int verschuiving, double factor) {
    return (PuntGrootte * i + RegelRuimte * i) * factor + verschuiving;
}

double CentreerX(double breedte, double tekstBreedte) {
    return breedte / 2 - tekstBreedte / 2;
}

bool MoetHerstarten(Kleur kleur, double y, int i, int aantalRegels) {
    return kleur == Zwart && y < EindHoogte && i == aantalRegels;
}

QStringList LeesHelpBestand(const QString& pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Only the lines that are kept are read, however long the file is.
    QByteArray inhoud;
    for (int n = 0; n < MaxRegels && !bestand.atEnd(); ++n) {
        inhoud += bestand.readLine();
    }
    return DecodeerRegels(inhoud, MaxRegels);
}

QStringList TeTonenRegels(const QStringList& gelezen) {
    return gelezen.isEmpty() ? QStringList{GeenUitleg} : gelezen;
}

std::vector<int> VerloopBlauw(int hoogtePixels, double twipsPerPixel) {
    std::vector<int> blauw(std::max(0, hoogtePixels), 0);
    const int hoogte = static_cast<int>(std::nearbyint(hoogtePixels * twipsPerPixel));
    if (hoogte <= 0) {
        return blauw;
    }
    // Each band is one step darker; the steps are summed in single precision.
    float intensiteit = 255.0f;
    const float stap = -1275.0f / static_cast<float>(hoogte);
    for (int y = 0; y <= hoogte; y += 5) {
        const int van = std::max(0, static_cast<int>(std::floor((y - 1) / twipsPerPixel)));
        const int tot =
            std::min(hoogtePixels - 1, static_cast<int>(std::floor((y + 5) / twipsPerPixel)));
        const int waarde = std::clamp(static_cast<int>(std::nearbyint(intensiteit)), 0, 255);
        std::fill(blauw.begin() + van, blauw.begin() + std::max(van, tot + 1), waarde);
        intensiteit += stap;
    }
    return blauw;
}

} // namespace Help
