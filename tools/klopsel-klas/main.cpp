/*
 * Entry point: decodes each argument from the local file-name bytes and exits with VerkeerdGebruik
 * on one that does not encode back to the same bytes. Otherwise it hands the arguments to VoerUit
 * and returns its exit code.
 */
#include "Klasmap.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    QStringList argumenten;
    for (int i = 1; i < argc; ++i) {
        const QByteArray ruw(argv[i]);
        const QString arg = QFile::decodeName(ruw);
        // A name Klopsel could not write back byte for byte would name another folder.
        if (QFile::encodeName(arg) != ruw) {
            std::fputs("klopsel-klas: een argument is geen geldige UTF-8-tekst; gebruik een "
                       "gewone mapnaam.\n",
                       stderr);
            return klopselklas::VerkeerdGebruik;
        }
        argumenten << arg;
    }
    // Made only after the check, so a bad argument exits before any Qt application object exists.
    QCoreApplication app(argc, argv);
    QTextStream uit(stdout);
    QTextStream fout(stderr);
    return klopselklas::VoerUit(argumenten, uit, fout);
}
