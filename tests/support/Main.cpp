#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

// Screen tests need a QApplication; every test binary of the program shares this main.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
