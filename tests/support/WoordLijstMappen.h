#pragma once

#include "Bestanden.h"
#include "DataPad.h"
#include "Omgeving.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Where word lists are looked for, all of the test's own for as long as it lives: a class
// folder (klas/), the configuration folder with its klopsel.conf, this account's data folder,
// and a data root whose delivered list holds the one word "geleverd".
class WoordLijstMappen : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(map_.path()).mkpath("klas");
        ZetDataRoot(map_.filePath("root"));
        geleverd_ = map_.filePath("root/Data/klopsel.txt");
        SchrijfBestand(geleverd_, "geleverd|3|ge|le|verd|\r\n");
    }
    void TearDown() override { ZetDataRoot({}); }
    // Names `pad` in klopsel.conf as the class's word list.
    void KlasLijst(const QString& pad) {
        SchrijfBestand(map_.filePath("config/klopsel/klopsel.conf"),
                       "[Woorden]\nBestand=" + pad.toUtf8() + "\n");
    }
    // This account's own list.
    QString Eigen() const { return map_.filePath("data/klopsel/Data/klopsel.txt"); }

    QTemporaryDir map_;
    QString geleverd_;

private:
    OmgevingsVariabele config_{"XDG_CONFIG_HOME", map_.filePath("config")};
    OmgevingsVariabele data_{"XDG_DATA_HOME", map_.filePath("data")};
};
