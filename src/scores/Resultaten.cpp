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
const QStringList Kolommen = {"Tijdstip", "Naam",    "Oefening", "Pagina",
                              "Punten",   "Maximum", "Fouten"};
constexpr QByteArrayView Bom = "\xEF\xBB\xBF";
// A log of a few years of a whole school stays far below this; anything larger
// is not a log and is not read into memory.
constexpr qint64 MaxLogGrootte = qint64(1) << 30;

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
    const int minuten = std::abs(verschil) / 60;
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (verschil < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minuten / 60, 2, 10, QLatin1Char('0'))
               .arg(minuten % 60, 2, 10, QLatin1Char('0'));
}

// A whole number of at most nine digits, nothing else.
std::optional<int> leesGetal(QByteArrayView veld) {
    if (veld.isEmpty() || veld.size() > 9) {
        return std::nullopt;
    }
    int getal = 0;
    for (const char c : veld) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        getal = getal * 10 + (c - '0');
    }
    return getal;
}

std::optional<int> cijfers(QByteArrayView tekst, qsizetype van, qsizetype aantal) {
    if (van + aantal > tekst.size()) {
        return std::nullopt;
    }
    return leesGetal(tekst.sliced(van, aantal));
}

// yyyy-MM-ddTHH:mm[:ss[.fff]] with an offset (+hh:mm, +hhmm or Z), or without
// one for local time; a blank may stand for the T. Read by hand: a log of a
// hundred thousand records would spend most of its reading time in a general
// date parser.
std::optional<QDateTime> leesTijdstip(QByteArrayView t) {
    const auto jaar = cijfers(t, 0, 4), maand = cijfers(t, 5, 2), dag = cijfers(t, 8, 2);
    const auto uur = cijfers(t, 11, 2), minuut = cijfers(t, 14, 2);
    if (!jaar || !maand || !dag || !uur || !minuut || t[4] != '-' || t[7] != '-' ||
        (t[10] != 'T' && t[10] != ' ') || t[13] != ':') {
        return std::nullopt;
    }
    qsizetype i = 16;
    int seconde = 0;
    if (i < t.size() && t[i] == ':') {
        const auto s = cijfers(t, i + 1, 2);
        if (!s) {
            return std::nullopt;
        }
        seconde = *s;
        i += 3;
        if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
            do {
                ++i;
            } while (i < t.size() && t[i] >= '0' && t[i] <= '9');
        }
    }
    const QDate datum(*jaar, *maand, *dag);
    const QTime tijd(*uur, *minuut, seconde);
    if (!datum.isValid() || !tijd.isValid()) {
        return std::nullopt;
    }
    if (i == t.size()) {
        return QDateTime(datum, tijd);
    }
    if (t[i] == 'Z' && i + 1 == t.size()) {
        return QDateTime(datum, tijd, Qt::UTC);
    }
    if (t[i] != '+' && t[i] != '-') {
        return std::nullopt;
    }
    const qsizetype rest = t.size() - i;
    const bool metDubbelepunt = rest == 6 && t[i + 3] == ':';
    const auto uren = cijfers(t, i + 1, 2);
    const auto minuten = cijfers(t, i + (metDubbelepunt ? 4 : 3), 2);
    if ((rest != 5 && !metDubbelepunt) || !uren || !minuten || *uren > 14 || *minuten > 59) {
        return std::nullopt;
    }
    const int verschil = (t[i] == '-' ? -1 : 1) * (*uren * 3600 + *minuten * 60);
    return QDateTime(datum, tijd, Qt::OffsetFromUTC, verschil);
}

// Names and words come back on every line; one shared copy of each keeps a
// large log small in memory and quick to read.
class Tekstvoorraad {
public:
    QString deel(const QString& tekst) {
        const auto gevonden = teksten_.constFind(tekst);
        if (gevonden != teksten_.cend()) {
            return *gevonden;
        }
        teksten_.insert(tekst, tekst);
        return tekst;
    }

private:
    QHash<QString, QString> teksten_;
};

// A blank line, or one of blanks only.
bool isLeeg(const QList<QByteArray>& velden) {
    return velden.size() == 1 && velden.front().trimmed().isEmpty();
}

bool isKop(const QList<QByteArray>& velden) {
    QByteArrayView eerste = velden.front();
    if (eerste.startsWith(Bom)) {
        eerste = eerste.sliced(Bom.size());
    }
    return eerste == QByteArrayView("Tijdstip");
}

