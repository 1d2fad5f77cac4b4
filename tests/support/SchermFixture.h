#pragma once

#include "Algemeen.h"
#include "DataMap.h"
#include "Dubbels.h"
#include "Twips.h"
#include "Willekeur.h"
#include "frmScores1.h"

#include <gtest/gtest.h>

// The program's screens opened one after another in a data folder of the
// test's own, with the scripted boxes, the recording audio and desktop, and
// every word drawn from the middle of the list. What a screen leaves behind
// (the menu it knows, the layout factor, a top-ten screen a marked page made)
// is cleared after each test.
class SchermFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Willekeur::ZetBron([] { return 0.5f; });
    }
    void TearDown() override {
        Willekeur::ZetBron({});
        ZetMenu(nullptr);
        Twips::ZetFactor(1.0);
        delete BestaandScoresScherm();
    }

    DataMap data;
    ScriptDialogen& dialogen = ZetScriptDialogen();
    OpnameAudio& audio = ZetOpnameAudio();
    OpnameBureaublad& bureaublad = ZetOpnameBureaublad();
};
