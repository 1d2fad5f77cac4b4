#include "Instellingen.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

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

std::optional<bool> AanOfUit(const QString& waarde) {
    // A school writes a comment after the value as readily as on a line of its own.
    QString woord = waarde;
    const qsizetype commentaar = woord.indexOf(QRegularExpression(QStringLiteral("[#;]")));
    if (commentaar >= 0) {
        woord.truncate(commentaar);
    }
    woord = woord.trimmed().toLower();
    static const QStringList aan = {"ja", "aan", "yes", "on", "true", "1"};
    static const QStringList uit = {"nee", "uit", "no", "off", "false", "0"};
    if (aan.contains(woord)) {
        return true;
    }
    if (uit.contains(woord)) {
        return false;
    }
    return std::nullopt;
}

bool ResultatenBijhouden() {
    const QVariant waarde = Instelling(QStringLiteral("Resultaten/Bijhouden"));
    if (!waarde.isValid()) {
        return true;
    }
    const QString tekst = waarde.typeId() == QMetaType::QStringList
                              ? waarde.toStringList().join(QLatin1Char(','))
                              : waarde.toString();
    if (const auto aan = AanOfUit(tekst)) {
        return *aan;
    }
    // The log names children and their mistakes: when in doubt, it is not kept.
    // Said once for each value, not after every page.
    static QMutex slot;
    static QStringList gemeld;
    const QMutexLocker vast(&slot);
    if (!gemeld.contains(tekst)) {
        gemeld << tekst;
        const QString regel = QStringLiteral("klopsel: de instelling [Resultaten] Bijhouden=%1 "
                                             "is niet begrepen (gebruik ja of nee); het logboek "
                                             "wordt niet bijgehouden\n")
                                  .arg(tekst);
        std::fputs(regel.toUtf8().constData(), stderr);
        std::fflush(stderr);
    }
    return false;
}
