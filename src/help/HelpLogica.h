#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The help screen's animation rules, free of widgets: which colour a line has at
// its height, where it stands, when a pass ends, and what text is shown.
namespace Help {

// The help text holds at most this many lines; the rest of a longer file is ignored.
constexpr int MaxRegels = 3000;
// A line keeps at most this many characters. What fits the window's width is
// well under 200; a longer line is centred on its first MaxRegelTekens and
// clipped anyway, and keeping it whole would cost every tick that shows it.
constexpr int MaxRegelTekens = 1000;
// The work surface's font size in points; the line pitch takes it as a pixel count.
constexpr int PuntGrootte = 12;
// Extra pixels between two lines, also a base-pixel count.
constexpr int RegelRuimte = 6;
// A pass ends when the last line's top has risen above this height.
constexpr int EindHoogte = -25;
// Shown when the help file is missing, unreadable or empty, so a pass still ends.
inline const QString GeenUitleg = QStringLiteral("Er is geen uitleg gevonden.");

struct Kleur {
    int Rood = 0;
    int Groen = 0;
    int Blauw = 0;
    bool operator==(const Kleur&) const = default;
};

constexpr Kleur Wit{255, 255, 255};
constexpr Kleur Zwart{0, 0, 0};

// Colour of a line whose top lies `y` base pixels (factor 1) below the top of
// the surface: white low down, pale blue to blue higher up, black at the top.
Kleur KleurVoorHoogte(double y);

// Top of line `i` (from 1) in screen pixels: a pitch of 18 base pixels,
// scaled with the layout factor, shifted by the offset.
double RegelTop(int i, int verschuiving, double factor);

// Screen pixels the text rises in one tick. It rises one base pixel a tick,
// so a pass takes as long on every screen; `rest` carries the fraction that
// the whole pixels leave over to the next tick.
int StijgingPerTik(double factor, double& rest);

// Left edge that centres a line of width `tekstBreedte` on a surface of `breedte`.
double CentreerX(double breedte, double tekstBreedte);

// True when line `i` ends the pass: it is the last line, black, and its top
// (`y` in base pixels) has left the surface.
bool MoetHerstarten(Kleur kleur, double y, int i, int aantalRegels);

// The lines of the help file, at most MaxRegels of at most MaxRegelTekens
// characters each; none when it cannot be read. The rest of a longer line is
// skipped as it is read, so a huge line never stands in memory whole.
QStringList LeesHelpBestand(const QString& pad);
// The lines to show: the file's, or the one line that says there is no help.
QStringList TeTonenRegels(const QStringList& gelezen);

// Blue intensity of each pixel row of the background. The gradient is laid in
// bands 5 twips apart and 6 twips high, each a step darker, from 255 at the
// top to 0 at the bottom; a later band paints over an earlier one.
std::vector<int> VerloopBlauw(int hoogtePixels, double twipsPerPixel);

} // namespace Help
