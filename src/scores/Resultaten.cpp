/*
 * Builds and appends the results log. MaakResultaat fills a record, and ResultaatRegel turns it
 * into one CSV line with an offset timestamp and the wrong words packed by FoutenTekst.
 * VoegResultaatToe makes the folder and hands the line to VoegResultaatRegelToe, which appends it
 * through VoegToeAanGewoonBestand with ResultatenKop as the header of a new file. LeesFoutenTekst
 * reads the packed field back, undoing the backslash escapes that ontsnap adds.
 */
#include "Resultaten.h"

#include "Csv.h"
#include "GewoonBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {
// The header's column order, in which ResultaatRegel also writes its fields.
const QStringList Kolommen = {"Tijdstip", "Naam",    "Oefening", "Pagina",
                              "Punten",   "Maximum", "Fouten"};
constexpr QByteArrayView Bom = "\xEF\xBB\xBF";

// The characters FoutenTekst uses as separators; ontsnap puts a backslash before each, and
// LeesFoutenTekst takes the character after a backslash literally.
bool isBijzonder(QChar c) {
    return c == u'\\' || c == u';' || c == u'=' || c == u'(' || c == u')';
}

QString ontsnap(const QString& tekst) {
    QString uit;
    uit.reserve(tekst.size());
    for (const QChar c : tekst) {
        if (isBijzonder(c)) {
            uit += u'\\';
        }
        uit += c;
    }
    return uit;
}

// The clock as the child saw it, with its offset written out even at UTC,
// so every record reads the same way in a spreadsheet.
QString tijdstipTekst(const QDateTime& t) {
    const int verschil = t.offsetFromUtc();
    // Offset seconds become minutes without sign; -5400 gives a minus sign and 90 minutes, written
    // -01:30.
    const int minuten = std::abs(verschil) / 60;
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (verschil < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minuten / 60, 2, 10, QLatin1Char('0'))
               .arg(minuten % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString ResultatenPad(const QString& scorePad) {
    // Only the folder part of scorePad is used; the score file itself need not exist.
    return QFileInfo(scorePad).dir().filePath(QStringLiteral("resultaten.csv"));
}

Resultaat MaakResultaat(const QString& naam, int oefening, int pagina, int punten, int maximum,
                        const QList<FoutWoord>& fouten, const QDateTime& tijdstip) {
    return Resultaat{tijdstip, naam, oefening, pagina, punten, maximum, fouten};
}

QString SplitsingTekst(const QStringList& vakjes) {
    qsizetype laatste = vakjes.size();
    // Trailing empty boxes are dropped but empty boxes between filled ones stay, so "zon", "",
    // "bril" gives zon--bril, and all-empty boxes give an empty text.
    while (laatste > 0 && vakjes[laatste - 1].isEmpty()) {
        --laatste;
    }
    return vakjes.first(laatste).join(u'-');
}

QString FoutenTekst(const QList<FoutWoord>& fouten) {
    QStringList delen;
    for (const FoutWoord& f : fouten) {
        // A word a=b, typed x, right y gives a\=b=x (y); items are joined with "; ".
        delen << ontsnap(f.Woord) + QLatin1Char('=') + ontsnap(f.Antwoord) + QStringLiteral(" (") +
                     ontsnap(f.Oplossing) + QLatin1Char(')');
    }
    return delen.join(QStringLiteral("; "));
}

std::optional<QList<FoutWoord>> LeesFoutenTekst(const QString& tekst) {
    QList<FoutWoord> fouten;
    // Parts of an item: 0 the word, 1 the answer, 2 the right answer, 3 closed.
    int deel = 0;
    FoutWoord f;
    // doel[deel] points at the part being filled, so one append serves word, answer and right
    // answer alike.
    QString* doel[] = {&f.Woord, &f.Antwoord, &f.Oplossing};
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (deel == 3) {
            // After a closing bracket only "; " may follow; this ++i and the loop's own skip both
            // characters.
            if (c != u';' || i + 1 >= tekst.size() || tekst[i + 1] != u' ') {
                return std::nullopt;
            }
            // std::exchange appends the finished item and starts a fresh one.
            fouten.append(std::exchange(f, FoutWoord{}));
            ++i;
            deel = 0;
        } else if (c == u'\\') {
            // A backslash at the very end escapes nothing and makes the field invalid.
            if (++i == tekst.size()) {
                return std::nullopt;
            }
            *doel[deel] += tekst[i];
        } else if (!isBijzonder(c)) {
            *doel[deel] += c;
        } else if (deel == 0 && c == u'=') {
            deel = 1;
        } else if (deel == 1 && c == u'(' && f.Antwoord.endsWith(u' ')) {
            f.Antwoord.chop(1);
            deel = 2;
        } else if (deel == 2 && c == u')') {
            deel = 3;
        } else {
            return std::nullopt;
        }
    }
    // Only part 3 completes the last item; an empty text passes as an empty list, so a page
    // without wrong words reads back as written.
    if (deel == 3) {
        fouten.append(f);
    } else if (deel != 0 || !f.Woord.isEmpty() || !fouten.isEmpty()) {
        // An item cut short, or a separator with nothing after it.
        return std::nullopt;
    }
    return fouten;
}

QByteArray ResultatenKop() {
    // The byte-order mark goes only before the header; appended record lines carry none.
    return Bom.toByteArray() + CsvRegel(Kolommen);
}

QByteArray ResultaatRegel(const Resultaat& r) {
    const auto getal = [](int n) { return QByteArray::number(n); };
    // Numbers and the timestamp are written bare; Naam and Fouten are always quoted, so an empty
    // Fouten is written as two quotes.
    return tijdstipTekst(r.Tijdstip).toUtf8() + ',' + CsvVeld(r.Naam, true) + ',' +
           getal(r.Oefening) + ',' + getal(r.Pagina) + ',' + getal(r.Punten) + ',' +
           getal(r.Maximum) + ',' + CsvVeld(FoutenTekst(r.Fouten), true) + "\r\n";
}

bool VoegResultaatToe(const QString& pad, const Resultaat& r) {
    // The log's folder is made first, as the append works on a log whose folder exists.
    QDir().mkpath(QFileInfo(pad).absolutePath());
    return VoegResultaatRegelToe(pad, ResultaatRegel(r));
}

bool VoegResultaatRegelToe(const QString& pad, QByteArrayView regel, QString* waarom) {
    // One write of the whole line: a kill lands before it, after it, or at
    // worst inside this one line, never inside an earlier record.
    return VoegToeAanGewoonBestand(pad, regel, ResultatenKop(), waarom);
}
