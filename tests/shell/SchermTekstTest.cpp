/*
 * Checks that outside text, the child's name and the words of the list, is shown as plain text on
 * the end screen, in both exercises and in their answer messages, so tags and entities stay
 * visible as typed. The fixture writes a word list whose every line holds markup-like fields and
 * registers a bare widget as the menu. A second test sets a range of names on the end screen at
 * two layout factors. Names that fit keep the design font, the markup name shrinks, and very long
 * names shrink and wrap, always staying inside the work area above the farewell.
 */
#include "Algemeen.h"
#include "Dialogen.h"
#include "Dubbels.h"
#include "Scherm.h"
#include "SchermFixture.h"
#include "Twips.h"
#include "frmEinde.h"
#include "frmKlopsel.h"
#include "frmScores1.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// What comes from outside (the child's name, the word list) is shown exactly
// as typed, however much it looks like markup, and stays on the screen.
namespace {
const QString Opmaak = "<u>Sam</u> &amp; <s>Kim</s>";

class SchermTekst : public SchermFixture {
protected:
    void SetUp() override {
        SchermFixture::SetUp();
        // Every line is the same, so whichever row an exercise draws shows the same markup-like
        // word, the count 2 and two markup-like fields.
        data.Schrijf(
            "Data", "klopsel.txt",
            QByteArray("<u>Sam</u> &amp; <s>Kim</s>|2|<b>a</b>|&lt;i&gt;||\r\n").repeated(956));
        // Gives the screens under test a menu widget to work with.
        ZetMenu(&menu);
    }

    QWidget menu;
};

// The label of a real message box for a text the program asked to show.
QLabel* boxLabel(std::unique_ptr<QMessageBox>& box, const GetoondBericht& bericht) {
    // The box is kept in the caller's pointer, so it outlives the returned label; qt_msgbox_label
    // is Qt's object name for a message box's text.
    box = MaakBerichtBox(bericht.Titel, bericht.Tekst, bericht.Pictogram, bericht.Knoppen);
    return Kind<QLabel>(box.get(), "qt_msgbox_label");
}
} // namespace

TEST_F(SchermTekst, BuitenTekstStaatLetterlijkOpElkScherm) {
    SpelerNaam = Opmaak;
    std::unique_ptr<Scherm> scherm;
    std::unique_ptr<QMessageBox> box;
    // Resetting deletes the previous screen before the new one is loaded, so one screen at a time
    // is open.
    auto open = [&](Scherm* s) {
        scherm.reset(s);
        s->Laad();
        return s;
    };
    // The verdict of a page of empty answers, in the box Qt would show.
    auto oplossingen = [&](frmKlopsel* s) {
        open(s);
        dialogen.Berichten.clear();
        // Checking a page with no answers makes the program show its answers in a message, and the
        // first one shown is put into a real box.
        s->cmdJuist_Click();
        const GetoondBericht& b = dialogen.Berichten.at(0);
        box = MaakBerichtBox(b.Titel, b.Tekst, b.Pictogram, b.Knoppen);
        return Kind<QLabel>(box.get(), "qt_msgbox_label");
    };
    struct Geval {
        const char* Waar;
        std::function<QLabel*()> Toon;
        QString Getoond;
    };
    const std::vector<Geval> gevallen = {
        {"naam op het slotscherm", [&] { return Kind<QLabel>(open(new frmEinde()), "lblNaam"); },
         Opmaak},
        {"woord in oefening 1",
         [&] { return Kind<QLabel>(open(new frmKlopsel1()), "lblWoord(0)"); }, Opmaak},
        {"woord in oefening 2",
         [&] { return Kind<QLabel>(open(new frmKlopsel2()), "lblWoord(0)"); }, Opmaak},
        {"oplossingen van oefening 1", [&] { return oplossingen(new frmKlopsel1()); },
         "<b>a</b> &lt;i&gt;  \r\n"},
        {"oplossingen van oefening 2", [&] { return oplossingen(new frmKlopsel2()); },
         Opmaak + "  =  2   klankgroep(en)\r\n"},
    };
    for (const Geval& g : gevallen) {
        QLabel* label = g.Toon();
        ASSERT_NE(label, nullptr) << g.Waar;
        // Plain-text format is what keeps Qt from reading the tags and entities as markup.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << g.Waar;
        EXPECT_TRUE(label->text().contains(g.Getoond))
            << g.Waar << ": " << label->text().toStdString();
        // Only the answer cases create a box, because the first three cases run before any box
        // exists; the box label must then show the message text unchanged.
        if (box) {
            EXPECT_EQ(label->text(), dialogen.Berichten.at(0).Tekst) << g.Waar;
        }
    }
}

