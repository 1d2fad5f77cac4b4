/*
 * Runs klopsel-klas for real as root. It makes or fixes a class folder owned by root and the given
 * group with mode 2770, creates empty scores1.dat and resultaten.csv at 0660, and writes both
 * paths into klopsel.conf. The fixture makes a real group and a temporary folder per test. The
 * success tests check owners, modes and settings, and a second run must leave a Toestand snapshot
 * exactly as it was. Each refusal case builds an unsafe or invalid starting point and checks the
 * exit code, the message and that nothing changed. Two tests run without root or with --help.
 */
#include "Accounts.h"
#include "Bestanden.h"
#include "Dubbels.h"
#include "Gevallen.h"
#include "KlasTest.h"
#include "ScoreBestand.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// klopsel-klas run for real on folders of the test's own, its settings file in
// a folder the test names through XDG_CONFIG_DIRS.
namespace {

// A macro and not a function, because GTEST_SKIP returns from the function it is written in, which
// must be SetUp itself.
#define ALLEEN_ALS_ROOT()                                                                          \
    if (::geteuid() != 0) {                                                                        \
        GTEST_SKIP() << "klopsel-klas verandert eigenaars en groepen; dat kan alleen root, en "    \
                        "deze test draait niet als root";                                          \
    }

class Klas : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp means the test body does not run.
        ALLEEN_ALS_ROOT();
        // groep_ is constructed with the fixture, before SetUp, so its groupadd has already been
        // tried here.
        ASSERT_TRUE(groep_.Gemaakt()) << "groupadd " << groep_.Naam().toStdString();
        ASSERT_TRUE(map_.isValid());
    }
    QString Pad(const QString& naam) const { return map_.filePath(naam); }
    QString Etc() const { return Pad("etc-xdg"); }
    QString Conf() const { return Etc() + "/klopsel/klopsel.conf"; }
    KlasUitkomst Draai(const QString& klas) const {
        return DraaiKlas({klas, groep_.Naam()}, Etc());
    }

    // What a class folder made by klopsel-klas holds, whoever owns the files.
    void VerwachtKlasmap(const QString& klas) const {
        const struct stat m = Stat(klas);
        EXPECT_TRUE(S_ISDIR(m.st_mode));
        // 02770: the setgid bit, with full rights for owner and group and none for others.
        EXPECT_EQ(m.st_mode & 07777, 02770u);
        EXPECT_EQ(m.st_uid, 0u);
        EXPECT_EQ(m.st_gid, groep_.Gid());
        // File owners are not checked here, because a child's existing file keeps its owner.
        for (const char* naam : {"scores1.dat", "resultaten.csv"}) {
            const struct stat b = Stat(klas + "/" + naam);
            EXPECT_TRUE(S_ISREG(b.st_mode)) << naam;
            EXPECT_EQ(b.st_mode & 07777, 0660u) << naam;
            EXPECT_EQ(b.st_gid, groep_.Gid()) << naam;
        }
        const QSettings conf(Conf(), QSettings::IniFormat);
        EXPECT_EQ(conf.value("Scores/Bestand").toString(), klas + "/scores1.dat");
        EXPECT_EQ(conf.value("Woorden/Bestand").toString(), klas + "/klopsel.txt");
        // The settings file stays readable by every account.
        EXPECT_EQ(Stat(Conf()).st_mode & 07777, 0644u);
    }

    TestGroep groep_;
    QTemporaryDir map_;
};

