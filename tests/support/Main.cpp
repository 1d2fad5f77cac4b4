#include "Dubbels.h"
#include "Stijl.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Screen tests need a QApplication; every test binary of the program shares this main.
int main(int argc, char** argv) {
    // Test discovery runs the binary at build time, outside CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
    // The program looks for a school's own data files along the XDG data
    // folders; a test must never find the machine's. Tests that need one set
    // these variables themselves.
    QTemporaryDir xdg;
    qputenv("XDG_DATA_HOME", xdg.filePath("home").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", xdg.filePath("dirs").toLocal8Bit());
    // A school's settings on this machine must not send the tests' scores to
    // its shared file: settings are looked for in an empty folder only.
    const QTemporaryDir geenInstellingen;
    qputenv("XDG_CONFIG_HOME", geenInstellingen.path().toUtf8());
    qputenv("XDG_CONFIG_DIRS", geenInstellingen.path().toUtf8());
    QApplication app(argc, argv);
    ZetSchermStijl();
    // No test hands an address to the machine's browser or ends the test
    // program's event loop; tests that look at the desktop put in their own.
    ZetOpnameBureaublad();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
