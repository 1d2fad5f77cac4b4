#pragma once

#include "DataPad.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Where word lists are looked for, all of the test's own for as long as it lives: a class
// folder (klas/), the configuration folder with its klopsel.conf, this account's data folder,
// and a data root whose delivered list holds the one word "geleverd".
class WoordLijstMappen : public ::testing::Test {
protected:
    void SetUp() override {
        oudConfig_ = qgetenv("XDG_CONFIG_HOME");
        oudData_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", map_.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", map_.filePath("data").toUtf8());
        QDir(map_.path()).mkpath("klas");
        ZetDataRoot(map_.filePath("root"));
        geleverd_ = map_.filePath("root/Data/klopsel.txt");
        Zet(geleverd_, "geleverd|3|ge|le|verd|\r\n");
    }
    void TearDown() override {
        ZetDataRoot({});
        qputenv("XDG_CONFIG_HOME", oudConfig_);
        qputenv("XDG_DATA_HOME", oudData_);
    }
    static void Zet(const QString& pad, const QByteArray& inhoud) {
        QDir().mkpath(QFileInfo(pad).absolutePath());
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }
    // Names `pad` in klopsel.conf as the class's word list.
    void KlasLijst(const QString& pad) {
        Zet(map_.filePath("config/klopsel/klopsel.conf"),
            "[Woorden]\nBestand=" + pad.toUtf8() + "\n");
    }
    // This account's own list.
    QString Eigen() const { return map_.filePath("data/klopsel/Data/klopsel.txt"); }

    QTemporaryDir map_;
    QString geleverd_;

private:
    QByteArray oudConfig_;
    QByteArray oudData_;
};