TEST_F(SchermTekst, NaamBlijftBinnenHetSlotscherm) {
    enum class Vorm { Past, Krimpt, Breekt };
    struct Naam {
        QString Tekst;
        Vorm Verwacht;
    };
    const std::vector<Naam> namen = {
        {"Sam", Vorm::Past},
        {"Anna-Sophie van Dijk", Vorm::Past},
        {QString::fromUtf8("שָׁלוֹם עֲלֵיכֶם"), Vorm::Past},
        {QString::fromUtf8("Sam 🙂🐸"), Vorm::Past},
        {"<u>Sam</u> &amp; <s>Kim</s>", Vorm::Krimpt},
        {QString("Sanne").repeated(60), Vorm::Breekt},
        {QString("Anna ").repeated(60), Vorm::Breekt},
    };
    for (const double factor : {1.0, 1.8}) {
        Twips::ZetFactor(factor);
        // The design pixel size of 20.25-point bold Arial at the current factor; the name may not
        // grow past it.
        const int ontwerp = Twips::Letter("Arial", 20.25, true).pixelSize();
        for (const auto& [naam, vorm] : namen) {
            SpelerNaam = naam;
            frmEinde s;
            s.Laad();
            s.Toon();
            const QLabel* lblNaam = Kind<QLabel>(&s, "lblNaam");
            // The work area's horizontal offset within the window is removed so the position
            // compares with twips of the layout.
            const QRect plaats = lblNaam->geometry().translated(-s.WerkVerschuiving(), 0);
            const std::string wie =
                QString("%1 bij %2").arg(naam.left(12)).arg(factor).toStdString();
            EXPECT_EQ(lblNaam->text(), naam) << wie;
            EXPECT_EQ(plaats.topLeft(), Twips::Punt(5880, 5760)) << wie;
            EXPECT_LE(plaats.right(), Twips::Px(Twips::WerkBreedte)) << wie;
            // The farewell follows below the name, inside the work area.
            const QRect afscheid = Kind<QLabel>(&s, "Label1")->geometry();
            EXPECT_GT(afscheid.top(), lblNaam->geometry().bottom()) << wie;
            EXPECT_LE(afscheid.bottom(), Twips::Px(Twips::WerkHoogte)) << wie;
            EXPECT_GE(afscheid.top(), Twips::Px(6360)) << wie;
            const int pixels = lblNaam->font().pixelSize();
            // Lines are estimated as label height over line height, rounded; for example, 46
            // pixels over 23 gives 2.
            const long regels = std::lround(static_cast<double>(lblNaam->height()) /
                                            lblNaam->fontMetrics().height());
            switch (vorm) {
            case Vorm::Past:
                EXPECT_EQ(pixels, ontwerp) << wie;
                EXPECT_EQ(regels, 1) << wie;
                break;
            case Vorm::Krimpt:
                EXPECT_LT(pixels, ontwerp) << wie;
                // Integer arithmetic sets the floor; a design size of 27 allows down to 20 pixels.
                EXPECT_GE(pixels, ontwerp * 3 / 4) << wie;
                EXPECT_EQ(regels, 1) << wie;
                break;
            case Vorm::Breekt:
                EXPECT_LT(pixels, ontwerp) << wie;
                // Long names may shrink down to the size of 9-point bold Arial, and then must wrap
                // onto two or more lines.
                EXPECT_GE(pixels, Twips::Letter("Arial", 9, true).pixelSize()) << wie;
                EXPECT_GE(regels, 2) << wie;
                break;
            }
        }
    }
}
