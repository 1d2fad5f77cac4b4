#pragma once

#include "BeeldReeks.h"

#include <QImage>
#include <QString>
#include <cstdint>

// Index of the last animation frame loaded by the last successful LaadAnimGif.
extern std::int32_t LaatsteFrame;

// The numbers shown in "Error No. <n> when reading file". Nothing depends on
// their values; they only tell the reader which step failed.
enum GifFoutNr {
    FoutOnleesbaar = 53,      // the file exists but cannot be opened or read
    FoutKortStuk = 5,         // a frame piece is too short for the fields read from it
    FoutOndecodeerbaar = 481, // a frame file does not decode into a picture
    FoutGeheugen = 7,         // the frames together would take more than MaxFrameBytes
};

// The animation is a small picture. The decoder paints every frame onto the
// whole logical screen, so a few bytes naming a huge screen, or many frames,
// could take gigabytes: a frame may take MaxFrameMB to decode (a larger one
// does not decode), an animation holds at most MaxFrames frames, and the frames
// together may cost at most MaxFrameBytes, counted as FrameKosten counts them.
constexpr int MaxFrameMB = 8;
constexpr int MaxFrames = 1000;
constexpr qint64 MaxFrameBytes = qint64(64) << 20;

// What an element showing `beeld` costs once it has been on screen: the
// decoded picture, and for a stretched element the copy at the element's size
// that the screen keeps to draw it.
qint64 FrameKosten(const Plaatje& element, const QImage& beeld);

// Cuts the animated GIF at `pad` into its frames (see GifSnijder) and puts
// frame k into element k - 1 of `frames`: its own picture, its display time in
// ms as Tag, and for k >= 2 a place moved from element 0's by the frame's
// offset, scaled as the element scales the picture. Frame files are decoded in
// memory; as the decoder paints a frame onto the whole logical screen, the
// element gets only the frame's own rectangle. On success LaatsteFrame becomes
// Count() - 1 and the result is true.
// Otherwise one critical message box explains why and the result is false: the
// elements loaded so far stay and LaatsteFrame keeps its value. Elements left
// from an earlier call are removed first (not when the file is missing).
// Pending events are processed after each marker search.
bool LaadAnimGif(const QString& pad, BeeldReeks& frames);
