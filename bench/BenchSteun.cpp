#include "BenchSteun.h"

#include "Stijl.h"
#include "Twips.h"

#include <QApplication>
#include <QFile>
#include <QSize>

namespace {

long statusKb(const char* veld) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray sleutel = QByteArray(veld) + ':';
    for (const QByteArray& regel : status.readAll().split('\n')) {
        if (regel.startsWith(sleutel)) {
            return regel.mid(sleutel.size()).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

QtMessageHandler standaardBerichten = nullptr;

// The offscreen platform warns at every window raised; nothing else is hidden.
void berichten(QtMsgType type, const QMessageLogContext& context, const QString& tekst) {
    if (!tekst.contains(QLatin1String("does not support raise()"))) {
        standaardBerichten(type, context, tekst);
    }
}

} // namespace

void ZetOffscreen() {
    standaardBerichten = qInstallMessageHandler(berichten);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
}

BenchProgramma::BenchProgramma() : Dialogen(ZetScriptDialogen()), Audio(ZetOpnameAudio()) {
    ZetSchermStijl();
    // The offscreen screen is 800 x 600; a common laptop screen less a task bar
    // makes every surface as large as a child's screen would.
    Twips::ZetFactor(Twips::FactorVoor(QSize(1920, 1040)));
    QApplication::setFont(Twips::Letter("Arial", 9.75));
    Data.Geleverd();
    // No school's own files along the XDG data folders take part.
    qputenv("XDG_DATA_HOME", Data.Pad("xdg", "home").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", Data.Pad("xdg", "dirs").toLocal8Bit());
}

void Verwerk() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

long RssKb() {
    return statusKb("VmRSS");
}
long PiekKb() {
    return statusKb("VmHWM");
}
