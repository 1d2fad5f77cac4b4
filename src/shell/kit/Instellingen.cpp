#include "Instellingen.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
QStringList instellingBestanden() {
    QStringList bestanden;
    for (const QString& map :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString pad = QDir(map).filePath(QStringLiteral("klopsel/klopsel.conf"));
        if (QFileInfo(pad).isFile()) {
            bestanden << pad;
        }
    }
    return bestanden;
}
} // namespace

QVariant Instelling(const QString& sleutel) {
    for (const QString& pad : instellingBestanden()) {
        const QSettings instellingen(pad, QSettings::IniFormat);
        if (instellingen.contains(sleutel)) {
            return instellingen.value(sleutel);
        }
    }
    return {};
}

std::optional<QString> ScoreBestandUitInstelling() {
    const QVariant waarde = Instelling(QStringLiteral("Scores/Bestand"));
    if (!waarde.isValid()) {
        return std::nullopt;
    }
    // A comma makes QSettings read a list; in a path it is just a character.
    if (waarde.typeId() == QMetaType::QStringList) {
        return waarde.toStringList().join(QLatin1Char(','));
    }
    return waarde.toString();
}

std::optional<QString> WoordenBestandUitInstelling() {
    const QVariant waarde = Instelling(QStringLiteral("Woorden/Bestand"));
    // A comma makes QSettings read a list; in a path it is just a character.
    const QString pad = waarde.typeId() == QMetaType::QStringList
                            ? waarde.toStringList().join(QLatin1Char(','))
                            : waarde.toString();
    if (pad.isEmpty()) {
        return std::nullopt;
    }
    return pad;
}

bool ResultatenBijhouden() {
    const QVariant waarde = Instelling(QStringLiteral("Resultaten/Bijhouden"));
    return !waarde.isValid() || waarde.toBool();
}
