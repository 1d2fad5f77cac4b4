// The floor for the start-up measure: the least a Qt Widgets program does to
// show a window. Klopsel's start-up and memory are compared with this.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget venster;
    venster.show();
    return app.exec();
}
