/*
 * Checks how the layout scales with the factor set by Twips::ZetFactor. On a wide screen the work
 * area is centred. Button faces keep their colour when pressed or focused, radio and check
 * indicators grow with the factor, and message boxes show their text literally and wide enough for
 * their longest line. Each test sets the factor it needs, and the fixture puts it back to 1. Two
 * helpers paint a button and sample its face, so colours can be compared pixel by pixel.
 */
#include "Besturing.h"
#include "Dialogen.h"
#include "Scherm.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <gtest/gtest.h>
#include <vector>

namespace {
// Every test here changes the layout factor; it is 1 again afterwards.
class Opmaak : public ::testing::Test {
protected:
    // TearDown also runs after a failed ASSERT has left the test body early, so a failing case
    // cannot leave a scaled factor for the next test.
    void TearDown() override { Twips::ZetFactor(1.0); }
};

// The face pixels of a button: a row near the top and a column near the left,
// clear of the edge, the focus line and the centred caption.
std::vector<QColor> vlakPixels(const QImage& beeld) {
    // Samples a horizontal run and a vertical run of pixels. For a 120 x 48 image the row is y =
    // 8, covering x = 30..89, and the column is x = 10, covering y = 12..35.
    std::vector<QColor> pixels;
    const int rij = beeld.height() / 6;
    const int kolom = beeld.width() / 12;
    for (int x = beeld.width() / 4; x < beeld.width() * 3 / 4; ++x) {
        pixels.push_back(beeld.pixelColor(x, rij));
    }
    for (int y = beeld.height() / 4; y < beeld.height() * 3 / 4; ++y) {
        pixels.push_back(beeld.pixelColor(kolom, y));
    }
    return pixels;
}

// Paints the button through its style with an option built from the widget plus extra state flags.
// That way a state such as keyboard focus can be drawn without giving the widget real focus. The
// white fill means any part the style leaves unpainted comes out white.
QImage tekenKnop(QPushButton& knop, QStyle::State extra) {
    QStyleOptionButton optie;
    optie.initFrom(&knop);
    optie.text = knop.text();
    optie.state |= extra;
    QImage beeld(knop.size(), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    knop.style()->drawControl(QStyle::CE_PushButton, &optie, &p, &knop);
    return beeld;
}
} // namespace

TEST_F(Opmaak, WerkgebiedStaatInHetMiddenVanEenBreedScherm) {
    // Screen size, and the horizontal shift in pixels expected for the work area on it.
    struct Geval {
        QSize Scherm;
        int Verschuiving;
    };
    // At 800 x 600 and on a 4:3 screen nothing moves.
    const std::vector<Geval> gevallen = {
        {{800, 600}, 0}, {{1024, 768}, 0}, {{1366, 768}, 171}, {{1920, 1080}, 240}};
    for (const Geval& g : gevallen) {
        // The factor is set before the screen and button are made, so the button is created at
        // that scale.
        Twips::ZetFactor(Twips::FactorVoor(g.Scherm));
        Scherm scherm("frmProef", "proef", Scherm::Vorm::Maximaal);
        auto* knop = MaakKnop(&scherm, "cmdJuist", "Juist ?", Twips::Rect(5160, 7440, 1695, 855),
                              Twips::Letter("Arial", 21.75));
        scherm.show();
        // The size is set after show, so the tested width is the one the screen ends up with.
        scherm.resize(g.Scherm);
        EXPECT_EQ(scherm.WerkVerschuiving(), g.Verschuiving) << g.Scherm.width();
        // The button keeps its own twip position, moved right by exactly the work-area shift.
        EXPECT_EQ(knop->pos(), QPoint(g.Verschuiving + Twips::Px(5160), Twips::Px(7440)))
            << g.Scherm.width();
        // Narrowed again, the controls go back to the left.
        scherm.resize(Twips::Px(Twips::WerkBreedte), g.Scherm.height());
        // Back at exactly the work width the shift is 0, so it is worked out again on each resize
        // rather than kept from the first one.
        EXPECT_EQ(knop->pos(), Twips::Punt(5160, 7440)) << g.Scherm.width();
    }
}

TEST_F(Opmaak, KnopVlakToontZijnKleurEgaal) {
    // The test sets the factor itself, so the button's pixel size does not depend on any earlier
    // state.
    Twips::ZetFactor(1.0);
    QWidget scherm;
    for (const QColor kleur :
         {QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0xFF, 0x00), QColor(192, 255, 255)}) {
        QPushButton* knop = MaakKnop(&scherm, "cmdProef", "O.K.", Twips::Rect(0, 0, 2175, 855),
                                     Twips::Letter("Arial", 21.75), kleur);
        // grab renders the widget as it would be shown, with whatever colour MaakKnop gave it.
        const QImage gewoon = knop->grab().toImage();
        // ASSERT stops at the first wrong pixel, so a bad face gives one failure instead of one
        // per sampled pixel.
        for (const QColor& pixel : vlakPixels(gewoon)) {
            ASSERT_EQ(pixel, kleur) << kleur.name().toStdString();
        }
        // Pressed, the face changes, so the child sees the press.
        knop->setDown(true);
        // setDown draws the pressed look without any mouse event; it is undone before the next
        // paint.
        const QImage ingedrukt = knop->grab().toImage();
        knop->setDown(false);
        EXPECT_NE(ingedrukt.pixelColor(knop->width() / 2, knop->height() / 6), kleur);
        // Focus moved by the keyboard shows, and leaves the face its colour.
        const QImage focus =
            tekenKnop(*knop, QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
        // Comparing with a paint without extra state proves the focus is drawn at all; otherwise
        // the loop below would pass even if focus showed nothing.
        EXPECT_NE(focus, tekenKnop(*knop, {})) << kleur.name().toStdString();
        for (const QColor& pixel : vlakPixels(focus)) {
            ASSERT_EQ(pixel, kleur) << kleur.name().toStdString();
        }
        // Each colour gets a fresh button with the same object name, so the old one goes first.
        delete knop;
    }
}

TEST_F(Opmaak, KeuzeRondjesEnVinkvakjesGroeienMetDeOpmaak) {
    // Asks the style for the indicator rectangle of a fresh option, so it reflects the style's
    // current metrics.
    auto indicator = [](QAbstractButton& knop, QStyle::SubElement element) {
        QStyleOptionButton optie;
        optie.initFrom(&knop);
        return knop.style()->subElementRect(element, &optie, &knop).size();
    };
    Twips::ZetFactor(1.0);
    QRadioButton optie1("10");
    QCheckBox vinkje1("aan / uit");
    const QSize rond1 = indicator(optie1, QStyle::SE_RadioButtonIndicator);
    const QSize vak1 = indicator(vinkje1, QStyle::SE_CheckBoxIndicator);
    // With a zero baseline, every scaled check below would pass trivially.
    ASSERT_GT(rond1.width(), 0);
    // EXPECT_NEAR allows 1 px of rounding. A 13 px baseline at 2.4 gives 31.2, so 31 or 32 passes
    // and 30 fails.
    for (const double factor : {2.4, 3.6}) {
        Twips::ZetFactor(factor);
        // New widgets are made after each ZetFactor call, not reused from the baseline.
        QRadioButton optie("10");
        QCheckBox vinkje("aan / uit");
        EXPECT_NEAR(indicator(optie, QStyle::SE_RadioButtonIndicator).width(),
                    rond1.width() * factor, 1);
        EXPECT_NEAR(indicator(optie, QStyle::SE_RadioButtonIndicator).height(),
                    rond1.height() * factor, 1);
        EXPECT_NEAR(indicator(vinkje, QStyle::SE_CheckBoxIndicator).width(), vak1.width() * factor,
                    1);
    }
}

TEST_F(Opmaak, BerichtBoxToontTekstLetterlijk) {
    // Tags, an entity and a CRLF line break: shown as rich text they would change, so any change
    // shows up in the comparison.
    const QString tekst = "<u>Sam</u> &amp; <s>Kim</s>\r\n<b>vet</b>";
    const auto box = MaakBerichtBox("Klopsel", tekst, Pictogram::Informatie, Knoppen::OK);
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    // With PlainText the tags appear as written, instead of being read as markup.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), tekst);
}

TEST_F(Opmaak, BerichtBoxIsZoBreedAlsZijnLangsteRegel) {
    const QString tekst = "Alle antwoorden zijn juist.\r\n\r\nDe oplossingen zijn : \r\n\r\n"
                          "kat\r\n\r\nProbeer de volgende oefening eens.";
    auto icoonBreedte = [](QMessageBox& box) {
        return box.findChild<QLabel*>("qt_msgboxex_icon_label")->pixmap().width();
    };
    Twips::ZetFactor(1.0);
    const auto klein = MaakBerichtBox("PRIMA ZO !", tekst, Pictogram::Informatie, Knoppen::OK);
    // Icon width at factor 1, the baseline for the doubled icon below.
    const int icoon1 = icoonBreedte(*klein);

    // Twice the layout on this screen: Qt alone would wrap the longest line.
    Twips::ZetFactor(2.0);
    const auto box = MaakBerichtBox("PRIMA ZO !", tekst, Pictogram::Informatie, Knoppen::OK);
    box->show();
    // What the box's own event loop would do first.
    QCoreApplication::sendPostedEvents();
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    const QFontMetrics maat(label->font());
    // The text font has the height of Arial 9.75 at factor 2, so the text is scaled with the
    // layout.
    EXPECT_EQ(maat.height(), QFontMetrics(Twips::Letter("Arial", 9.75)).height());
    // At least as wide as the longest line, so that line is not wrapped.
    EXPECT_GE(label->width(), maat.horizontalAdvance("Probeer de volgende oefening eens."));
    // Growing for the longest line must still keep the box within the screen's usable area.
    EXPECT_LE(box->width(), box->screen()->availableGeometry().width());
    EXPECT_EQ(icoonBreedte(*box), 2 * icoon1);
    box->close();
}
