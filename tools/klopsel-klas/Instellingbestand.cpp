/*
 * Writes setting keys into the text of an INI-style file line by line and leaves all other lines
 * as they are. ZetSleutels applies zetSleutel once per key, each call working on the previous
 * result, so a later key with the same section and name wins. zetSleutel follows the current
 * section through header lines, rewrites the first matching key line and removes later ones. When
 * no key line matches, it inserts the key after the first header of its section, or appends a new
 * section at the end. Values are quoted by IniWaarde.
 */
#include "Instellingbestand.h"

namespace {

// Returns the trimmed name between brackets, or empty for any other line, so "[]" and "[ ]" are
// not treated as headers.
QByteArray groepKop(const QByteArray& regel) {
    const QByteArray kaal = regel.trimmed();
    if (kaal.size() >= 2 && kaal.startsWith('[') && kaal.endsWith(']')) {
        return kaal.mid(1, kaal.size() - 2).trimmed();
    }
    return {};
}

// A line matches when its trimmed text before the first '=' equals the name. Lines starting with
// ';' or '#' never match, and neither does a line starting with '=' (is must be above 0).
bool isSleutelRegel(const QByteArray& regel, const QByteArray& naam) {
    const QByteArray kaal = regel.trimmed();
    if (kaal.startsWith(';') || kaal.startsWith('#')) {
        return false;
    }
    const qsizetype is = kaal.indexOf('=');
    return is > 0 && kaal.left(is).trimmed() == naam;
}

QByteArray sleutelRegel(const InstellingSleutel& s) {
    return s.Naam.toUtf8() + '=' + IniWaarde(s.Waarde);
}

QByteArray zetSleutel(const QByteArray& tekst, const InstellingSleutel& s) {
    const QByteArray groep = s.Groep.toUtf8();
    const QByteArray naam = s.Naam.toUtf8();
    QList<QByteArray> regels = tekst.split('\n');
    // split() leaves an empty last piece after a final line end.
    const bool eindigtMetRegeleinde = tekst.isEmpty() || tekst.endsWith('\n');
    if (eindigtMetRegeleinde) {
        regels.removeLast();
    }
    QByteArray huidigeGroep;
    qsizetype eersteKop = -1;
    bool gezet = false;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QByteArray kop = groepKop(regels[i]);
        if (!kop.isEmpty()) {
            huidigeGroep = kop;
            if (kop == groep && eersteKop < 0) {
                eersteKop = i;
            }
            continue;
        }
        if (huidigeGroep != groep || !isSleutelRegel(regels[i], naam)) {
            continue;
        }
        if (gezet) {
            // Stepping i back keeps the line that moves into position i from being skipped.
            regels.removeAt(i--);
        } else {
            // Lines from a CRLF file keep their '\r' after the split on '\n', so the replacement
            // line gets it back.
            const bool crlf = regels[i].endsWith('\r');
            regels[i] = sleutelRegel(s) + (crlf ? "\r" : "");
            gezet = true;
        }
    }
    if (!gezet && eersteKop >= 0) {
        const bool crlf = regels[eersteKop].endsWith('\r');
        regels.insert(eersteKop + 1, sleutelRegel(s) + (crlf ? "\r" : ""));
    } else if (!gezet) {
        // A blank line separates the new section from text that does not already end in a blank
        // line.
        if (!regels.isEmpty() && !regels.last().trimmed().isEmpty()) {
            regels << QByteArray();
        }
        regels << '[' + groep + ']' << sleutelRegel(s);
    }
    // The result always ends with exactly one '\n' after the last line.
    return regels.join('\n') + '\n';
}

} // namespace

QByteArray IniWaarde(const QString& waarde) {
    QByteArray uit = "\"";
    const QByteArray tekens = waarde.toUtf8();
    for (qsizetype i = 0; i < tekens.size(); ++i) {
        const char c = tekens[i];
        if (c == '\\' || c == '"') {
            uit += '\\';
            uit += c;
        } else if (c == '\n') {
            uit += "\\n";
        } else if (c == '\r') {
            uit += "\\r";
        } else if (c == '\t') {
            uit += "\\t";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            // An octal escape takes every digit that follows; a closed and
            // reopened quote keeps the next character out of it.
            uit += '\\' + QByteArray::number(static_cast<unsigned char>(c), 8);
            // For example, byte 1 followed by '5' becomes \1""5 instead of \15, which would be
            // read as a single escape.
            if (i + 1 < tekens.size() && tekens[i + 1] >= '0' && tekens[i + 1] <= '9') {
                uit += "\"\"";
            }
        } else {
            uit += c;
        }
    }
    return uit + '"';
}

QByteArray ZetSleutels(const QByteArray& tekst, const QList<InstellingSleutel>& sleutels) {
    QByteArray uit = tekst;
    for (const InstellingSleutel& s : sleutels) {
        uit = zetSleutel(uit, s);
    }
    return uit;
}
