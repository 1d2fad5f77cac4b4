#include "Audio.h"
#include "Besturing.h"
#include "Muziek.h"
#include "Twips.h"
#include "frmIntro.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("klopsel");
    QGuiApplication::setDesktopFileName("klopsel");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setWindowIcon(Bron("klopsel.png"));
    // The program ends only through its closing screen; a hidden menu is no reason to stop.
    QApplication::setQuitOnLastWindowClosed(false);
    Twips::KiesFactorVanScherm();
    // Message and name boxes grow with the layout, so they stay readable on a large screen.
    QApplication::setFont(Twips::letter("Arial", 9.75));

    auto* intro = new frmIntro();
    intro->Toon();
    // The sound device takes a moment to open: only once the intro is on screen.
    QTimer::singleShot(0, [] { audio().Open(); });

    const int uitkomst = app.exec();
    delete MuziekHost();
    return uitkomst;
}
