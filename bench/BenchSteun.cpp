#include "BenchSteun.h"

#include "DataPad.h"
#include "Twips.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSize>
#include <QStyleFactory>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {
void KopieerMap(const QString& van, const QString& naar) {
    QDir().mkpath(naar);
    QDirIterator it(van, QDir::Files);
    while (it.hasNext()) {
        it.next();
        if (!QFile::copy(it.filePath(), QDir(naar).filePath(it.fileName()))) {
            throw std::runtime_error("cannot copy " + it.filePath().toStdString());
        }
    }
}

long StatusKb(const char* veld) {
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
} // namespace

BenchData::BenchData() {
    if (!dir_.isValid()) {
        throw std::runtime_error("no temporary folder");
    }
    for (const char* map : {"Data", "Geluid", "Beeld"}) {
        KopieerMap(QStringLiteral(KLOPSEL_SOURCE_DIR "/install/") + map,
                   QDir(dir_.path()).filePath(map));
    }
    ZetDataRoot(dir_.path());
    ZetScorePad(Pad("Data", "scores1.dat"));
    // No school's own files along the XDG data folders take part.
    qputenv("XDG_DATA_HOME", Pad("xdg", "home").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", Pad("xdg", "dirs").toLocal8Bit());
}

BenchData::~BenchData() {
    ZetDataRoot(QString());
    ZetScorePad(QString());
}

QString BenchData::Pad(const QString& map, const QString& naam) const {
    return QDir(dir_.path()).filePath(map + "/" + naam);
}

namespace {
QtMessageHandler g_standaard = nullptr;

// The offscreen platform warns at every window raised; nothing else is hidden.
void Berichten(QtMsgType type, const QMessageLogContext& context, const QString& tekst) {
    if (!tekst.contains(QLatin1String("does not support raise()"))) {
        g_standaard(type, context, tekst);
    }
}
} // namespace

void ZetOffscreen() {
    g_standaard = qInstallMessageHandler(Berichten);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
}

StilleDialogen& RichtProgrammaIn() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // The offscreen screen is 800 x 600; a common laptop screen less a task bar
    // makes every surface as large as a child's screen would.
    Twips::ZetFactor(Twips::FactorVoor(QSize(1920, 1040)));
    QApplication::setFont(Twips::letter("Arial", 9.75));
    auto d = std::make_unique<StilleDialogen>();
    StilleDialogen& ref = *d;
    ZetDialogen(std::move(d));
    ZetAudio(std::make_unique<StilleAudio>());
    return ref;
}

long RssKb() {
    return StatusKb("VmRSS");
}
long PiekKb() {
    return StatusKb("VmHWM");
}
