/*
 * Tests where the score file lives and whether the results log is kept, as read from klopsel.conf.
 * The fixture points XDG_CONFIG_HOME and XDG_CONFIG_DIRS at folders inside a temporary folder and
 * sets the program's data root there. HuidigeScorePlek uses Data/scores1.dat under that root
 * unless a [Scores] Bestand setting names a shared file. RangschikInBestand ranks a score into the
 * table and into the file at a given place, and ResultatenBijhouden reads [Resultaten] Bijhouden.
 */
#include "Bestanden.h"
#include "DataPad.h"
#include "Gevallen.h"
#include "Omgeving.h"
#include "ScoreBestand.h"
#include "ScoreOpslag.h"
#include "ScorePad.h"
#include "Tabellen.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// A school names one score file for the class in klopsel.conf along the XDG
// configuration folders.
namespace {

class ScoreInstelling : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(map.isValid());
        // The data root is set before each test and cleared in TearDown, so no other test sees
        // this folder.
        ZetDataRoot(Map("programma"));
    }
    void TearDown() override { ZetDataRoot({}); }
    QString Map(const QString& naam) const { return map.filePath(naam); }
    // Everything in the test's folder, however deep.
    QStringList Inhoud() const {
        QStringList alles;
        // Hidden entries are included too, and the list is sorted so that two listings compare
        // equal whatever order the iterator used.
        QDirIterator it(map.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            alles << it.next();
        }
        alles.sort();
        return alles;
    }
    // Writes klopsel.conf in the configuration folder `waar`.
    void Conf(const QString& waar, const QByteArray& inhoud) const {
        SchrijfBestand(Map(waar) + "/klopsel/klopsel.conf", inhoud);
    }

    QTemporaryDir map;

private:
    // These members are declared after map, so map already exists when Map() runs in their
    // initializers.
    OmgevingsVariabele home_{"XDG_CONFIG_HOME", Map("thuis")};
    // The school folder comes before the computer folder in this colon-separated list.
    OmgevingsVariabele dirs_{"XDG_CONFIG_DIRS", Map("school") + ":" + Map("computer")};
};

TEST_F(ScoreInstelling, ZonderInstellingBlijftHetEigenBestand) {
    // A file with no [Scores] section leaves the program's own score file in use.
    Conf("thuis", "[Resultaten]\nBijhouden=true\n");
    EXPECT_EQ(ScoreBestandUitInstelling(), std::nullopt);
    const ScorePlek plek = HuidigeScorePlek();
    EXPECT_EQ(plek.Pad, Map("programma") + "/Data/scores1.dat");
    EXPECT_FALSE(plek.Gedeeld);
}

struct Volgorde : GenoemdGeval {
    std::vector<std::pair<const char*, const char*>> Bestanden; // folder, [Scores] Bestand
    const char* Verwacht;
};

class InstellingVolgorde : public ScoreInstelling,
                           public ::testing::WithParamInterface<Volgorde> {};

TEST_P(InstellingVolgorde, DeEersteMapDieHetZegtWint) {
    for (const auto& [waar, bestand] : GetParam().Bestanden) {
        // A null path writes a [Scores] section that lacks the Bestand key.
        Conf(waar, bestand ? QByteArray("[Scores]\nBestand=") + bestand + "\n"
                           : QByteArray("[Scores]\nAnders=1\n"));
    }
    const ScorePlek plek = HuidigeScorePlek();
    EXPECT_EQ(plek.Pad, GetParam().Verwacht);
    EXPECT_TRUE(plek.Gedeeld);
}

INSTANTIATE_TEST_SUITE_P(
    Mappen, InstellingVolgorde,
    ::testing::Values(Volgorde{"AlleenDeComputer",
                               {{"computer", "/srv/klas/scores1.dat"}},
                               "/srv/klas/scores1.dat"},
                      Volgorde{"SchoolVoorComputer",
                               {{"school", "/srv/school.dat"}, {"computer", "/srv/computer.dat"}},
                               "/srv/school.dat"},
                      Volgorde{"GebruikerVoorSchool",
                               {{"thuis", "/home/kind/eigen.dat"}, {"school", "/srv/school.dat"}},
                               "/home/kind/eigen.dat"},
                      Volgorde{"KommaInHetPad",
                               {{"school", "/srv/klas 3,4/scores1.dat"}},
                               "/srv/klas 3,4/scores1.dat"},
                      Volgorde{"EenBestandZonderDeSleutelTeltNiet",
                               {{"thuis", nullptr}, {"school", "/srv/school.dat"}},
                               "/srv/school.dat"}),
    GevalNaam);

struct Ongeldig : GenoemdGeval {
    // The setting's value, made from the test's folder.
    std::function<QString(const QString& map)> Waarde;
    // A folder that may come back keeps the page for later; a setting that is
    // no path at all has nowhere to deliver it.
    bool Vastgehouden;
};

class OngeldigeInstelling : public ScoreInstelling,
                            public ::testing::WithParamInterface<Ongeldig> {};

