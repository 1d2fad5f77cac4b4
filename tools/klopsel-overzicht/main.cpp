/*
 * Starts the teacher's overview window: names the application, sets its icon and Qt's Dutch texts,
 * takes an optional log path from the command line, then sizes and shows the window before opening
 * the log in it.
 */
#include "Resultaten.h"
#include "ScorePad.h"
#include "Signalen.h"
#include "frmOverzicht.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program's own name, so the score file and its log are looked for in
    // the same data folder the program writes them to.
    QApplication::setApplicationName("klopsel");
    QApplication::setApplicationDisplayName(QStringLiteral("Klopsel voor de leerkracht"));
    QGuiApplication::setDesktopFileName("klopsel-overzicht");
    QApplication::setWindowIcon(QIcon(":/klopsel-overzicht.svg"));
    // Qt's own buttons and file dialogs in Dutch.
    QTranslator qtTeksten;
    if (qtTeksten.load(QLocale(QLocale::Dutch), "qt", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTeksten);
    }

    QCommandLineParser opties;
    opties.setApplicationDescription(QStringLiteral(
        "Toont wat de kinderen met Klopsel oefenden, uit het logboek resultaten.csv."));
    opties.addHelpOption();
    opties.addPositionalArgument(
        QStringLiteral("logboek"),
        QStringLiteral("Het logboek om te openen; zonder dit het logboek naast de scores."),
        QStringLiteral("[logboek]"));
    opties.process(app);
    const QStringList bestanden = opties.positionalArguments();
    // Without an argument the log is the one ResultatenPad places beside the score file; when
    // several are given, only the first is used.
    const QString pad = bestanden.isEmpty() ? ResultatenPad(ScorePad()) : bestanden.front();

    frmOverzicht venster;
    const QRect ruimte = venster.screen()->availableGeometry();
    // The window is at most 1400 x 900 and at most nine tenths of the screen's free area: on a
    // 1280 x 800 area that gives 1152 x 720.
    venster.resize(std::min(1400, ruimte.width() * 9 / 10),
                   std::min(900, ruimte.height() * 9 / 10));
    venster.show();
    EindigBijSignaal([&venster] { venster.close(); });
    // The window is already shown when Open starts, and Geladen follows once the log has been
    // read.
    venster.Open(pad);
    return app.exec();
}
