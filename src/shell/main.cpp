#include "Audio.h"
#include "Besturing.h"
#include "Bureaublad.h"
#include "Muziek.h"
#include "Scores.h"
#include "Signalen.h"
#include "Stijl.h"
#include "Twips.h"
#include "frmIntro.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <optional>

namespace {
// The program's desktop: every screen that is left goes with the program, and
// the music stops with its host before the event loop ends.
class KlopselBureaublad final : public QtBureaublad {
public:
    void BeeindigProgramma() override {
        delete MuziekHost();
        QtBureaublad::BeeindigProgramma();
    }
};

// `klopsel --opmaak X Y` prints where the point X, Y in twips of the work area
// lies on this screen in pixels, as a maximised screen places it, and ends.
// Scripts that drive the program on a test display aim their clicks with it.
// Its exit status, or nothing when the option is absent.
std::optional<int> toonOpmaak(const QStringList& argumenten) {
    const qsizetype i = argumenten.indexOf(QStringLiteral("--opmaak"));
    if (i < 0) {
        return std::nullopt;
    }
    bool xGoed = false;
    bool yGoed = false;
    const int x = argumenten.value(i + 1).toInt(&xGoed);
    const int y = argumenten.value(i + 2).toInt(&yGoed);
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!xGoed || !yGoed || !s) {
        QTextStream(stderr) << "gebruik: klopsel --opmaak X Y (twips)\n";
        return 2;
    }
    const QRect r = s->availableGeometry();
    QTextStream(stdout) << r.x() + Twips::WerkVerschuiving(r.width()) + Twips::Px(x) << ' '
                        << r.y() + Twips::Px(y) << '\n';
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("klopsel");
    QGuiApplication::setDesktopFileName("klopsel");
    // Qt's own buttons (Yes, No, OK, Cancel) in Dutch.
    QTranslator qtTeksten;
    if (qtTeksten.load(QLocale(QLocale::Dutch), "qt", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTeksten);
    }
    ZetSchermStijl();
    // The program ends only through its closing screen; a hidden menu is no reason to stop.
    QApplication::setQuitOnLastWindowClosed(false);
    Twips::KiesFactorVanScherm();
    if (const std::optional<int> uitkomst = toonOpmaak(QApplication::arguments())) {
        return *uitkomst;
    }
    // Message and name boxes grow with the layout, so they stay readable on a large screen.
    QApplication::setFont(Twips::Letter("Arial", 9.75));

    ZetBureaublad(std::make_unique<KlopselBureaublad>());
    // A logout or kill ends the program as its closing screen does, once the
    // step in progress (a score file being written) is done.
    EindigBijSignaal([] { HuidigBureaublad().BeeindigProgramma(); });

    auto* intro = new frmIntro();
    intro->Toon();
    // The program's icon takes a moment to decode and the sound device to open:
    // only once the intro is on screen. A splash shows no icon of its own.
    QTimer::singleShot(0, [] {
        QApplication::setWindowIcon(Bron("klopsel.png"));
        HuidigeAudio().Open();
        // Pages that could not reach the class files in an earlier run go now.
        LeverWachtendePaginasAf();
    });

    const int uitkomst = app.exec();
    delete MuziekHost();
    return uitkomst;
}
