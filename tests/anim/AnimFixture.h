#pragma once

#include "BeeldReeks.h"
#include "Bestanden.h"
#include "Dubbels.h"
#include "GifBouwer.h"
#include "Twips.h"

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// A stand-in menu holding imgAnimGif(0) where the real menu has it, a folder
// for the test pictures, and the scripted message boxes.
class AnimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Twips::ZetFactor(1.0);
        dialogen = &ZetScriptDialogen();
        menu = std::make_unique<QWidget>();
        menu->setObjectName("frmMenu");
        element0 =
            new Plaatje(menu.get(), "imgAnimGif(0)", Twips::Rect(9480, 6600, 2100, 1395), true);
        imgAnimGif = std::make_unique<BeeldReeks>(element0);
    }

    void TearDown() override {
        imgAnimGif.reset();
        menu.reset();
        ZetDialogen(nullptr);
    }

    QString Schrijf(const QString& naam, const QByteArray& inhoud) {
        return SchrijfBestand(map.filePath(naam), inhoud);
    }

    // Texts of the boxes shown so far, each checked for the critical icon,
    // the OK button and the program title.
    QStringList Berichten() const {
        QStringList teksten;
        for (const GetoondBericht& b : dialogen->Berichten) {
            EXPECT_EQ(b.Pictogram, Pictogram::Kritiek);
            EXPECT_EQ(b.Knoppen, Knoppen::OK);
            EXPECT_EQ(b.Titel, "Klopsel");
            teksten << b.Tekst;
        }
        return teksten;
    }

    int Zichtbaar() const {
        int n = 0;
        for (int i = 0; i < imgAnimGif->Count(); ++i) {
            n += imgAnimGif->Element(i)->isHidden() ? 0 : 1;
        }
        return n;
    }

    QTemporaryDir map;
    ScriptDialogen* dialogen = nullptr;
    std::unique_ptr<QWidget> menu;
    Plaatje* element0 = nullptr;
    std::unique_ptr<BeeldReeks> imgAnimGif;
};
