#include "BestandSlot.h"

#include <QDeadlineTimer>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

namespace {
QString redenVan(const QLockFile& slot, const QString& naam) {
    switch (slot.error()) {
    case QLockFile::LockFailedError:
        return QStringLiteral("het slot %1 bleef bezet").arg(naam);
    case QLockFile::PermissionError:
        return QStringLiteral("geen toestemming om het slot %1 te maken").arg(naam);
    default:
        return QStringLiteral("het slot %1 kon niet gemaakt worden").arg(naam);
    }
}
} // namespace

bool OnderBestandSlot(const QString& bestand, const std::function<void()>& stap, QString* waarom) {
    const QString naam = bestand + QStringLiteral(".lock");
    QLockFile slot(naam);
    slot.setStaleLockTime(SlotVerouderd);
    const QDeadlineTimer uiterlijk(SlotWachttijd);
    // Short, uneven pauses between tries, not QLockFile's doubling ones: a copy
    // that waits then gets its turn between the steps of busy copies instead of
    // sleeping past every free moment.
    while (!slot.tryLock(0)) {
        if (slot.error() != QLockFile::LockFailedError || uiterlijk.hasExpired()) {
            if (waarom) {
                *waarom = redenVan(slot, naam);
            }
            return false;
        }
        QThread::msleep(QRandomGenerator::global()->bounded(2, 20));
    }
    stap();
    return true;
}
