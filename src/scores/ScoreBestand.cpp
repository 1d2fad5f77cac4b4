/*
 * Reads and writes the score file, one quoted name and two numbers per line. Writing turns each
 * row into a record with ScoreRecord and ends it with CR LF. Reading decodes the content into
 * lines, splits each line into a name and the rest, reads the two numbers in the C locale and
 * fills the table from its first row. LeesScoreBestand gives an empty table for a missing path,
 * and clears the table only once the content has been read.
 */
#include "ScoreBestand.h"

#include "GewoonBestand.h"
#include "Tekst.h"

#include <QFileInfo>
#include <QLocale>
#include <cmath>

namespace {
QString veiligeNaam(QString naam) {
    naam.replace(QLatin1Char('"'), QLatin1Char('\''));
    naam.replace(QLatin1Char('\r'), QLatin1Char(' '));
    naam.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return naam;
}

std::optional<double> leesGetal(const QString& veld) {
    bool ok = false;
    // The C locale keeps the decimal point a dot whatever the user's locale is. The isfinite test
    // keeps infinities and NaN out of the table.
    const double getal = QLocale::c().toDouble(veld.trimmed(), &ok);
    if (!ok || !std::isfinite(getal)) {
        return std::nullopt;
    }
    return getal;
}

// Splits a line into its name and the text after the comma that ends it.
std::optional<std::pair<QString, QString>> splitsNaam(const QString& regel) {
    // An unquoted name ends at the first comma and is trimmed. A quoted name ends at the next
    // quote, with no escaping. For example, "Ann",3,1 gives sluit 4, the name Ann and the rest
    // 3,1.
    if (!regel.startsWith(QLatin1Char('"'))) {
        const qsizetype komma = regel.indexOf(QLatin1Char(','));
        if (komma < 0) {
            return std::nullopt;
        }
        return std::pair{regel.left(komma).trimmed(), regel.mid(komma + 1)};
    }
    const qsizetype sluit = regel.indexOf(QLatin1Char('"'), 1);
    if (sluit < 0) {
        return std::nullopt;
    }
    const QString rest = regel.mid(sluit + 1).trimmed();
    if (!rest.startsWith(QLatin1Char(','))) {
        return std::nullopt;
    }
    return std::pair{regel.mid(1, sluit - 1), rest.mid(1)};
}

// One line of the file read as a record, or nothing when it cannot be read.
std::optional<ScoreRij> leesRecord(const QString& regel) {
    const auto naam = splitsNaam(regel.trimmed());
    if (!naam) {
        return std::nullopt;
    }
    const QStringList getallen = naam->second.split(QLatin1Char(','));
    // The rest must hold exactly two numbers, so 3,1,2 splits into three parts and is rejected.
    if (getallen.size() != 2) {
        return std::nullopt;
    }
    const auto score = leesGetal(getallen[0]);
    const auto soort = leesGetal(getallen[1]);
    if (!score || !soort) {
        return std::nullopt;
    }
    return ScoreRij{naam->first, *score, *soort};
}
} // namespace

QString ScoreRecord(const ScoreRij& r) {
    return QStringLiteral("\"%1\",%2,%3")
        .arg(veiligeNaam(r.Naam), ScoreGetal(r.Score), ScoreGetal(r.Soort));
}

QByteArray ScoreTekst(const ScoreTabel& tabel) {
    QByteArray tekst;
    for (const ScoreRij& r : tabel) {
        tekst += ScoreRecord(r).toUtf8() + "\r\n";
    }
    return tekst;
}

int LeesScoreTekst(const QByteArray& inhoud, ScoreTabel& tabel) {
    int n = 0;
    for (const QString& regel : DecodeerRegels(inhoud)) {
        // Once every row is filled, later lines are not read.
        if (n == static_cast<int>(tabel.size())) {
            break;
        }
        // A record that cannot be read is left out, as if its line were not
        // there: the rows below move up and the table stays in order.
        if (const auto record = leesRecord(regel)) {
            tabel[n++] = *record;
        }
    }
    return n;
}

std::optional<int> LeesScoreBestand(const QString& pad, ScoreTabel& tabel, QString* fout) {
    const QFileInfo info(pad);
    // A dangling link counts as present, so it goes on to the plain-file check instead of being
    // taken for no file.
    if (!info.exists() && !info.isSymLink()) {
        tabel = ScoreTabel{};
        return 0;
    }
    const QString vreemd = GeenGewoonBestand(pad);
    const auto inhoud =
        vreemd.isEmpty() ? LeesGewoonBestand(pad, MaxScoreBestand, fout) : std::nullopt;
    if (!vreemd.isEmpty() && fout) {
        *fout = vreemd;
    }
    if (!inhoud) {
        return std::nullopt;
    }
    // The clear comes after the read, so a failed read never empties the table.
    tabel = ScoreTabel{};
    return LeesScoreTekst(*inhoud, tabel);
}

bool SchrijfScoreBestand(const QString& pad, const ScoreTabel& tabel, QString* fout) {
    return SchrijfGewoonBestand(pad, ScoreTekst(tabel), fout);
}
