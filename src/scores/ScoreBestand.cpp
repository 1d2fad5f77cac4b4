#include "ScoreBestand.h"

#include "Tekst.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <cmath>

namespace {
// Ten records take well under a kilobyte; reading stops far beyond that, so a
// huge or foreign file costs no more than this.
constexpr qint64 MaxBestandGrootte = 1 << 20;

QString veiligeNaam(QString naam) {
    naam.replace(QLatin1Char('"'), QLatin1Char('\''));
    naam.replace(QLatin1Char('\r'), QLatin1Char(' '));
    naam.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return naam;
}

std::optional<double> leesGetal(const QString& veld) {
    bool ok = false;
    const double getal = QLocale::c().toDouble(veld.trimmed(), &ok);
    if (!ok || !std::isfinite(getal)) {
        return std::nullopt;
    }
    return getal;
}

// Splits a line into its name and the text after the comma that ends it.
std::optional<std::pair<QString, QString>> splitsNaam(const QString& regel) {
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
    QFile bestand(pad);
    const QFileInfo info(pad);
    if (!info.exists() && !info.isSymLink()) {
        return 0;
    }
    QByteArray inhoud;
    if (!info.isDir() && bestand.open(QIODevice::ReadOnly)) {
        inhoud = bestand.read(MaxBestandGrootte);
    }
    if (info.isDir() || !bestand.isOpen() || bestand.error() != QFileDevice::NoError) {
        if (fout) {
            *fout = info.isDir() ? QStringLiteral("er staat een map") : bestand.errorString();
        }
        return std::nullopt;
    }
    return LeesScoreTekst(inhoud, tabel);
}

bool SchrijfScoreBestand(const QString& pad, const ScoreTabel& tabel, QString* fout) {
    QSaveFile bestand(pad);
    if (bestand.open(QIODevice::WriteOnly)) {
        bestand.write(ScoreTekst(tabel));
        if (bestand.commit()) {
            return true;
        }
    }
    if (fout) {
        *fout = bestand.errorString();
    }
    return false;
}