TEST_P(OngeldigeInstelling, IsAlsEenOnbereikbaarBestand) {
    const QString waarde = GetParam().Waarde(map.path());
    Conf("school", "[Scores]\nBestand=" + waarde.toUtf8() + "\n");
    const QStringList voor = Inhoud();
    const ScoreTabel laatste = Tabel({{"Bram", 40, 2}});
    ScoreTabel t = laatste;

    ::testing::internal::CaptureStderr();
    // Ranking into a file that cannot be reached reports failure.
    EXPECT_FALSE(RangschikInBestand(HuidigeScorePlek(), t, "Anna", 50, 1));
    const QStringList fouten = QString::fromStdString(::testing::internal::GetCapturedStderr())
                                   .split('\n', Qt::SkipEmptyParts);

    // When the setting is a path whose folder may still appear, the new score is kept in the
    // table; otherwise the table stays at the last one shown.
    ScoreTabel getoond = laatste;
    if (GetParam().Vastgehouden) {
        RangschikScore(getoond, "Anna", 50, 1);
    }
    EXPECT_EQ(t, getoond);
    ASSERT_EQ(fouten.size(), 1);
    // There is exactly one error line, and it names the setting's value.
    EXPECT_TRUE(fouten[0].contains(waarde)) << fouten[0].toStdString();
    // Nothing was made: no folder for the file, no lock, no file.
    EXPECT_EQ(Inhoud(), voor);
    // The relative path is tested against the current directory, where nothing may have been
    // created.
    EXPECT_FALSE(QFileInfo::exists("klas-xyz"));
}

INSTANTIATE_TEST_SUITE_P(
    Waarden, OngeldigeInstelling,
    ::testing::Values(
        Ongeldig{"GeenMap", [](const QString& m) { return m + "/niet/daar/scores1.dat"; }, true},
        Ongeldig{"MapInPlaatsVanBestand",
                 [](const QString& m) {
                     QDir().mkpath(m + "/klas/scores1.dat");
                     return m + "/klas/scores1.dat";
                 },
                 true},
        Ongeldig{"RelatiefPad", [](const QString&) { return QString("klas-xyz/scores1.dat"); },
                 false},
        Ongeldig{"Leeg", [](const QString&) { return QString(); }, false}),
    GevalNaam);

} // namespace

// [Resultaten] Bijhouden in the words a school writes, Dutch or English, in
// any case, with a comment after it. A value that is not understood keeps the
// log off (it names children and their mistakes) and says so.
namespace {

struct Schakel : GenoemdGeval {
    const char* Waarde;
    bool Aan;
    bool Gemeld; // a line on standard error
};

class Bijhouden : public ScoreInstelling, public ::testing::WithParamInterface<Schakel> {};

TEST_P(Bijhouden, VerstaatDeGewoneWoordenEnZwijgtAlleenDan) {
    Conf("school", QByteArray("[Resultaten]\nBijhouden=") + GetParam().Waarde + "\n");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ResultatenBijhouden(), GetParam().Aan);
    const QStringList fouten = QString::fromStdString(::testing::internal::GetCapturedStderr())
                                   .split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(fouten.size(), GetParam().Gemeld ? 1 : 0) << fouten.join('\n').toStdString();
    if (GetParam().Gemeld) {
        EXPECT_TRUE(fouten[0].contains(GetParam().Waarde)) << fouten[0].toStdString();
    }

    // And a marked page goes into the log, or not.
    QDir().mkpath(Map("klas"));
    // A shared place in a folder that exists, with no score file yet.
    const ScorePlek plek{Map("klas/scores1.dat"), true};
    ScoreTabel t;
    const Resultaat r = MaakResultaat("Anna", 1, 1, 20, 20, {});
    ::testing::internal::CaptureStderr();
    // Standard error is captured only to keep the test's output quiet.
    EXPECT_TRUE(RangschikInBestand(plek, t, "Anna", 20, 1, &r));
    ::testing::internal::GetCapturedStderr();
    // The log beside the score file is created only when the setting is on.
    EXPECT_EQ(QFileInfo::exists(Map("klas/resultaten.csv")), GetParam().Aan);
}

// Text after # or ; is ignored and surrounding spaces are trimmed; an empty or unknown value
// leaves the log off and is reported on standard error.
INSTANTIATE_TEST_SUITE_P(
    Waarden, Bijhouden,
    ::testing::Values(Schakel{"Nee", "nee", false, false}, Schakel{"Uit", "UIT", false, false},
                      Schakel{"No", "No", false, false}, Schakel{"Off", "off", false, false},
                      Schakel{"False", "false", false, false}, Schakel{"Nul", "0", false, false},
                      Schakel{"MetCommentaar", "false # uit", false, false},
                      Schakel{"NeeMetCommentaar", "  nee   ; geen logboek", false, false},
                      Schakel{"Ja", "ja", true, false}, Schakel{"Aan", "Aan", true, false},
                      Schakel{"Yes", "YES", true, false}, Schakel{"On", "on", true, false},
                      Schakel{"True", "True", true, false}, Schakel{"Een", "1", true, false},
                      Schakel{"JaMetCommentaar", "ja # voor de juf", true, false},
                      Schakel{"Onbekend", "misschien", false, true},
                      Schakel{"Leeg", "", false, true}),
    GevalNaam);

} // namespace