TEST_F(Klas, MaaktEenNieuweMapMetLegeBestandenEnDeInstellingen) {
    // A name with a space, two levels below folders that do not yet exist.
    const QString klas = Pad("srv/klas 5/klopsel");
    const KlasUitkomst u = Draai(klas);
    ASSERT_EQ(u.Code, 0) << u.Fout.toStdString();
    EXPECT_TRUE(u.Fout.isEmpty()) << u.Fout.toStdString();
    VerwachtKlasmap(klas);
    for (const char* naam : {"scores1.dat", "resultaten.csv"}) {
        EXPECT_EQ(Stat(klas + "/" + naam).st_uid, 0u) << naam;
        EXPECT_EQ(Stat(klas + "/" + naam).st_size, 0) << naam;
    }
    // The folders above it let every account through, whatever root's umask.
    EXPECT_EQ(Stat(Pad("srv/klas 5")).st_mode & 07777, 0755u);
    EXPECT_EQ(Stat(Etc() + "/klopsel").st_mode & 07777, 0755u);
    // The empty score file is an empty top ten.
    ScoreTabel tabel;
    EXPECT_EQ(LeesScoreBestand(klas + "/scores1.dat", tabel), 0);
    EXPECT_EQ(ScoreTekst(tabel), ScoreTekst(ScoreTabel{}));
    // Exact bytes: the layout ZetSleutels gives on an empty file.
    EXPECT_EQ(LeesBestand(Conf()), "[Scores]\nBestand=\"" + klas.toUtf8() +
                                       "/scores1.dat\"\n\n[Woorden]\n" + "Bestand=\"" +
                                       klas.toUtf8() + "/klopsel.txt\"\n");
    // Every path it names is quoted whole.
    for (const QString& pad : {klas, klas + "/scores1.dat", klas + "/resultaten.csv", Conf()}) {
        // The space in "klas 5" shows that each path is quoted whole.
        EXPECT_TRUE(u.Uit.contains('"' + pad + '"')) << u.Uit.toStdString();
    }
}

TEST_F(Klas, MaaktEenBestaandeMapKlaarEnVerandertDeTweedeKeerNiets) {
    const QString klas = Pad("klopsel");
    // As a school may have made it by hand, and a child's first page before
    // the folder was set up.
    ASSERT_TRUE(QDir().mkpath(klas));
    ::chmod(QFile::encodeName(klas).constData(), 0755);
    ::chown(QFile::encodeName(klas).constData(), 65534, 65534);
    const QByteArray top = "\"Anna\",40,1\r\n";
    SchrijfBestand(klas + "/scores1.dat", top);
    ::chmod(QFile::encodeName(klas + "/scores1.dat").constData(), 0644);
    ::chown(QFile::encodeName(klas + "/scores1.dat").constData(), 65534, 65534);
    SchrijfBestand(klas + "/eigen.txt", "van de juf");
    // A key of its own in the settings must survive klopsel-klas.
    SchrijfBestand(Conf(), "[Resultaten]\nBijhouden=nee\n");
    ::chmod(QFile::encodeName(Conf()).constData(), 0644);

    const KlasUitkomst eerste = Draai(klas);
    ASSERT_EQ(eerste.Code, 0) << eerste.Fout.toStdString();
    VerwachtKlasmap(klas);
    EXPECT_EQ(LeesBestand(klas + "/scores1.dat"), top);
    EXPECT_EQ(Stat(klas + "/scores1.dat").st_uid, 65534u) << "a child's file keeps its owner";
    EXPECT_EQ(LeesBestand(klas + "/eigen.txt"), "van de juf");
    EXPECT_EQ(QSettings(Conf(), QSettings::IniFormat).value("Resultaten/Bijhouden"), "nee");

    // Taken after the first run; the second must change nothing, not even times or inodes.
    const QStringList voor = Toestand(map_.path());
    const KlasUitkomst tweede = Draai(klas);
    EXPECT_EQ(tweede.Code, 0) << tweede.Fout.toStdString();
    EXPECT_EQ(Toestand(map_.path()), voor);
    EXPECT_EQ(tweede.Uit.count("was al goed"), 3) << tweede.Uit.toStdString();
    EXPECT_TRUE(tweede.Uit.contains("waren al goed")) << tweede.Uit.toStdString();
}

struct Weigering : GenoemdGeval {
    // Makes what the test starts from; returns the folder to give klopsel-klas.
    std::function<QString(const QString& map)> Maak;
    // When false, the test group's name with an "x" appended is passed instead.
    bool BestaandeGroep;
    // In the cases below, 2 goes with an unusable folder argument and 1 with a refusal about the
    // group or what is on disk.
    int Code;
    const char* Tekst; // a part of the sentence that says why
};

