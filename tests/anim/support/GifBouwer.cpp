/*
 * Builds GIF files byte by byte from a description for the tests. BouwGif writes the header and
 * logical screen, then a global colour table padded to a power of two. Next comes an optional
 * looping application block, and for each frame an optional Graphic Control Extension and an image
 * descriptor with its LZW data, closed by the trailer. The LZW data comes from LetterlijkeCodes,
 * which emits only literal codes with frequent clear codes, and PakCodes, which packs them at one
 * fixed width; a frame's own Codes list takes the place of the generated stream. VoorbeeldGif and
 * VoorbeeldFrame both start from voorbeeldFrame, the first as GIF data and the second as the
 * expected picture that BeeldVerschil compares a decoded frame with.
 */
#include "GifBouwer.h"

#include <algorithm>

namespace {

// Writes a 16-bit value low byte first, the order GIF uses for every word; bits above the
// sixteenth are dropped.
void zetWoord(QByteArray& uit, int waarde) {
    uit.append(static_cast<char>(waarde & 0xFF));
    uit.append(static_cast<char>((waarde >> 8) & 0xFF));
}

void zetByte(QByteArray& uit, int waarde) {
    uit.append(static_cast<char>(waarde & 0xFF));
}

// Smallest bit count, at least 1, whose power of two holds `aantal` entries: 4 gives 2, 5 gives 3,
// and 0 or 1 gives 1.
int tabelBits(int aantal) {
    int bits = 1;
    while ((1 << bits) < aantal) {
        ++bits;
    }
    return bits;
}

void zetKleurTabel(QByteArray& uit, const std::vector<QColor>& kleuren) {
    // Places past the given colours are written black, so 5 colours fill a table of 8 entries, 24
    // bytes.
    const int grootte = 1 << tabelBits(static_cast<int>(kleuren.size()));
    for (int i = 0; i < grootte; ++i) {
        const QColor k = i < static_cast<int>(kleuren.size()) ? kleuren[i] : QColor(Qt::black);
        zetByte(uit, k.red());
        zetByte(uit, k.green());
        zetByte(uit, k.blue());
    }
}

void zetNetscape(QByteArray& uit) {
    // The length 16 covers the three block header bytes, the 11-character identifier and the two
    // bytes that open the data sub-block; the loop count word and the terminator follow.
    uit.append("\x21\xFF\x0B"
               "NETSCAPE2.0"
               "\x03\x01",
               16);
    zetWoord(uit, 0); // loop for ever
    zetByte(uit, 0);
}

void zetGce(QByteArray& uit, const GifFrame& f) {
    uit.append("\x21\xF9\x04", 3);
    // Disposal method 1 sits in bits 2 to 4; bit 0 is set only when the frame has a transparent
    // index, and only then does the index byte written below mean anything.
    zetByte(uit, (1 << 2) | (f.Transparant ? 1 : 0)); // disposal: leave in place
    zetWoord(uit, f.Vertraging);
    zetByte(uit, f.Transparant.value_or(0));
    zetByte(uit, 0);
}

void zetBeeld(QByteArray& uit, const GifFrame& f, int minCode) {
    zetByte(uit, 0x2C);
    zetWoord(uit, f.Links);
    zetWoord(uit, f.Boven);
    zetWoord(uit, f.Breedte);
    zetWoord(uit, f.Hoogte);
    zetByte(uit, 0); // no local colour table, not interlaced
    // A frame with its own Codes uses them as they are, so that list must bring its own clear and
    // end codes and keep to the fixed width.
    uit.append(PakCodes(f.Codes.empty() ? LetterlijkeCodes(f.Pixels, minCode) : f.Codes, minCode));
}

} // namespace

int MinimaleCodeGrootte(int aantal) {
    return std::max(2, tabelBits(aantal));
}

std::vector<int> LetterlijkeCodes(const std::vector<int>& pixels, int minCodeGrootte) {
    // The clear code is 2 to the power of the minimum size and the end code is one above it; with
    // minimum 2 perRun is 1, so pixels {1, 2} become 4, 1, 4, 2, 5.
    const int wis = 1 << minCodeGrootte;
    // After a clear the first literal adds no table entry, each later one adds
    // one; stop well before the next entry would need a wider code.
    const int perRun = std::max(1, wis - 3);
    std::vector<int> codes;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i % perRun == 0) {
            codes.push_back(wis);
        }
        codes.push_back(pixels[i]);
    }
    codes.push_back(wis + 1);
    return codes;
}

