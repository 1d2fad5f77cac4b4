#include "Stijl.h"

#include <QApplication>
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
    QApplication app(argc, argv);
    ZetSchermStijl();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
