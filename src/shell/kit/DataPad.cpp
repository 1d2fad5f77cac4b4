/*
 * Picks the data root and the score file by fixed rules, with two file-scope strings that win over
 * every other rule once ZetDataRoot or ZetScorePad sets them non-empty. ScorePad tries its
 * override first, then the settings file, then the data folder, then the user's writable data
 * location.
 */
#include "DataPad.h"

#include "Instellingen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef KLOPSEL_SHARE_DIR
#define KLOPSEL_SHARE_DIR "/usr/local/share/klopsel"
#endif

namespace {
QString g_root;
QString g_scores;

bool heeftData(const QString& map) {
    return QFileInfo(QDir(map).filePath("Data")).isDir();
}

bool draaitTerPlaatse() {
    return heeftData(QCoreApplication::applicationDirPath());
}
} // namespace

QString DataRootVoor(const QString& programmaMap) {
    if (heeftData(programmaMap)) {
        return programmaMap;
    }
    const QString naastBin = QDir::cleanPath(programmaMap + "/../share/klopsel");
    if (heeftData(naastBin)) {
        return naastBin;
    }
    return QStringLiteral(KLOPSEL_SHARE_DIR);
}

QString DataRoot() {
    if (!g_root.isEmpty()) {
        return g_root;
    }
    return DataRootVoor(QCoreApplication::applicationDirPath());
}

QString DataPad(const QString& map, const QString& naam) {
    return QDir(QDir(DataRoot()).filePath(map)).filePath(naam);
}

QString ScorePad() {
    if (!g_scores.isEmpty()) {
        return g_scores;
    }
    if (const auto gedeeld = ScoreBestandUitInstelling()) {
        return *gedeeld;
    }
    // A test's data root counts as running in place, so its scores stay inside that folder.
    if (!g_root.isEmpty() || draaitTerPlaatse()) {
        return DataPad("Data", "scores1.dat");
    }
    const QString map = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(map).filePath("scores1.dat");
}

bool ScorePadUitInstelling() {
    // A path set by ZetScorePad hides the setting, so this is false whenever a test has set one.
    return g_scores.isEmpty() && ScoreBestandUitInstelling().has_value();
}

void ZetDataRoot(const QString& map) {
    g_root = map;
}
void ZetScorePad(const QString& pad) {
    g_scores = pad;
}
