/*
 * Checks that a school's own files override the installed data one file at a time. The files can
 * sit in `$XDG_DATA_HOME` or in `$XDG_DATA_DIRS`. The fixture points the data root at the
 * installed share folder and sends scores to a temporary file. It puts a teacher's one-word list
 * under the home folder and a help text under the dirs folder. Each test loads a form and expects
 * the override's content. Sounds, music and images are still expected from the installed prefix.
 * TearDown clears the random source, menu, data root and score path, because each is global state
 * later tests would otherwise inherit.
 */
#include "Algemeen.h"
#include "Bestanden.h"
#include "DataPad.h"
#include "Dubbels.h"
#include "Muziek.h"
#include "Omgeving.h"
#include "ScorePad.h"
#include "Willekeur.h"
#include "frmHelp.h"
#include "frmKlopsel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A school's own files along the XDG data folders, on top of the data that
// install.layout installed: the teacher's word list and an administrator's
// help text win, everything else still comes from the installed share folder.
namespace {
class EigenData : public ::testing::Test {
protected:
    void SetUp() override {
        // `DataRootVoor` on the installed bin folder yields its `share/klopsel` sibling, as
        // `DataRootTest` checks, so anything not overridden resolves there.
        ZetDataRoot(DataRootVoor(QDir(QStringLiteral(KLOPSEL_PREFIX)).filePath("bin")));
        ZetScorePad(tmp.filePath("scores1.dat"));
        // One entry in the list's pipe-separated form with CRLF ending; the tests expect its
        // fields to show as word `raket` with parts `ra` and `ket`.
        Leg(teacher, "Data/klopsel.txt", "raket|2|ra|ket||\r\n");
        Leg(beheer, "Data/Help.txt", "Vraag het de juf.\r\n");
    }
    void TearDown() override {
        Willekeur::ZetBron({});
        ZetMenu(nullptr);
        ZetDataRoot(QString());
        ZetScorePad(QString());
    }
    void Leg(const QString& basis, const QString& bestand, const QByteArray& inhoud) {
        SchrijfBestand(basis + "/klopsel/" + bestand, inhoud);
    }
    QString Geinstalleerd(const QString& bestand) const {
        return QDir(QStringLiteral(KLOPSEL_PREFIX)).filePath("share/klopsel/" + bestand);
    }

    // Members initialise in declaration order, so `tmp` must come before the paths built from it.
    QTemporaryDir tmp;
    const QString teacher = tmp.filePath("home");
    const QString beheer = tmp.filePath("usr-local-share");
    // These are set as the fixture is constructed, before SetUp writes the files and before any
    // form looks them up.
    OmgevingsVariabele xdgHome{"XDG_DATA_HOME", teacher};
    OmgevingsVariabele xdgDirs{"XDG_DATA_DIRS", beheer};
    ScriptDialogen& dialogen = ZetScriptDialogen();
    OpnameAudio& audio = ZetOpnameAudio();
};
} // namespace

TEST_F(EigenData, DeWoordenlijstVanDeLeerkrachtVultDePaginaMetGeleverdeGeluidenEnMuziek) {
    ASSERT_TRUE(QFile::exists(Geinstalleerd("Data/klopsel.txt")));
    // A source pinned at 0.0 makes every `Trek(n)` return 1 (see `KitTest`), so the page is built
    // deterministically.
    Willekeur::ZetBron([] { return 0.0f; });
    frmKlopsel1 s;
    s.Laad();
    s.Toon();
    // The streamed message is only evaluated when the assertion fails, that is when `Berichten` is
    // non-empty, so indexing `[0]` is reached only then.
    ASSERT_TRUE(dialogen.Berichten.empty()) << dialogen.Berichten[0].Tekst.toStdString();
    // All ten slots are expected to show the single word, so a one-word list must fill the whole
    // page.
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(Kind<QLabel>(&s, ArrayNaam("lblWoord", k))->text(), "raket");
        EXPECT_EQ(Kind<QLineEdit>(&s, ArrayNaam("txtOplossing1", k))->text(), "ra");
        EXPECT_EQ(Kind<QLineEdit>(&s, ArrayNaam("txtOplossing2", k))->text(), "ket");
    }
    // No `Geluid` folder exists under either XDG folder, so the sound bytes must equal the
    // installed `goed.wav`; the next check rules out both sides being empty.
    EXPECT_EQ(s.GoedGeluid(), LeesBestand(Geinstalleerd("Geluid/goed.wav")));
    EXPECT_FALSE(s.GoedGeluid().isEmpty());

    frmMuziek host;
    StartMuziek();
    ASSERT_FALSE(audio.Handelingen.isEmpty());
    EXPECT_EQ(audio.Handelingen.first(), "bestand " + Geinstalleerd("Geluid/cooleys.mid"));
    EXPECT_EQ(DataPad("Beeld", "trommelaar.gif"), Geinstalleerd("Beeld/trommelaar.gif"));
}

TEST_F(EigenData, EenEigenLijstVanEenWoordVultDeHelePagina) {
    QWidget menu;
    // `menu` is a local, so TearDown's `ZetMenu(nullptr)` keeps a dangling pointer from reaching
    // later tests.
    ZetMenu(&menu);
    frmKlopsel2 s;
    s.Laad();
    EXPECT_TRUE(dialogen.Berichten.empty());
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(Kind<QLabel>(&s, QStringLiteral("lblWoord(%1)").arg(k))->text(), "raket");
    }
}

TEST_F(EigenData, DeUitlegVanDeBeheerderGeldtVoorIedereen) {
    frmHelp help;
    help.Laad();
    ASSERT_FALSE(help.HelpRegels().isEmpty());
    // The help comes from the `XDG_DATA_DIRS` folder, and the first line is expected without its
    // CRLF.
    EXPECT_EQ(help.HelpRegels().first(), "Vraag het de juf.");
}
