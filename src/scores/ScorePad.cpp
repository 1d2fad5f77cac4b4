#include "ScorePad.h"

#include "DataPad.h"
#include "Instellingen.h"

#include <QDir>
#include <QMutex>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>

namespace {
QString g_scores;
} // namespace

QString ScorePad() {
    if (!g_scores.isEmpty()) {
        return g_scores;
    }
    if (const auto gedeeld = ScoreBestandUitInstelling()) {
        return *gedeeld;
    }
    // Never looked up along the XDG data folders: the top ten stays where it was.
    if (DataRootTerPlaatse()) {
        return QDir(DataRoot()).filePath(QStringLiteral("Data/scores1.dat"));
    }
    const QString map = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(map).filePath("scores1.dat");
}

bool ScorePadUitInstelling() {
    return g_scores.isEmpty() && ScoreBestandUitInstelling().has_value();
}

void ZetScorePad(const QString& pad) {
    g_scores = pad;
}

std::optional<QString> ScoreBestandUitInstelling() {
    return InstellingTekst(QStringLiteral("Scores/Bestand"));
}

bool ResultatenBijhouden() {
    const auto tekst = InstellingTekst(QStringLiteral("Resultaten/Bijhouden"));
    if (!tekst) {
        return true;
    }
    if (const auto aan = AanOfUit(*tekst)) {
        return *aan;
    }
    // The log names children and their mistakes: when in doubt, it is not kept.
    // Said once for each value, not after every page.
    static QMutex slot;
    static QStringList gemeld;
    const QMutexLocker vast(&slot);
    if (!gemeld.contains(*tekst)) {
        gemeld << *tekst;
        const QString regel = QStringLiteral("klopsel: de instelling [Resultaten] Bijhouden=%1 "
                                             "is niet begrepen (gebruik ja of nee); het logboek "
                                             "wordt niet bijgehouden\n")
                                  .arg(*tekst);
        std::fputs(regel.toUtf8().constData(), stderr);
        std::fflush(stderr);
    }
    return false;
}
