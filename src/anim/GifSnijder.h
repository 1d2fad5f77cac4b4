#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <optional>

// Cuts an animated GIF into standalone single-frame GIF files without walking
// its block structure: every occurrence of the marker (a block terminator, then
// the introducer and label of a Graphic Control Extension) starts a frame.
//
// With m1..mN the offsets of the markers (searched left to right, no overlap)
// and L the file length:
//   GifKop   bytes 0 .. m1 + 1 (the first byte alone when there is no marker)
//   piece k  bytes mk + 2 .. m(k+1) + 1, for k = 1 .. N - 1
//   piece N  bytes mN + 2 .. L - 3, only when that holds at least one byte
//   frame k  GifKop followed by piece k
class GifSnijder {
public:
    explicit GifSnijder(QByteArray inhoud);

    const QByteArray& GifKop() const { return kop_; }
    // A marker was found and GifKop begins with "GIF" (the version is not looked at).
    bool IsGif() const;
    // Searches the next marker from where the previous search ended; the piece
    // before it, or nothing when there is no further marker.
    std::optional<QByteArray> VolgendStuk();
    // The piece from the last marker found to the file's last two bytes; empty
    // when it would hold no byte. Meant for after VolgendStuk gave nothing.
    QByteArray LaatsteStuk() const;

private:
    QByteArray inhoud_;
    QByteArray kop_;
    bool markerGevonden_ = false;
    qsizetype zoekStart_ = 0;
};

// A frame file: the shared head followed by the frame's own piece.
QByteArray FrameBestand(const QByteArray& gifKop, const QByteArray& stuk);

// Fields read from fixed places in a piece, which assume that the image
// descriptor follows the Graphic Control Extension directly. Each gives nothing
// when the piece is too short for the bytes it reads.

// Display time in ms: the delay (bytes 3, 4, in hundredths) times 10.
std::optional<int> WeergaveTijd(const QByteArray& stuk);
// The image's left and top in pixels (bytes 8 to 11).
std::optional<QPoint> FrameVerschuiving(const QByteArray& stuk);
// The image's own rectangle (bytes 8 to 15), only when byte 7 really is an
// image separator, so that the bytes are a descriptor and not something else.
std::optional<QRect> FrameRechthoek(const QByteArray& stuk);
