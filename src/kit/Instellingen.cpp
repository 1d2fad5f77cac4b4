/*
 * Finds the school's settings in INI files named klopsel/klopsel.conf under each generic
 * configuration folder, in the order QStandardPaths lists them, and answers each key from the
 * first file that holds it. InstellingTekst rejoins values that QSettings split at commas. The
 * word-list setting builds on InstellingTekst, and AanOfUit reads a switch's text as on, off or
 * neither.
 */
#include "Instellingen.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace {
// The list is built anew on every lookup, so a file made or removed while the program runs counts
// from the next call on.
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
        // A file that holds the key ends the search even when its value is empty, so it hides any
        // later file's value.
        const QSettings instellingen(pad, QSettings::IniFormat);
        if (instellingen.contains(sleutel)) {
            return instellingen.value(sleutel);
        }
    }
    return {};
}

std::optional<QString> InstellingTekst(const QString& sleutel) {
    const QVariant waarde = Instelling(sleutel);
    if (!waarde.isValid()) {
        return std::nullopt;
    }
    // A comma makes QSettings read a list; in a path or a word it is just a character.
    if (waarde.typeId() == QMetaType::QStringList) {
        // Bestand=/srv/klas,1/woorden.txt comes back from QSettings as two items and is joined
        // here into the path as written.
        return waarde.toStringList().join(QLatin1Char(','));
    }
    return waarde.toString();
}

std::optional<QString> WoordenBestandUitInstelling() {
    const auto pad = InstellingTekst(QStringLiteral("Woorden/Bestand"));
    // An empty value counts as absent, so a user's "Bestand=" hides the computer's word list and
    // yields nothing.
    if (!pad || pad->isEmpty()) {
        return std::nullopt;
    }
    return pad;
}

std::optional<bool> AanOfUit(const QString& waarde) {
    // A school writes a comment after the value as readily as on a line of its own.
    QString woord = waarde;
    // " Ja  # standaard" is cut at '#', then trimmed and lowered to "ja", which reads as on.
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
