#include "BestandSlot.h"

#include "GewoonBestand.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>
#include <cerrno>
#include <sys/statvfs.h>

namespace {
// The lock file says nothing of why it could not be written; a full disk is
// the usual reason, and worth saying.
QString schijfVol(const QString& naam) {
    struct statvfs vrij {};
    const QByteArray map = QFile::encodeName(QFileInfo(naam).absolutePath());
    if (::statvfs(map.constData(), &vrij) == 0 && vrij.f_bavail == 0) {
        return QStringLiteral(": ") + FoutTekst(ENOSPC);
    }
    return {};
}

QString redenVan(const QLockFile& slot, const QString& naam) {
    switch (slot.error()) {
    case QLockFile::LockFailedError:
        return QStringLiteral("het slot %1 bleef bezet").arg(naam);
    case QLockFile::PermissionError:
        return QStringLiteral("geen toestemming om het slot %1 te maken").arg(naam);
    default:
        return QStringLiteral("het slot %1 kon niet gemaakt worden%2").arg(naam, schijfVol(naam));
    }
}
} // namespace

bool OnderBestandSlot(const QString& bestand, const std::function<void()>& stap, QString* waarom) {
    const QString naam = bestand + QStringLiteral(".lock");
    // A lock is only ever a plain file of its own. Anything else in its place
    // (a folder, a FIFO, a link to a device) would make every step wait or
    // hang, and never passes by itself: say what to remove.
    const QString vreemd = GeenGewoonBestand(naam);
    if (!vreemd.isEmpty()) {
        if (waarom) {
            *waarom = QStringLiteral("het slot %1 %2; haal het weg")
                          .arg(QDir::toNativeSeparators(naam), vreemd);
        }
        return false;
    }
    QLockFile slot(naam);
    slot.setStaleLockTime(SlotVerouderd);
    const QDeadlineTimer uiterlijk(SlotWachttijd);
    // Short, uneven pauses between tries, not QLockFile's doubling ones: a copy
    // that waits then gets its turn between the steps of busy copies instead of
    // sleeping past every free moment.
    while (!slot.tryLock(0)) {
        if (slot.error() != QLockFile::LockFailedError || uiterlijk.hasExpired()) {
            if (waarom) {
                *waarom = redenVan(slot, QDir::toNativeSeparators(naam));
            }
            return false;
        }
        QThread::msleep(QRandomGenerator::global()->bounded(2, 20));
    }
    // In a class folder every child's copy must be able to take over a lock
    // another left behind.
    MaakDeelbaar(naam);
    stap();
    return true;
}
