#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Comma-separated text as spreadsheets read and write it (RFC 4180): fields
// separated by commas, records ended by CR LF, a field holding a comma, a
// double quote or a line break written between double quotes with each quote
// inside doubled. Qt has no reader or writer of its own for this.

// One field as written: quoted when it must be, or always when `altijdQuoten`.
QByteArray CsvVeld(const QString& tekst, bool altijdQuoten = false);
// One record with its CR LF.
QByteArray CsvRegel(const QStringList& velden);

// One record read from `tekst` at `positie`: its fields (UTF-8) and where the
// next record begins. A record ends at a line end outside quotes (CR LF or LF)
// or at the end of the text. Nothing when the record is not valid: a quote
// inside an unquoted field, text after a closing quote, a quote never closed.
struct CsvRecord {
    QList<QByteArray> Velden;
    qsizetype Volgende = 0;
};
std::optional<CsvRecord> LeesCsvRecord(QByteArrayView tekst, qsizetype positie);

// Where the physical line that begins at `positie` ends, past its line end.
qsizetype VolgendeRegel(QByteArrayView tekst, qsizetype positie);

// A byte that ends a line: CR or LF. Inline, as the readers ask it of every byte.
inline bool IsRegelEinde(char c) {
    return c == '\n' || c == '\r';
}

// Past the line end at `i` (CR LF, LF or a lone CR), or `i` itself at the end.
inline qsizetype NaRegelEinde(QByteArrayView tekst, qsizetype i) {
    if (i < tekst.size() && tekst[i] == '\r') {
        ++i;
    }
    if (i < tekst.size() && tekst[i] == '\n') {
        ++i;
    }
    return i;
}
