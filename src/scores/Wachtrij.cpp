/*
 * Stores the queue of waiting pages as one compact JSON array, turning each page into an object
 * and back. Reading takes a missing file as an empty queue, but rejects the whole file when it is
 * not an array or any entry lacks a required field, so a damaged queue is reported instead of
 * being trimmed and written back. Writing always replaces the file with the whole list; an empty
 * list removes the file.
 */
#include "Wachtrij.h"

#include "GewoonBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {
// Years of pages of one child take far less than this.
constexpr qint64 MaxWachtrij = qint64(64) << 20;

// The hashes go in as hex text and the log size as a decimal string, since a QJsonValue holds
// numbers as doubles and would round a large qint64.
QJsonObject alsJson(const WachtendePagina& p) {
    QJsonObject o{{"id", p.Id},
                  {"pad", p.Pad},
                  {"naam", p.Naam},
                  {"score", p.Score},
                  {"soort", p.Soort},
                  {"logboek", QString::fromUtf8(p.LogRegel)},
                  {"scoreKlaar", p.ScoreKlaar},
                  {"logboekKlaar", p.LogKlaar}};
    // The under-way keys are written only while a part is under way; uitJson reads ScoreBezig and
    // LogBezig back from whether "scoreVoor" and "logboekVoor" are present.
    if (p.ScoreBezig) {
        o["scoreVoor"] = QString::fromLatin1(p.ScoreVoor.toHex());
        o["scoreNa"] = QString::fromLatin1(p.ScoreNa.toHex());
    }
    if (p.LogBezig) {
        o["logboekVoor"] = QString::number(p.LogVoor);
    }
    return o;
}

// Five fields must be present with these JSON types, or the page is rejected; the others fall
// back: a missing flag reads as false, a missing log line as empty, a missing size as 0.
std::optional<WachtendePagina> uitJson(const QJsonValue& waarde) {
    const QJsonObject o = waarde.toObject();
    if (!o["id"].isString() || !o["pad"].isString() || !o["naam"].isString() ||
        !o["score"].isDouble() || !o["soort"].isDouble()) {
        return std::nullopt;
    }
    WachtendePagina p;
    p.Id = o["id"].toString();
    p.Pad = o["pad"].toString();
    p.Naam = o["naam"].toString();
    p.Score = o["score"].toDouble();
    p.Soort = o["soort"].toInt();
    p.LogRegel = o["logboek"].toString().toUtf8();
    p.ScoreKlaar = o["scoreKlaar"].toBool();
    // A page without a log line counts its log part as done, so its delivery never waits on a log
    // it has nothing to add to.
    p.LogKlaar = o["logboekKlaar"].toBool() || p.LogRegel.isEmpty();
    p.ScoreBezig = o.contains("scoreVoor");
    p.ScoreVoor = QByteArray::fromHex(o["scoreVoor"].toString().toLatin1());
    p.ScoreNa = QByteArray::fromHex(o["scoreNa"].toString().toLatin1());
    p.LogBezig = o.contains("logboekVoor");
    p.LogVoor = o["logboekVoor"].toString().toLongLong();
    return p;
}
} // namespace

QString WachtrijPad() {
    const QString map = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(map).filePath(QStringLiteral("wachtende-paginas.json"));
}

std::optional<QList<WachtendePagina>> LeesWachtrij(const QString& pad, QString* waarom) {
    const QFileInfo info(pad);
    // Only a path that is neither a file nor a link counts as an empty queue; a link whose target
    // is gone is passed to LeesGewoonBestand, not read as empty and later overwritten.
    if (!info.exists() && !info.isSymLink()) {
        return QList<WachtendePagina>{};
    }
    const auto inhoud = LeesGewoonBestand(pad, MaxWachtrij, waarom);
    if (!inhoud) {
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(*inhoud);
    QList<WachtendePagina> paginas;
    // A bad entry empties the list, so the size check below fails: with three entries and the
    // second bad, 0 differs from 3. A document that is not an array runs no loop and fails on
    // isArray.
    for (const QJsonValue& waarde : document.array()) {
        if (const auto pagina = uitJson(waarde)) {
            paginas << *pagina;
        } else {
            paginas.clear();
            break;
        }
    }
    if (!document.isArray() || paginas.size() != document.array().size()) {
        if (waarom) {
            *waarom = QStringLiteral("het bestand is beschadigd");
        }
        return std::nullopt;
    }
    return paginas;
}

bool SchrijfWachtrij(const QString& pad, const QList<WachtendePagina>& paginas, QString* waarom) {
    if (paginas.isEmpty()) {
        const QFileInfo info(pad);
        if ((info.exists() || info.isSymLink()) && !QFile::remove(pad)) {
            if (waarom) {
                *waarom = QStringLiteral("het bestand kan niet weggehaald worden");
            }
            return false;
        }
        return true;
    }
    QJsonArray lijst;
    for (const WachtendePagina& p : paginas) {
        lijst.append(alsJson(p));
    }
    // The data folder need not exist yet on a first run.
    QDir().mkpath(QFileInfo(pad).absolutePath());
    return SchrijfGewoonBestand(pad, QJsonDocument(lijst).toJson(QJsonDocument::Compact), waarom);
}
