/*
 * Checks how GifSnijder cuts GIF bytes into a head and pieces at each 00 21 F9 marker, and the
 * helpers that read a piece's delay, offset and rectangle. The case tables give bytes in hex. snij
 * gathers the head and every piece, so each case compares one joined string that shows where a cut
 * went astray.
 */
#include "GifSnijder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* tekst) {
    return QByteArray::fromHex(tekst);
}

QString alsHex(const QByteArray& b) {
    return QString::fromLatin1(b.toHex(' '));
}

// One cut of a file. When IsGif is false, Stukken stays empty even if the bytes hold markers.
struct Snede {
    bool IsGif;
    QByteArray Kop;
    QList<QByteArray> Stukken; // the pieces between markers, then the last piece if any
};

// VolgendStuk is called until it has nothing left, and only then LaatsteStuk. An empty last piece
// is left out, so cases with no last piece list none.
Snede snij(const QByteArray& inhoud) {
    GifSnijder s(inhoud);
    Snede uit{s.IsGif(), s.GifKop(), {}};
    if (!uit.IsGif) {
        return uit;
    }
    while (const auto stuk = s.VolgendStuk()) {
        uit.Stukken << *stuk;
    }
    if (const QByteArray laatste = s.LaatsteStuk(); !laatste.isEmpty()) {
        uit.Stukken << laatste;
    }
    return uit;
}

struct SnijGeval {
    const char* Naam;
    const char* Inhoud;
    bool IsGif;
    const char* Kop;
    std::vector<const char*> Stukken;
};

// Per the cases, the head runs up to and including the 00 21 of the first marker, and each piece
// starts at that marker's F9. A piece ends with the 00 21 of the next marker; the last one stops
// two bytes before the file's end. A file is a GIF only with an upper-case "GIF" signature and a
// marker.
const SnijGeval SnijGevallen[] = {
    {"empty file", "", false, "", {}},
    {"no marker: the first byte alone", "47 49 46 38 39 61 21 F9 04 3B", false, "47", {}},
    {"marker at the very start", "00 21 F9 04 00 0A 00 00 00 3B", false, "00 21", {}},
    {"lower-case signature", "67 69 66 00 21 F9 AA BB 00 3B", false, "67 69 66 00 21", {}},
    {"one marker: only a last piece",
     "47 49 46 00 21 F9 AA BB 00 3B",
     true,
     "47 49 46 00 21",
     {"F9 AA BB"}},
    {"two markers",
     "47 49 46 00 21 F9 AA 00 21 F9 BB CC 00 3B",
     true,
     "47 49 46 00 21",
     {"F9 AA 00 21", "F9 BB CC"}},
    {"adjacent markers",
     "47 49 46 00 21 F9 00 21 F9 CC DD 00 3B",
     true,
     "47 49 46 00 21",
     {"F9 00 21", "F9 CC DD"}},
    {"a marker not preceded by 00 is no marker",
     "47 49 46 FF 21 F9 AA 00 21 F9 BB CC 00 3B",
     true,
     "47 49 46 FF 21 F9 AA 00 21",
     {"F9 BB CC"}},
    {"last marker four bytes from the end: no last piece",
     "47 49 46 00 21 F9 AA 00 21 F9 3B",
     true,
     "47 49 46 00 21",
     {"F9 AA 00 21"}},
    {"last marker five bytes from the end: a one-byte last piece",
     "47 49 46 00 21 F9 AA 00 21 F9 00 3B",
     true,
     "47 49 46 00 21",
     {"F9 AA 00 21", "F9"}},
    {"file ends in the marker", "47 49 46 00 21 F9", true, "47 49 46 00 21", {}},
    {"a 00 21 F9 inside data is cut like any other",
     "47 49 46 00 21 F9 2C 05 00 21 F9 06 07 00 3B",
     true,
     "47 49 46 00 21",
     {"F9 2C 05 00 21", "F9 06 07"}},
};

