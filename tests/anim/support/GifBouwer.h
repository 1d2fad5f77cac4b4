#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

// Builds small GIF files byte by byte for the tests (Qt can read GIF but not
// write it). The compressed data uses literal codes only, with a clear code
// often enough that the code size never grows: valid for every decoder, and
// easy to reason about when a test needs particular bytes in the data.

struct GifFrame {
    int Links = 0;
    int Boven = 0;
    int Breedte = 1;
    int Hoogte = 1;
    int Vertraging = 0;      // hundredths of a second
    std::vector<int> Pixels; // colour indices, row by row
    std::optional<int> Transparant;
    // Replaces the generated code stream (clear and end codes included) when set.
    std::vector<int> Codes;
};

struct GifBeschrijving {
    QByteArray Versie = "89a";
    int Breedte = 1;
    int Hoogte = 1;
    std::vector<QColor> Kleuren; // global colour table, padded to a power of two
    int Achtergrond = 0;
    bool Netscape = true; // a looping application block before the first frame
    bool Gce = true;      // a Graphic Control Extension before every image
    std::vector<GifFrame> Frames;
};

QByteArray BouwGif(const GifBeschrijving& gif);

// The bits a colour table of `aantal` colours needs, at least 2 (the LZW minimum).
int MinimaleCodeGrootte(int aantal);
// Literal codes for `pixels`: clear, literals, a clear whenever the table would
// make the codes grow, and the end code.
std::vector<int> LetterlijkeCodes(const std::vector<int>& pixels, int minCodeGrootte);
// Packs codes of one fixed size, least significant bit first, into sub-blocks
// behind the minimum code size byte, closed by the block terminator.
QByteArray PakCodes(const std::vector<int>& codes, int minCodeGrootte);

// The test animation: an 8 x 4 screen of red, green, yellow (the background)
// and blue. Frame 1 fills the screen in rows; frame 2 is 2 x 1 at (5, 3);
// frame 3 is 3 x 2 at (2, 1) with red transparent. Frames after the third
// repeat the pattern. One frame per delay (hundredths).
GifBeschrijving VoorbeeldGif(const std::vector<int>& vertragingen);
// The frames of VoorbeeldGif as they stand on their own (transparency as alpha 0).
QImage VoorbeeldFrame(int index);

// Empty when both pictures have the same size and pixels (any two fully
// transparent pixels count as equal); otherwise where they first differ.
QString BeeldVerschil(const QImage& gekregen, const QImage& verwacht);
