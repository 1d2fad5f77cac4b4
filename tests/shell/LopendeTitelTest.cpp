/*
 * Checks, for the menu and both exercise screens, that the LopendeTitel child starts from 30
 * blanks plus the caption, and that its timer runs at 600 ms. Each tick must turn the window title
 * one character to the left.
 */
#include "LopendeTitel.h"
#include "Algemeen.h"
#include "DataMap.h"
#include "Dubbels.h"
#include "Tekst.h"
#include "frmKlopsel.h"
#include "frmMenu.h"

#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The menu and both exercise screens scroll their title the same way: the
// caption after 30 spaces, one character further to the left every 600 ms,
// round and round.
TEST(LopendeTitel, SchuiftElkeTikEenTekenOpEnBegintWeerRond) {
    DataMap data;
    data.Woordenlijst();
    ZetScriptDialogen();
    ZetOpnameAudio();
    struct Geval {
        std::function<Scherm*()> Maak;
        QString Caption;
    };
    const std::vector<Geval> gevallen = {
        {[] { return new frmMenu(); }, "  KLOPSEL"},
        {[] { return new frmKlopsel1(); }, "  KLOPSEL  1"},
        {[] { return new frmKlopsel2(); }, "  KLOPSEL  2"},
    };
    for (const Geval& g : gevallen) {
        const std::unique_ptr<Scherm> s(g.Maak());
        s->Laad();
        s->Toon();
        const QString start = QString(30, ' ') + g.Caption;
        LopendeTitel* titel = Kind<LopendeTitel>(s.get(), QString());
        EXPECT_EQ(titel->TitelTekst(), start);
        const QTimer* tmrTitel = Kind<QTimer>(s.get(), "tmrTitel");
        EXPECT_EQ(tmrTitel->interval(), 600) << g.Caption.toStdString();
        EXPECT_TRUE(tmrTitel->isActive()) << g.Caption.toStdString();
        // Example: "  KLOPSEL" plus 30 blanks is 39 characters. Tick 1 gives start.mid(1) +
        // start.left(1), and tick 39 gives r = 0, which is the start again. Running five ticks
        // past one full turn covers the wrap.
        for (int n = 1; n <= start.size() + 5; ++n) {
            titel->tmrTitel_Timer();
            const int r = n % start.size();
            ASSERT_EQ(s->windowTitle(), start.mid(r) + start.left(r))
                << g.Caption.toStdString() << " " << n;
        }
    }
    ZetMenu(nullptr);
    // With no menu set, turning an empty title gives an empty title.
    EXPECT_EQ(DraaiTitel(QString()), QString());
}
