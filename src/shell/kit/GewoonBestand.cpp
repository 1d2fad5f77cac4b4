// PLACEHOLDER until the shared kit file lands on main; replaced by it at the merge.
#include "GewoonBestand.h"

#include <QFileInfo>
#include <QSaveFile>

QString GeenGewoonBestand(const QString& pad) {
    const QFileInfo info(pad);
    if (info.isSymLink()) {
        return QStringLiteral("is een symbolische koppeling");
    }
    if (info.exists() && !info.isFile()) {
        return QStringLiteral("is geen gewoon bestand");
    }
    return {};
}

std::optional<QByteArray> LeesGewoonBestand(const QString& pad, qint64 maximum, QString* waarom,
                                            bool* afgekapt) {
    QFile f(pad);
    if (!QFileInfo(pad).isFile() || !f.open(QIODevice::ReadOnly)) {
        if (waarom) {
            *waarom = QFileInfo::exists(pad) ? QStringLiteral("is niet te lezen")
                                             : QStringLiteral("bestaat niet");
        }
        return std::nullopt;
    }
    QByteArray inhoud = f.read(maximum);
    if (afgekapt) {
        *afgekapt = !f.atEnd();
    }
    return inhoud;
}

bool SchrijfGewoonBestand(const QString& pad, QByteArrayView inhoud, QString* waarom) {
    const QString niet = GeenGewoonBestand(pad);
    if (!niet.isEmpty()) {
        if (waarom) {
            *waarom = niet;
        }
        return false;
    }
    QSaveFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud.data(), inhoud.size()) != inhoud.size() ||
        !f.commit()) {
        if (waarom) {
            *waarom = f.errorString();
        }
        return false;
    }
    return true;
}