TEST(GifSnijder, KniptBijElkeMarkeringVanLinksNaarRechts) {
    for (const SnijGeval& g : SnijGevallen) {
        SCOPED_TRACE(g.Naam);
        const Snede s = snij(hex(g.Inhoud));
        EXPECT_EQ(s.IsGif, g.IsGif);
        EXPECT_EQ(alsHex(s.Kop), alsHex(hex(g.Kop)));
        QStringList verwacht;
        for (const char* stuk : g.Stukken) {
            verwacht << alsHex(hex(stuk));
        }
        QStringList gekregen;
        for (const QByteArray& stuk : s.Stukken) {
            gekregen << alsHex(stuk);
        }
        // The pieces are joined with " | " so a failure prints every piece at once, not only the
        // first one that differs.
        EXPECT_EQ(gekregen.join(" | ").toStdString(), verwacht.join(" | ").toStdString());
    }
}

TEST(GifSnijder, FramebestandVoegtKopEnStukSamenTotDeMarkering) {
    const QByteArray inhoud = hex("47 49 46 00 21 F9 AA 00 21 F9 BB CC 00 3B");
    GifSnijder s(inhoud);
    // Head plus piece makes the bytes of one frame file. Here that is GIF, 00 21, then F9 AA up to
    // the next 00 21.
    const QByteArray frame1 = FrameBestand(s.GifKop(), *s.VolgendStuk());
    EXPECT_EQ(alsHex(frame1), alsHex(hex("47 49 46 00 21 F9 AA 00 21")));
    EXPECT_FALSE(s.VolgendStuk());
    EXPECT_EQ(alsHex(FrameBestand(s.GifKop(), s.LaatsteStuk())),
              alsHex(hex("47 49 46 00 21 F9 BB CC")));
}

// The delay is the little-endian word at bytes 3 and 4, times ten. For example, CD 0C is 0x0CCD =
// 3277 hundredths, which gives 32770 ms. Fewer than five bytes give no delay.
TEST(GifSnijder, WeergavetijdIsDeVertragingInHonderdstenMaalTien) {
    const struct {
        const char* Stuk;
        std::optional<int> Ms;
    } gevallen[] = {
        {"F9 04 00 0A 00", 100},    {"F9 04 00 00 00", 0},
        {"F9 04 00 CD 0C", 32770}, // 3277 hundredths: past a 16-bit signed millisecond count
        {"F9 04 00 FF FF", 655350}, {"F9 04 00 0A", std::nullopt}, // too short for the high byte
        {"", std::nullopt},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Stuk);
        EXPECT_EQ(WeergaveTijd(hex(g.Stuk)), g.Ms);
    }
}

TEST(GifSnijder, VerschuivingEnRechthoekKomenUitDeBeeldbeschrijving) {
    // The descriptor starts at byte 7 (2C). x = 05 00 = 5, y = 03 00 = 3, width = 02 00 = 2,
    // height = 01 01 = 257.
    const QByteArray stuk = hex("F9 04 00 0A 00 00 00 2C 05 00 03 00 02 00 01 01");
    EXPECT_EQ(FrameVerschuiving(stuk), QPoint(5, 3));
    EXPECT_EQ(FrameRechthoek(stuk), QRect(5, 3, 2, 257));
    // Offsets are unsigned 16-bit values.
    EXPECT_EQ(FrameVerschuiving(hex("F9 04 00 0A 00 00 00 2C 00 80 FF FF")), QPoint(32768, 65535));
    // The offset needs bytes 8 to 11, so it needs 12 bytes. The rectangle needs 16 bytes.
    EXPECT_FALSE(FrameVerschuiving(stuk.left(11)));
    EXPECT_TRUE(FrameVerschuiving(stuk.left(12)));
    EXPECT_FALSE(FrameRechthoek(stuk.left(15)));
    // Byte 7 that is no image separator means the bytes after it are no descriptor;
    // the offset is still read from where it would be.
    QByteArray anders = stuk;
    anders[7] = '\x21';
    EXPECT_FALSE(FrameRechthoek(anders));
    EXPECT_EQ(FrameVerschuiving(anders), QPoint(5, 3));
}

} // namespace
