/*
 * Writes and reads comma-separated records. CsvVeld quotes a field when needed, and CsvRegel joins
 * fields with commas and ends them with CR LF. LeesCsvRecord walks the bytes from a position field
 * by field, returning the raw fields and the position after the record's line end, or nothing at
 * the first malformed field. VolgendeRegel gives the position after one physical line.
 */
#include "Csv.h"

namespace {
bool moetQuoten(const QString& tekst) {
    for (const QChar c : tekst) {
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r') {
            return true;
        }
    }
    // Spreadsheets drop blanks around an unquoted field; quoting keeps them.
    return !tekst.isEmpty() && (tekst.front().isSpace() || tekst.back().isSpace());
}
} // namespace

QByteArray CsvVeld(const QString& tekst, bool altijdQuoten) {
    QByteArray utf8 = tekst.toUtf8();
    // Whitespace at either end also forces quotes, so a field " a" is written quoted.
    if (!altijdQuoten && !moetQuoten(tekst)) {
        return utf8;
    }
    // Inner quotes are doubled inside the outer pair: a"b becomes "a""b".
    utf8.replace('"', "\"\"");
    return '"' + utf8 + '"';
}

QByteArray CsvRegel(const QStringList& velden) {
    QByteArray regel;
    for (qsizetype i = 0; i < velden.size(); ++i) {
        if (i > 0) {
            regel += ',';
        }
        regel += CsvVeld(velden[i]);
    }
    return regel + "\r\n";
}

std::optional<CsvRecord> LeesCsvRecord(QByteArrayView tekst, qsizetype positie) {
    CsvRecord record;
    record.Velden.reserve(8);
    qsizetype i = positie;
    const qsizetype n = tekst.size();
    for (;;) {
        QByteArray veld;
        if (i < n && tekst[i] == '"') {
            ++i;
            for (;;) {
                // A quoted field may span line ends; only a closing quote ends it, and none at all
                // makes the record invalid.
                const qsizetype quote = tekst.indexOf('"', i);
                if (quote < 0) {
                    return std::nullopt;
                }
                veld.append(tekst.sliced(i, quote - i));
                i = quote + 1;
                // A doubled quote is one literal quote and the field goes on; "a""b" reads as a"b.
                if (i < n && tekst[i] == '"') {
                    veld += '"';
                    ++i;
                    continue;
                }
                break;
            }
            // After the closing quote only a comma, a line end or the end of the text may follow.
            if (i < n && tekst[i] != ',' && !IsRegelEinde(tekst[i])) {
                return std::nullopt;
            }
        } else {
            const qsizetype begin = i;
            while (i < n && tekst[i] != ',' && !IsRegelEinde(tekst[i])) {
                if (tekst[i] == '"') {
                    return std::nullopt;
                }
                ++i;
            }
            // An unquoted field ends at a comma or a line end; an empty one, as between two
            // commas, is kept as an empty field.
            veld = tekst.sliced(begin, i - begin).toByteArray();
        }
        record.Velden.append(std::move(veld));
        // A comma means another field follows, so "a," gives two fields, the second one empty.
        if (i < n && tekst[i] == ',') {
            ++i;
            continue;
        }
        // Volgende skips CR LF, LF or a lone CR, or stays at the end of the text.
        record.Volgende = NaRegelEinde(tekst, i);
        return record;
    }
}

qsizetype VolgendeRegel(QByteArrayView tekst, qsizetype positie) {
    qsizetype i = positie;
    // Stops at the first CR or LF whatever quotes stand before it.
    while (i < tekst.size() && !IsRegelEinde(tekst[i])) {
        ++i;
    }
    return NaRegelEinde(tekst, i);
}
