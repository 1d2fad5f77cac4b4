/*
 * GUI tests of WoordenPagina, driven through child widgets found by their object name. The fixture
 * builds on WoordLijstMappen and registers a not-yet-written class list under klas/ through
 * KlasLijst before each test. typWoorden types words at the end of the text box with simulated key
 * presses, and rij reads one table row as texts. The tests cover proposals for typed words,
 * editing a split, saving for the class or for one's own account, reopening a saved list, and the
 * message shown when the class list is broken.
 */
#include "WoordenPagina.h"
#include "DataPad.h"
#include "Dubbels.h"
#include "WoordLijst.h"
#include "WoordLijstMappen.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A class list named in klopsel.conf, not made yet.
class WoordenPaginaTest : public WoordLijstMappen {
protected:
    void SetUp() override {
        WoordLijstMappen::SetUp();
        klas_ = map_.filePath("klas/woorden.txt");
        KlasLijst(klas_);
    }
    static void typWoorden(QWidget& pagina, const QStringList& woorden) {
        auto* vak = Kind<QPlainTextEdit>(&pagina, "txtWoorden");
        vak->setFocus();
        // Ctrl+End moves to the end of the text. A Return is added first when the last line is not
        // closed, so each new word starts its own line.
        QTest::keyClick(vak, Qt::Key_End, Qt::ControlModifier);
        if (!vak->toPlainText().isEmpty() && !vak->toPlainText().endsWith('\n')) {
            QTest::keyClick(vak, Qt::Key_Return);
        }
        for (const QString& woord : woorden) {
            QTest::keyClicks(vak, woord);
            QTest::keyClick(vak, Qt::Key_Return);
        }
    }
    // The row of a word as the table shows it: the word, four boxes and the remark.
    static QStringList rij(QWidget& pagina, int r) {
        auto* tabel = Kind<QTableWidget>(&pagina, "tblWoorden");
        QStringList cellen;
        for (int k = 0; k < tabel->columnCount(); ++k) {
            // A cell without an item reads as an empty string, so a missing item and an empty one
            // compare the same.
            cellen << (tabel->item(r, k) ? tabel->item(r, k)->text() : QString());
        }
        return cellen;
    }

    QString klas_;
};

TEST_F(WoordenPaginaTest, WoordenTypenEenSplitsingVerbeterenVoorDeKlasBewarenEnHeropenen) {
    WoordenPagina pagina;
    typWoorden(pagina, {"oma", "piano", "douche", "gymles"});
    auto* tabel = Kind<QTableWidget>(&pagina, "tblWoorden");
    ASSERT_EQ(tabel->rowCount(), 4);
    EXPECT_EQ(rij(pagina, 0), QStringList({"oma", "o", "ma", "", "", ""}));
    EXPECT_EQ(rij(pagina, 1), QStringList({"piano", "pi", "a", "no", "", ""}));
    EXPECT_EQ(rij(pagina, 3), QStringList({"gymles", "gym", "les", "", "", ""}));
    // The rules are not sure of douche: the teacher is asked to look, and puts it in one box.
    EXPECT_TRUE(rij(pagina, 2).last().startsWith("Kijk na: "))
        << rij(pagina, 2).last().toStdString();
    // With the whole word in box 1 while box 2 still holds "che", the pieces no longer join to the
    // word. Clearing box 2 removes the remark.
    tabel->item(2, 1)->setText("douche");
    EXPECT_TRUE(rij(pagina, 2).last().startsWith("Kan niet: De klankgroepen samen geven"));
    tabel->item(2, 2)->setText("");
    EXPECT_EQ(rij(pagina, 2), QStringList({"douche", "douche", "", "", "", ""}));

    Kind<QPushButton>(&pagina, "cmdBewaarKlas")->click();
    // The file is saved in list format with CRLF line ends, and douche is kept as the single
    // klankgroep it was edited to.
    EXPECT_EQ(LeesBestand(klas_),
              "oma|2|o|ma||\r\npiano|3|pi|a|no|\r\ndouche|1|douche|||\r\ngymles|2|gym|les||\r\n");
    EXPECT_TRUE(Kind<QLabel>(&pagina, "lblBewaard")->text().startsWith("Bewaard voor de klas"));
    // The children's program takes it from their next page on.
    const GekozenWoordLijst gebruikt = KiesWoordLijst(RegelEis::Oefening1);
    EXPECT_EQ(gebruikt.Pad, klas_);
    EXPECT_EQ(gebruikt.Regels.size(), 4);

    WoordenPagina opnieuw;
    EXPECT_TRUE(Kind<QLabel>(&opnieuw, "lblInGebruik")->text().contains(klas_));
    Kind<QPushButton>(&opnieuw, "cmdOpenLijst")->click();
    // Reopening fills the text box from the list, with no newline after the last word.
    EXPECT_EQ(Kind<QPlainTextEdit>(&opnieuw, "txtWoorden")->toPlainText(),
              "oma\npiano\ndouche\ngymles");
    // The list's own split, not a new proposal.
    EXPECT_EQ(rij(opnieuw, 2), QStringList({"douche", "douche", "", "", "", ""}));
    // Typing one more word adds a row and leaves the edited split of row 2 untouched.
    typWoorden(opnieuw, {"fiets"});
    EXPECT_EQ(rij(opnieuw, 4), QStringList({"fiets", "fiets", "", "", "", ""}));
    EXPECT_EQ(rij(opnieuw, 2), QStringList({"douche", "douche", "", "", "", ""}));
}

TEST_F(WoordenPaginaTest, EenWoordDatNietKanWordtMeteenGemeldEnNietBewaard) {
    WoordenPagina pagina;
    typWoorden(pagina, {"kat", "mondharmonica"});
    EXPECT_EQ(rij(pagina, 1).last(),
              "Kan niet: Dit woord heeft 5 klankgroepen (mond-har-mo-ni-ca); er passen er 4: kies "
              "een korter woord");
    Kind<QPushButton>(&pagina, "cmdBewaarKlas")->click();
    // The class save is refused as a whole, so no file is created while one word cannot be used.
    EXPECT_FALSE(QFile::exists(klas_));
    EXPECT_TRUE(
        Kind<QLabel>(&pagina, "lblBewaard")->text().startsWith("Niet bewaard: \"mondharmonica\""));

    // For this account only, once the word is gone.
    auto* vak = Kind<QPlainTextEdit>(&pagina, "txtWoorden");
    // Once the long word is removed, saving for one's own account writes the list.
    vak->setPlainText("kat\n");
    Kind<QPushButton>(&pagina, "cmdBewaarMij")->click();
    EXPECT_EQ(LeesBestand(EigenWoordLijstPad()), "kat|1|kat|||\r\n");
}

TEST_F(WoordenPaginaTest, ZegtBijHetOpenenWaaromDeKlassenlijstNietGebruiktWordt) {
    // This line lacks one '|'. The page shows KiesWoordLijst's skipped reasons joined by newlines,
    // and the label is visible.
    SchrijfBestand(klas_, "kat|1|kat||\r\n");
    WoordenPagina pagina;
    const QString melding = Kind<QLabel>(&pagina, "lblWoordenMelding")->text();
    EXPECT_EQ(melding, KiesWoordLijst(RegelEis::Oefening1).Overgeslagen.join('\n'));
    EXPECT_TRUE(melding.contains("Regel 1: Er ontbreekt 1 |-teken")) << melding.toStdString();
    EXPECT_EQ(pagina.Melding(), melding);
    EXPECT_FALSE(Kind<QLabel>(&pagina, "lblWoordenMelding")->isHidden());
}

} // namespace
