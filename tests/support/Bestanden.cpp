/*
 * Writes and reads whole files for tests. A failed write is both reported to the test and thrown,
 * so the caller stops. A failed read gives an empty array instead.
 */
#include "Bestanden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <stdexcept>

QString SchrijfBestand(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    // Each step must succeed: a short write or a failed flush counts as a failure just like a file
    // that will not open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhoud) != inhoud.size() ||
        !f.flush()) {
        const std::string wat =
            "cannot write " + pad.toStdString() + ": " + f.errorString().toStdString();
        ADD_FAILURE() << wat;
        throw std::runtime_error(wat);
    }
    return pad;
}

QByteArray LeesBestand(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
