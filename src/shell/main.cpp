#include "Audio.h"
#include "Besturing.h"
#include "Bureaublad.h"
#include "Muziek.h"
#include "Signalen.h"
#include "Stijl.h"
#include "Twips.h"
#include "frmIntro.h"

#include <QApplication>
#include <QTimer>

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
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("klopsel");
    QGuiApplication::setDesktopFileName("klopsel");
    ZetSchermStijl();
    // The program ends only through its closing screen; a hidden menu is no reason to stop.
    QApplication::setQuitOnLastWindowClosed(false);
    Twips::KiesFactorVanScherm();
    // Message and name boxes grow with the layout, so they stay readable on a large screen.
    QApplication::setFont(Twips::letter("Arial", 9.75));

    // A logout or kill ends the program as its closing screen does, once the
    // step in progress (a score file being written) is done.
    ZetBureaublad(std::make_unique<KlopselBureaublad>());
    EindigBijSignaal([] { bureaublad().BeeindigProgramma(); });

    auto* intro = new frmIntro();
    intro->Toon();
    // The program's icon takes a moment to decode and the sound device to open:
    // only once the intro is on screen. A splash shows no icon of its own.
    QTimer::singleShot(0, [] {
        QApplication::setWindowIcon(Bron("klopsel.png"));
        audio().Open();
    });

    const int uitkomst = app.exec();
    delete MuziekHost();
    return uitkomst;
}
