#include "ScoreOpslag.h"

#include "BestandSlot.h"
#include "DataPad.h"
#include "Instellingen.h"
#include "ScoreBestand.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {
void meld(const QString& pad, const QString& waarom) {
    const QString regel = QStringLiteral("klopsel: de scores zijn niet bewaard in %1: %2\n")
                              .arg(QDir::toNativeSeparators(pad), waarom);
    std::fputs(regel.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// Readies the file's folder, making the program's own on its first write;
// returns why the folder cannot hold the file and its lock, or nothing.
QString maakMapKlaar(const ScorePlek& plek) {
    if (plek.Pad.isEmpty() || QDir::isRelativePath(plek.Pad)) {
        return QStringLiteral("de instelling [Scores] Bestand is geen volledig pad");
    }
    const QString map = QFileInfo(plek.Pad).absolutePath();
    if (!plek.Gedeeld) {
        QDir().mkpath(map);
    }
    if (!QFileInfo(map).isDir()) {
        return QStringLiteral("de map %1 bestaat niet").arg(QDir::toNativeSeparators(map));
    }
    return {};
}

// The log is the teacher's, never the child's concern: a log that cannot be
// written costs one line on standard error and nothing else.
void schrijfResultaat(const QString& scorePad, const Resultaat& resultaat) {
    const QString pad = ResultatenPad(scorePad);
    if (!VoegResultaatToe(pad, resultaat)) {
        const QString regel = QStringLiteral("klopsel: het logboek %1 is niet bijgewerkt\n")
                                  .arg(QDir::toNativeSeparators(pad));
        std::fputs(regel.toUtf8().constData(), stderr);
        std::fflush(stderr);
    }
}
} // namespace

ScorePlek HuidigeScorePlek() {
    return ScorePlek{ScorePad(), ScorePadUitInstelling()};
}

bool RangschikInBestand(const ScorePlek& plek, ScoreTabel& tabel, const QString& naam, double s,
                        int soort, const Resultaat* resultaat) {
    QString waarom = maakMapKlaar(plek);
    if (!waarom.isEmpty()) {
        meld(plek.Pad, waarom);
        return false;
    }
    bool bewaard = false;
    const bool opSlot = OnderBestandSlot(
        plek.Pad,
        [&] {
            if (resultaat != nullptr && ResultatenBijhouden()) {
                schrijfResultaat(plek.Pad, *resultaat);
            }
            ScoreTabel gelezen = tabel;
            if (!LeesScoreBestand(plek.Pad, gelezen, &waarom)) {
                waarom = QStringLiteral("het bestand is niet te lezen (%1)").arg(waarom);
                return;
            }
            ScoreTabel gerangschikt = gelezen;
            RangschikScore(gerangschikt, naam, s, soort);
            bewaard = SchrijfScoreBestand(plek.Pad, gerangschikt, &waarom);
            // Read back into the table as it was read, not as it was ranked: a
            // write that failed must not show the total as if it were stored.
            tabel = gelezen;
            LeesScoreBestand(plek.Pad, tabel);
        },
        &waarom);
    if (!opSlot) {
        // Writes replace the file in one step, so reading without the lock is
        // safe: the list then shows what the file holds.
        LeesScoreBestand(plek.Pad, tabel);
    }
    if (!bewaard) {
        meld(plek.Pad, waarom);
    }
    return bewaard;
}
