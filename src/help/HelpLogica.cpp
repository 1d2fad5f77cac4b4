#include "HelpLogica.h"

#include "GewoonBestand.h"
#include "Tekst.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace Help {
namespace {
constexpr int WitVanaf = 245;
constexpr int ZwartTot = 30;
// Bytes of a line to read: MaxRegelTekens characters of up to four UTF-8 bytes
// each, and the line end.
constexpr qint64 MaxRegelBytes = 4 * qint64(MaxRegelTekens) + 2;
// The rest of a cut line is read past in pieces of this size.
constexpr qint64 OverslaStuk = 64 * 1024;

// Rounds to the nearest integer, halves to the even one, and caps at 255.
int component(double waarde) {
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
    const int roodGroen = component(255.0 * y / 235.0);
    return {roodGroen, roodGroen, component(255.0 * y / 25.0)};
}

double RegelTop(int i, int verschuiving, double factor) {
    return (PuntGrootte * i + RegelRuimte * i) * factor + verschuiving;
}

int StijgingPerTik(double factor, double& rest) {
    rest += factor;
    // A hair below a whole pixel is that pixel: 0.1 + 0.9 must not come to 0.99...
    const int pixels = static_cast<int>(std::floor(rest + 1e-9));
    rest -= pixels;
    return pixels;
}

double CentreerX(double breedte, double tekstBreedte) {
    return breedte / 2 - tekstBreedte / 2;
}

bool MoetHerstarten(Kleur kleur, double y, int i, int aantalRegels) {
    return kleur == Zwart && y < EindHoogte && i == aantalRegels;
}

namespace {
// A cut can split a UTF-8 sequence; with half a letter at its end the whole
// line would no longer read as UTF-8. The incomplete sequence goes.
void knipOpTekenGrens(QByteArray& regel) {
    qsizetype i = regel.size();
    int vervolg = 0;
    while (i > 0 && vervolg < 3 && (static_cast<quint8>(regel.at(i - 1)) & 0xC0) == 0x80) {
        --i;
        ++vervolg;
    }
    if (i == 0) {
        return;
    }
    const auto kop = static_cast<quint8>(regel.at(i - 1));
    const int lengte = kop >= 0xF0 ? 4 : kop >= 0xE0 ? 3 : kop >= 0xC0 ? 2 : 1;
    if (lengte > 1 && vervolg + 1 < lengte) {
        regel.truncate(i - 1);
    }
}

// The next line of the file, its line end included, with at most
// MaxRegelBytes bytes kept; the rest of a longer line is read past.
QByteArray leesRegel(QFile& bestand) {
    // readLine keeps room for a terminating zero: it gives one byte less than asked.
    QByteArray regel = bestand.readLine(MaxRegelBytes + 1);
    if (regel.endsWith('\n') || bestand.atEnd()) {
        return regel;
    }
    for (;;) {
        const QByteArray rest = bestand.readLine(OverslaStuk);
        if (rest.isEmpty() || rest.endsWith('\n')) {
            break;
        }
    }
    knipOpTekenGrens(regel);
    return regel;
}

QString kortIn(QString regel) {
    if (regel.size() <= MaxRegelTekens) {
        return regel;
    }
    // Never half a surrogate pair at the cut.
    regel.truncate(regel.at(MaxRegelTekens - 1).isHighSurrogate() ? MaxRegelTekens - 1
                                                                  : MaxRegelTekens);
    return regel;
}
} // namespace

QStringList LeesHelpBestand(const QString& pad) {
    QFile bestand(pad);
    if (!OpenGewoonBestand(bestand)) {
        return {};
    }
    // Only the lines that are kept are read, however long the file is.
    QStringList regels;
    while (regels.size() < MaxRegels && !bestand.atEnd()) {
        const QByteArray regel = leesRegel(bestand);
        if (regel.isEmpty()) {
            break;
        }
        regels.append(kortIn(DecodeerRegels(regel, 1).value(0)));
    }
    return regels;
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