QByteArray PakCodes(const std::vector<int>& codes, int minCodeGrootte) {
    // Every code is written minimum + 1 bits wide; this width only holds while the decoder's table
    // never reaches the next code size, which the clear codes from LetterlijkeCodes ensure.
    const int codeBits = minCodeGrootte + 1;
    QByteArray data;
    quint32 buffer = 0;
    int bits = 0;
    for (int c : codes) {
        // Each new code goes above the bits still waiting, so the first code lands in the lowest
        // bits of the first byte.
        buffer |= static_cast<quint32>(c) << bits;
        bits += codeBits;
        while (bits >= 8) {
            zetByte(data, static_cast<int>(buffer));
            buffer >>= 8;
            bits -= 8;
        }
    }
    // The last partial byte keeps its unused high bits zero: the 15 bits of 4, 1, 4, 2, 5 at 3
    // bits each give two bytes.
    if (bits > 0) {
        zetByte(data, static_cast<int>(buffer));
    }
    QByteArray uit;
    zetByte(uit, minCodeGrootte);
    // Sub-blocks hold at most 255 bytes, each preceded by its length; with no data only the
    // minimum size byte and the 0 terminator are written.
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray blok = data.mid(i, 255);
        zetByte(uit, static_cast<int>(blok.size()));
        uit.append(blok);
    }
    zetByte(uit, 0);
    return uit;
}

QByteArray BouwGif(const GifBeschrijving& gif) {
    QByteArray uit = "GIF" + gif.Versie;
    zetWoord(uit, gif.Breedte);
    zetWoord(uit, gif.Hoogte);
    const int bits = tabelBits(static_cast<int>(gif.Kleuren.size()));
    // Colour resolution and table size are both stored as bits − 1; four colours give 0x80 | 0x10
    // | 0x01 = 0x91.
    zetByte(uit, 0x80 | ((bits - 1) << 4) | (bits - 1)); // global table present
    zetByte(uit, gif.Achtergrond);
    zetByte(uit, 0); // square pixels
    zetKleurTabel(uit, gif.Kleuren);
    if (gif.Netscape) {
        zetNetscape(uit);
    }
    // Every frame uses the same minimum code size, because all of them index the one global table.
    const int minCode = MinimaleCodeGrootte(static_cast<int>(gif.Kleuren.size()));
    for (const GifFrame& f : gif.Frames) {
        if (gif.Gce) {
            zetGce(uit, f);
        }
        zetBeeld(uit, f, minCode);
    }
    zetByte(uit, 0x3B);
    return uit;
}

namespace {

// Blue last: the table ends in FF, so without the application block the first
// extension is not preceded by a 00.
const std::vector<QColor> VoorbeeldKleuren = {Qt::red, Qt::green, Qt::yellow, Qt::blue};

// Values fill the fields in declaration order, so the fifth is the delay that VoorbeeldGif
// overwrites, and the optional seventh sets the transparent index, here red (0) in the third
// frame.
GifFrame voorbeeldFrame(int index) {
    switch (index % 3) {
    case 0:
        return {0, 0, 8, 4, 0, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1,
                                2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3}};
    case 1:
        return {5, 3, 2, 1, 0, {1, 2}};
    default:
        return {2, 1, 3, 2, 0, {2, 0, 1, 1, 0, 2}, 0};
    }
}

} // namespace

GifBeschrijving VoorbeeldGif(const std::vector<int>& vertragingen) {
    GifBeschrijving gif;
    gif.Breedte = 8;
    gif.Hoogte = 4;
    gif.Kleuren = VoorbeeldKleuren;
    gif.Achtergrond = 2;
    for (size_t i = 0; i < vertragingen.size(); ++i) {
        GifFrame f = voorbeeldFrame(static_cast<int>(i));
        f.Vertraging = vertragingen[i];
        gif.Frames.push_back(f);
    }
    return gif;
}

QImage VoorbeeldFrame(int index) {
    const GifFrame f = voorbeeldFrame(index);
    QImage beeld(f.Breedte, f.Hoogte, QImage::Format_ARGB32);
    for (int y = 0; y < f.Hoogte; ++y) {
        for (int x = 0; x < f.Breedte; ++x) {
            // Pixels are stored row by row at y × width + x; when no transparent index is set, the
            // comparison with i never matches.
            const int i = f.Pixels[static_cast<size_t>(y * f.Breedte + x)];
            beeld.setPixel(x, y,
                           i == f.Transparant ? qRgba(0, 0, 0, 0) : VoorbeeldKleuren[i].rgb());
        }
    }
    return beeld;
}

QString BeeldVerschil(const QImage& gekregen, const QImage& verwacht) {
    if (gekregen.size() != verwacht.size()) {
        return QString("size %1 x %2, expected %3 x %4")
            .arg(gekregen.width())
            .arg(gekregen.height())
            .arg(verwacht.width())
            .arg(verwacht.height());
    }
    for (int y = 0; y < verwacht.height(); ++y) {
        for (int x = 0; x < verwacht.width(); ++x) {
            const QRgb g = gekregen.pixel(x, y);
            const QRgb v = verwacht.pixel(x, y);
            // A difference counts only when at least one of the two pixels is not fully
            // transparent, so two transparent pixels of different colours still match.
            if (g != v && (qAlpha(g) != 0 || qAlpha(v) != 0)) {
                return QString("pixel (%1, %2) is #%3, expected #%4")
                    .arg(x)
                    .arg(y)
                    .arg(g, 8, 16, QChar('0'))
                    .arg(v, 8, 16, QChar('0'));
            }
        }
    }
    return {};
}