std::optional<Resultaat> leesResultaat(const QList<QByteArray>& velden, Tekstvoorraad& voorraad) {
    if (velden.size() < Kolommen.size()) {
        return std::nullopt;
    }
    const auto tijdstip = leesTijdstip(velden[0]);
    const auto oefening = leesGetal(velden[2]);
    const auto pagina = leesGetal(velden[3]);
    const auto punten = leesGetal(velden[4]);
    const auto maximum = leesGetal(velden[5]);
    auto fouten = LeesFoutenTekst(QString::fromUtf8(velden[6]));
    if (!tijdstip || !oefening || !pagina || !punten || !maximum || !fouten ||
        (*oefening != 1 && *oefening != 2) || *pagina < 1 || *punten > *maximum || *maximum == 0 ||
        *maximum % WoordenPerPagina != 0) {
        return std::nullopt;
    }
    // Each wrong word cost the same share of the page; a record whose list and
    // points disagree was cut short or changed by hand.
    if (fouten->size() * (*maximum / WoordenPerPagina) != *maximum - *punten) {
        return std::nullopt;
    }
    for (FoutWoord& f : *fouten) {
        f.Woord = voorraad.deel(f.Woord);
        f.Oplossing = voorraad.deel(f.Oplossing);
    }
    return Resultaat{*tijdstip,         voorraad.deel(QString::fromUtf8(velden[1])),
                     *oefening,         *pagina,
                     *punten,           *maximum,
                     std::move(*fouten)};
}
} // namespace

QString ResultatenPad(const QString& scorePad) {
    return QFileInfo(scorePad).dir().filePath(QStringLiteral("resultaten.csv"));
}

Resultaat MaakResultaat(const QString& naam, int oefening, int pagina, int punten, int maximum,
                        const QList<FoutWoord>& fouten, const QDateTime& tijdstip) {
    return Resultaat{tijdstip, naam, oefening, pagina, punten, maximum, fouten};
}

QString SplitsingTekst(const QStringList& vakjes) {
    qsizetype laatste = vakjes.size();
    while (laatste > 0 && vakjes[laatste - 1].isEmpty()) {
        --laatste;
    }
    return vakjes.first(laatste).join(u'-');
}

QString FoutenTekst(const QList<FoutWoord>& fouten) {
    QStringList delen;
    for (const FoutWoord& f : fouten) {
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
    QString* doel[] = {&f.Woord, &f.Antwoord, &f.Oplossing};
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (deel == 3) {
            if (c != u';' || i + 1 >= tekst.size() || tekst[i + 1] != u' ') {
                return std::nullopt;
            }
            fouten.append(std::exchange(f, FoutWoord{}));
            ++i;
            deel = 0;
        } else if (c == u'\\') {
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
    if (deel == 3) {
        fouten.append(f);
    } else if (deel != 0 || !f.Woord.isEmpty() || !fouten.isEmpty()) {
        // An item cut short, or a separator with nothing after it.
        return std::nullopt;
    }
    return fouten;
}

QByteArray ResultatenKop() {
    return Bom.toByteArray() + CsvRegel(Kolommen);
}

QByteArray ResultaatRegel(const Resultaat& r) {
    const auto getal = [](int n) { return QByteArray::number(n); };
    return tijdstipTekst(r.Tijdstip).toUtf8() + ',' + CsvVeld(r.Naam, true) + ',' +
           getal(r.Oefening) + ',' + getal(r.Pagina) + ',' + getal(r.Punten) + ',' +
           getal(r.Maximum) + ',' + CsvVeld(FoutenTekst(r.Fouten), true) + "\r\n";
}

bool VoegResultaatToe(const QString& pad, const Resultaat& r) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    return VoegResultaatRegelToe(pad, ResultaatRegel(r));
}

bool VoegResultaatRegelToe(const QString& pad, QByteArrayView regel, QString* waarom) {
    // One write of the whole line: a kill lands before it, after it, or at
    // worst inside this one line, never inside an earlier record.
    return VoegToeAanGewoonBestand(pad, regel, ResultatenKop(), waarom);
}

ResultatenLezing LeesResultatenTekst(QByteArrayView inhoud) {
    ResultatenLezing lezing;
    // A record takes some eighty bytes at least; one allocation holds them all.
    lezing.Resultaten.reserve(inhoud.size() / 80);
    Tekstvoorraad voorraad;
    qsizetype positie = 0;
    while (positie < inhoud.size()) {
        const auto record = LeesCsvRecord(inhoud, positie);
        if (record && (isLeeg(record->Velden) || isKop(record->Velden))) {
            positie = record->Volgende;
            continue;
        }
        auto resultaat = record ? leesResultaat(record->Velden, voorraad) : std::nullopt;
        if (resultaat) {
            lezing.Resultaten.append(std::move(*resultaat));
            positie = record->Volgende;
        } else {
            // Only this line is lost: an unclosed quote must not swallow the
            // records after it.
            ++lezing.Overgeslagen;
            positie = VolgendeRegel(inhoud, positie);
        }
    }
    return lezing;
}

std::optional<ResultatenLezing> LeesResultatenBestand(const QString& pad) {
    QFile log(pad);
    if (!log.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Read no more than the file holds: a read of the bare limit would set
    // aside that much memory first.
    return LeesResultatenTekst(log.read(std::min(log.size(), MaxLogGrootte)));
}
