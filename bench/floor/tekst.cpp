// A second floor: one window with one line of text. Showing text at all sets up
// the system's fonts first, which an empty window never does; the difference
// between the two floors is that setup.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel venster(QStringLiteral("Klopsel"));
    venster.show();
    return app.exec();
}