class Weigert : public Klas, public ::testing::WithParamInterface<Weigering> {};

TEST_P(Weigert, ZegtWaaromEnVerandertNiets) {
    const QString klas = GetParam().Maak(map_.path());
    // The snapshot comes after Maak, so only changes made by klopsel-klas count.
    const QStringList voor = Toestand(map_.path());
    const QString groep = GetParam().BestaandeGroep ? groep_.Naam() : groep_.Naam() + "x";
    const KlasUitkomst u = DraaiKlas({klas, groep}, Etc());
    EXPECT_EQ(u.Code, GetParam().Code);
    // A refusal prints nothing on standard output, only its reason on standard error.
    EXPECT_TRUE(u.Uit.isEmpty()) << u.Uit.toStdString();
    EXPECT_TRUE(u.Fout.startsWith("klopsel-klas: ") && u.Fout.contains(GetParam().Tekst))
        << u.Fout.toStdString();
    EXPECT_EQ(Toestand(map_.path()), voor);
}

// The folder is made first and chmod sets the exact bits afterwards, since mkpath would leave the
// sticky and setgid bits out of the mode it creates.
QString maakMap(const QString& pad, mode_t rechten) {
    QDir().mkpath(pad);
    ::chmod(QFile::encodeName(pad).constData(), rechten);
    return pad;
}

// 03775 is setgid plus sticky; 01777 is sticky and writable by everyone.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, Weigert,
    ::testing::Values(
        Weigering{
            {"LeegPad"}, [](const QString&) { return QString(); }, true, 2, "geen volledig pad"},
        Weigering{{"RelatiefPad"},
                  [](const QString&) { return QString("klas/klopsel"); },
                  true,
                  2,
                  "geen volledig pad"},
        Weigering{{"RegeleindeInHetPad"},
                  [](const QString& m) { return m + "/klas\n[Scores]\nBestand=/etc/passwd"; },
                  true,
                  2,
                  "regeleinde"},
        Weigering{{"Hoofdmap"}, [](const QString&) { return QString("/"); }, true, 2, "hoofdmap"},
        Weigering{{"OntbrekendeGroep"},
                  [](const QString& m) { return m + "/klopsel"; },
                  false,
                  1,
                  "bestaat niet"},
        Weigering{{"StickyMap"},
                  [](const QString& m) { return maakMap(m + "/klopsel", 03775); },
                  true,
                  1,
                  "een bestand van een klasgenoot niet vervangen"},
        Weigering{{"StickyMapVoorIedereen"},
                  [](const QString& m) { return maakMap(m + "/klopsel", 01777); },
                  true,
                  1,
                  "sticky-bit"},
        Weigering{{"SymbolischeKoppelingAlsMap"},
                  [](const QString& m) {
                      // The class path itself is a symbolic link to a real folder.
                      maakMap(m + "/echt", 0755);
                      QFile::link(m + "/echt", m + "/klopsel");
                      return m + "/klopsel";
                  },
                  true,
                  1,
                  "symbolische koppeling"},
        Weigering{{"BestandAlsMap"},
                  [](const QString& m) {
                      SchrijfBestand(m + "/klopsel", "x");
                      return m + "/klopsel";
                  },
                  true,
                  1,
                  "geen map"},
        Weigering{{"SymbolischeKoppelingAlsScorebestand"},
                  [](const QString& m) {
                      SchrijfBestand(m + "/werkstuk.txt", "van de juf");
                      maakMap(m + "/klopsel", 0755);
                      // scores1.dat is a symbolic link to another file in the folder.
                      QFile::link(m + "/werkstuk.txt", m + "/klopsel/scores1.dat");
                      return m + "/klopsel";
                  },
                  true,
                  1,
                  "symbolische koppeling"},
        Weigering{{"FifoAlsLogboek"},
                  [](const QString& m) {
                      // A FIFO sits where the results log goes.
                      maakMap(m + "/klopsel", 0755);
                      ::mkfifo(QFile::encodeName(m + "/klopsel/resultaten.csv").constData(), 0644);
                      return m + "/klopsel";
                  },
                  true,
                  1,
                  "geen gewoon bestand"},
        Weigering{{"HardeKoppelingAlsScorebestand"},
                  [](const QString& m) {
                      // A file only root may read; scores1.dat becomes a second name for it.
                      SchrijfBestand(m + "/geheim.txt", "van root");
                      ::chmod(QFile::encodeName(m + "/geheim.txt").constData(), 0600);
                      maakMap(m + "/klopsel", 0755);
                      ::link(QFile::encodeName(m + "/geheim.txt").constData(),
                             QFile::encodeName(m + "/klopsel/scores1.dat").constData());
                      return m + "/klopsel";
                  },
                  true,
                  1,
                  "harde koppeling"},
        Weigering{{"InstellingenAlsSymbolischeKoppeling"},
                  [](const QString& m) {
                      SchrijfBestand(m + "/eigen.conf", "[Scores]\n");
                      QDir().mkpath(m + "/etc-xdg/klopsel");
                      // The settings file itself is a symbolic link.
                      QFile::link(m + "/eigen.conf", m + "/etc-xdg/klopsel/klopsel.conf");
                      return m + "/klopsel";
                  },
                  true,
                  1,
                  "geen gewoon bestand"}),
    GevalNaam);

