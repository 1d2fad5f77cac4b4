#pragma once

#include <QFont>
#include <QList>
#include <QStringList>

class QImage;
class QPaintDevice;

namespace Help {

// The help text as the screen draws it: its lines in the work surface's font,
// each line's width measured once, so a tick only places the lines.
class TekstBlok {
public:
    TekstBlok() = default;
    // Measures `regels` in the font they are drawn in on `vlak`.
    TekstBlok(QStringList regels, const QPaintDevice* vlak);

    const QStringList& Regels() const { return regels_; }
    int Aantal() const { return static_cast<int>(regels_.size()); }

    // Draws the lines onto `vlak` with the block's top `verschuiving` pixels
    // down, each centred, coloured by its height and clipped at the edges, over
    // what is there. Returns true, with the last line left out, when that line
    // ends the pass: it would be black and above the top anyway.
    bool Teken(QImage& vlak, int verschuiving, double factor) const;

private:
    QStringList regels_;
    QList<double> breedtes_;
    QFont letter_;
};

} // namespace Help
