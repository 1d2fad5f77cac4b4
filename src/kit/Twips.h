#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Every layout is given in twips: 15 twips make one pixel at 96 dots per inch.
// One factor scales the whole layout (geometry and fonts) so that the 12000 x 8400
// twip work area fills a large screen without distortion; on 800 x 600 it is 1.
namespace Twips {

constexpr int PerPixel = 15;
constexpr int WerkBreedte = 12000;
constexpr int WerkHoogte = 8400;

// The factor for a screen whose available area is `beschikbaar` pixels.
double FactorVoor(QSize beschikbaar);
// Sets the factor from the primary screen; called once before the first screen opens.
void KiesFactorVanScherm();
void ZetFactor(double factor);
double Factor();

// Twips per screen pixel, as a screen reports it (15 at factor 1); the
// layout scales both directions alike.
double PerSchermPixel();

int Px(int twips);
// How far a maximised screen `breedte` pixels wide moves the work area from its
// left edge: it stands in the middle, the background fills both sides.
int WerkVerschuiving(int breedte);
// Where the work area of a screen maximised on `beschikbaar` (screen pixels)
// lies, window frame included.
QRect WerkGebied(const QRect& beschikbaar);
QPoint Punt(int links, int boven);
QSize Maat(int breedte, int hoogte);
QRect Rect(int links, int boven, int breedte, int hoogte);

// A font at `punten` points, scaled with the layout. Pixel sizes keep the
// 96-dpi relation between points and twips whatever the screen reports.
QFont Letter(const QString& familie, double punten, bool vet = false, bool onderstreept = false);

} // namespace Twips