TEST(KlasZonderRoot, WeigertEnVerandertNiets) {
    QTemporaryDir map;
    ::chmod(QFile::encodeName(map.path()).constData(), 0777);
    // An existing group: root's test makes one; an ordinary user names their own.
    std::optional<TestGroep> testGroep;
    QString groep;
    QStringList alsGewoon;
    // As root the program is run through setpriv as another account with no extra groups;
    // otherwise it runs as the current user.
    if (::geteuid() == 0) {
        testGroep.emplace();
        ASSERT_TRUE(testGroep->Gemaakt());
        groep = testGroep->Naam();
        alsGewoon = {"--reuid=65534", "--regid=65534", "--clear-groups"};
    } else {
        // An ordinary user names their own effective group, which surely exists.
        groep = QString::fromLocal8Bit(getgrgid(::getegid())->gr_name);
    }
    const QStringList voor = Toestand(map.path());
    const KlasUitkomst u =
        DraaiKlas({map.filePath("klopsel"), groep}, map.filePath("etc-xdg"), alsGewoon);
    EXPECT_EQ(u.Code, 1);
    EXPECT_TRUE(u.Fout.contains("moet als root draaien")) << u.Fout.toStdString();
    // The refusal must leave the folder untouched, even though it is writable by everyone.
    EXPECT_EQ(Toestand(map.path()), voor);
}

TEST(KlasHulp, ZegtInHetNederlandsWatHetDoetEnWanneerHetWeigert) {
    QTemporaryDir map;
    // The folder only serves as the settings folder; --help must not need it.
    const KlasUitkomst hulp = DraaiKlas({"--help"}, map.path());
    EXPECT_EQ(hulp.Code, 0);
    for (const char* deel : {"gebruik: klopsel-klas MAP GROEP", "2770", "0660", "scores1.dat",
                             "resultaten.csv", "[Woorden]", "sticky-bit", "root", "groupadd",
                             "Nog eens draaien", "XDG_CONFIG_DIRS", "klopsel.conf(5)"}) {
        EXPECT_TRUE(hulp.Uit.contains(deel)) << deel;
    }
    // With no arguments it exits with 2 and puts the usage line first on standard error.
    const KlasUitkomst zonder = DraaiKlas({}, map.path());
    EXPECT_EQ(zonder.Code, 2);
    EXPECT_TRUE(zonder.Fout.startsWith("gebruik: klopsel-klas MAP GROEP"))
        << zonder.Fout.toStdString();
}

} // namespace
