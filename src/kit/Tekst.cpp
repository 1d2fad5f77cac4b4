/*
 * Turns raw file bytes into text lines. KnipRegel cuts one line at a time and moves the caller's
 * position. DecodeerRegel tries strict UTF-8 and falls back to a byte-for-byte Windows-1252
 * mapping. DecodeerRegels repeats the two until the content or the maximum runs out, and
 * DraaiTitel rotates a scrolling title.
 */
#include "Tekst.h"

#include <QStringDecoder>

namespace {
// Each byte becomes exactly one QChar, so the result has as many characters as the line has bytes;
// bytes below 0x80 and from 0xA0 up keep their own code.
QString vanWindows1252(const QByteArray& regel) {
    // The bytes 0x80..0x9F of Windows-1252 hold letters and signs; the rest is Latin-1.
    static const char16_t hoog[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString uit;
    uit.reserve(regel.size());
    for (const char c : regel) {
        const auto b = static_cast<unsigned char>(c);
        uit.append(b >= 0x80 && b < 0xA0 ? QChar(hoog[b - 0x80]) : QChar(b));
    }
    return uit;
}
} // namespace

QString DecodeerRegel(const QByteArray& regel) {
    // A fresh decoder for each line, so a line with an invalid sequence falls back on its own
    // while its neighbours still read as UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = utf8.decode(regel);
    if (!utf8.hasError()) {
        return tekst;
    }
    return vanWindows1252(regel);
}

QByteArray KnipRegel(const QByteArray& inhoud, qsizetype& begin) {
    const qsizetype start = begin;
    qsizetype eind = inhoud.indexOf('\n', start);
    // Without a newline the line runs to the end and begin lands on inhoud.size(), which ends the
    // caller's loop; "ab\r\ncd" from 0 gives "ab" with begin 4, then "cd" with begin 6.
    begin = eind < 0 ? inhoud.size() : eind + 1;
    if (eind < 0) {
        eind = inhoud.size();
    }
    // Only a CR just before the LF, or at the very end, is dropped; the eind > start check keeps
    // an empty line from looking before its own start.
    if (eind > start && inhoud.at(eind - 1) == '\r') {
        --eind;
    }
    return inhoud.mid(start, eind - start);
}

QStringList DecodeerRegels(const QByteArray& inhoud, qsizetype maximum) {
    QStringList regels;
    qsizetype begin = 0;
    // The loop stops once begin reaches the end, so text ending in a newline yields no empty last
    // line, while "a\n\nb" gives "a", "", "b".
    while (begin < inhoud.size() && (maximum < 0 || regels.size() < maximum)) {
        regels.append(DecodeerRegel(KnipRegel(inhoud, begin)));
    }
    return regels;
}

QString DraaiTitel(const QString& titel) {
    if (titel.isEmpty()) {
        return titel;
    }
    // An empty title comes back as it is, since at(0) needs a character; "abc" becomes "bca".
    return titel.mid(1) + titel.at(0);
}
