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

bool heeftData(const QString& map) {
    return QFileInfo(QDir(map).filePath("Data")).isDir();
}

// share/klopsel beside a bin/klopsel is an installed program's own data root,
// not a folder of overrides: with the package installed, a build tree still
// runs on the data it was built with.
bool isGeinstalleerd(const QString& map) {
    return QFileInfo(QDir::cleanPath(map + "/../../bin/klopsel")).isExecutable();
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

QStringList EigenDataMappen() {
    // The generic location, not the application's: its folder name is the
    // program's, whatever name the running binary gives the application.
    QStringList mappen;
    for (const QString& basis :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString map = QDir(basis).filePath(QStringLiteral("klopsel"));
        if (!isGeinstalleerd(map)) {
            mappen << map;
        }
    }
    return mappen;
}

QString DataPad(const QString& map, const QString& naam) {
    const QString deel = map + QLatin1Char('/') + naam;
    for (const QString& eigen : EigenDataMappen()) {
        const QString pad = QDir(eigen).filePath(deel);
        if (QFileInfo(pad).isFile()) {
            return pad;
        }
    }
    return QDir(DataRoot()).filePath(deel);
}

QList<WoordLijstPlek> WoordLijstPlekken() {
    QList<WoordLijstPlek> plekken;
    if (const auto klas = WoordenBestandUitInstelling()) {
        plekken.append({*klas, WoordLijstPlek::Klas});
    }
    for (const QString& eigen : EigenDataMappen()) {
        const QFileInfo info(QDir(eigen).filePath(QStringLiteral("Data/klopsel.txt")));
        if (info.exists() || info.isSymLink()) {
            plekken.append({info.filePath(), WoordLijstPlek::Eigen});
        }
    }
    plekken.append(
        {QDir(DataRoot()).filePath(QStringLiteral("Data/klopsel.txt")), WoordLijstPlek::Geleverd});
    return plekken;
}

QString EigenWoordLijstPad() {
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(basis).filePath(QStringLiteral("klopsel/Data/klopsel.txt"));
}

bool DataRootTerPlaatse() {
    return !g_root.isEmpty() || heeftData(QCoreApplication::applicationDirPath());
}

void ZetDataRoot(const QString& map) {
    g_root = map;
}
