#include "TekstBlok.h"

#include "HelpLogica.h"
#include "Twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <utility>

namespace Help {

TekstBlok::TekstBlok(QStringList regels, const QPaintDevice* vlak)
    : regels_(std::move(regels)), letter_(Twips::Letter("Arial", PuntGrootte, true)) {
    const QFontMetricsF maat(letter_, vlak);
    breedtes_.reserve(regels_.size());
    for (const QString& regel : std::as_const(regels_)) {
        breedtes_.append(maat.horizontalAdvance(regel));
    }
}

bool TekstBlok::Teken(QImage& vlak, int verschuiving, double factor) const {
    const QFontMetricsF maat(letter_, &vlak);
    // A line well outside the surface would be clipped away whole; skipping it
    // keeps a long help text from slowing the ticks down.
    const double marge = maat.height();
    QPainter p(&vlak);
    p.setFont(letter_);
    p.setBackgroundMode(Qt::TransparentMode);
    const int aantal = Aantal();
    for (int i = 1; i <= aantal; ++i) {
        const double y = RegelTop(i, verschuiving, factor);
        // Dividing by the factor turns screen pixels into base pixels, the unit that the colour
        // rule and the end check work in.
        const Kleur kleur = KleurVoorHoogte(y / factor);
        // The end check comes before the clipping test, so the last line ends the pass even though
        // it lies off the surface.
        if (MoetHerstarten(kleur, y / factor, i, aantal)) {
            return true;
        }
        // With a margin of about 19 pixels, a line is skipped once its top is 19 below the bottom
        // or 38 above the top.
        if (y >= vlak.height() + marge || y + 2 * marge <= 0) {
            continue;
        }
        const double x = CentreerX(vlak.width(), breedtes_.at(i - 1));
        p.setPen(QColor(kleur.Rood, kleur.Groen, kleur.Blauw));
        // y is the line's top; the baseline lies one ascent lower.
        p.drawText(QPointF(x, y + maat.ascent()), regels_.at(i - 1));
    }
    return false;
}

} // namespace Help
