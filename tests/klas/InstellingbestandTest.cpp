/*
 * Tests ZetSleutels, which rewrites the text of a settings file so that given group and key pairs
 * hold given quoted values. It also checks that the program's own readers get exactly those values
 * back. The first suite compares the output byte for byte in seven layouts and checks that a
 * second call changes nothing. The second suite writes a real file through ZetSleutels in a
 * temporary folder named by XDG_CONFIG_DIRS and reads it back. The paths it uses hold quotes, line
 * breaks, comment signs, brackets, non-ASCII and control characters.
 */
#include "Instellingbestand.h"
#include "Bestanden.h"
#include "Dubbels.h"
#include "Gevallen.h"
#include "Instellingen.h"
#include "Omgeving.h"
#include "ScorePad.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The lines klopsel-klas sets in klopsel.conf: only its own keys change, and
// the program reads back exactly the class's paths, whatever they hold.
namespace {

// The expected texts append missing groups in this order: Scores before Woorden.
const QList<InstellingSleutel> KlasSleutels{{"Scores", "Bestand", "/srv/klas/scores1.dat"},
                                            {"Woorden", "Bestand", "/srv/klas/klopsel.txt"}};

// Voor is the input text, Na the exact text ZetSleutels must return.
struct Tekstgeval : GenoemdGeval {
    QByteArray Voor;
    QByteArray Na;
};

class SleutelsZetten : public ::testing::TestWithParam<Tekstgeval> {};

TEST_P(SleutelsZetten, VeranderenAlleenDeEigenRegels) {
    // Applying the same keys to the result again must return it unchanged.
    EXPECT_EQ(ZetSleutels(GetParam().Voor, KlasSleutels), GetParam().Na);
    // Setting them again changes nothing.
    EXPECT_EQ(ZetSleutels(GetParam().Na, KlasSleutels), GetParam().Na);
}

// The cases show the rules. A key line is rewritten in place, with its value quoted and no spaces
// around "=". A later line for the same key in a repeated group goes, but the group header stays.
// A missing key goes first in its group, and a missing group is appended after a blank line.
// Existing CRLF endings stay while new lines use \n. A last line without an ending gets one first.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, SleutelsZetten,
    ::testing::Values(
        Tekstgeval{{"LeegBestand"},
                   "",
                   "[Scores]\nBestand=\"/srv/klas/scores1.dat\"\n\n"
                   "[Woorden]\nBestand=\"/srv/klas/klopsel.txt\"\n"},
        Tekstgeval{{"AndereSleutelsEnOpmerkingenBlijven"},
                   "; school De Klimop\n[Resultaten]\nBijhouden=nee # uit\n\n[Scores]\n"
                   "# oude map\nBestand = /oud/scores1.dat\nAnder=1\n",
                   "; school De Klimop\n[Resultaten]\nBijhouden=nee # uit\n\n[Scores]\n"
                   "# oude map\nBestand=\"/srv/klas/scores1.dat\"\nAnder=1\n\n"
                   "[Woorden]\nBestand=\"/srv/klas/klopsel.txt\"\n"},
        Tekstgeval{{"TweedeRegelVanDezelfdeSleutelVerdwijnt"},
                   "[Scores]\nBestand=/a\n[Woorden]\nBestand=/b\n[Scores]\nBestand=/c\n",
                   "[Scores]\nBestand=\"/srv/klas/scores1.dat\"\n[Woorden]\n"
                   "Bestand=\"/srv/klas/klopsel.txt\"\n[Scores]\n"},
        Tekstgeval{{"OntbrekendeSleutelKomtBovenInZijnGroep"},
                   "[Woorden]\nAnder=1\n",
                   "[Woorden]\nBestand=\"/srv/klas/klopsel.txt\"\nAnder=1\n\n"
                   "[Scores]\nBestand=\"/srv/klas/scores1.dat\"\n"},
        Tekstgeval{{"SleutelInEenAndereGroepBlijft"},
                   "[Resultaten]\nBestand=/x\n",
                   "[Resultaten]\nBestand=/x\n\n[Scores]\nBestand=\"/srv/klas/scores1.dat\"\n\n"
                   "[Woorden]\nBestand=\"/srv/klas/klopsel.txt\"\n"},
        Tekstgeval{{"WindowsRegeleindenBlijven"},
                   "[Scores]\r\nBestand=/a\r\n",
                   "[Scores]\r\nBestand=\"/srv/klas/scores1.dat\"\r\n\n"
                   "[Woorden]\nBestand=\"/srv/klas/klopsel.txt\"\n"},
        Tekstgeval{{"ZonderLaatsteRegeleinde"},
                   "[Resultaten]\nBijhouden=ja",
                   "[Resultaten]\nBijhouden=ja\n\n[Scores]\nBestand=\"/srv/klas/scores1.dat\"\n\n"
                   "[Woorden]\nBestand=\"/srv/klas/klopsel.txt\"\n"}),
    GevalNaam);

// The program's own reader, on a settings file in a folder of the test's own.
class ProgrammaLeest : public ::testing::TestWithParam<const char*> {
protected:
    // The file the program's reader finds under the folder named in XDG_CONFIG_DIRS.
    QString Conf() const { return map_.filePath("klopsel/klopsel.conf"); }

private:
    QTemporaryDir map_;
    // map_ is declared before dirs_, so the folder and its path already exist when dirs_ is built
    // from map_.path().
    OmgevingsVariabele dirs_{"XDG_CONFIG_DIRS", map_.path()};
};

TEST_P(ProgrammaLeest, PreciesDeMapDieKlopselKlasSchreef) {
    const QString klas = QString::fromUtf8(GetParam());
    // Starts with Bijhouden=false, so a path that sneaks in a [Resultaten] line with
    // Bijhouden=true shows up at the last check.
    SchrijfBestand(Conf(), "[Resultaten]\nBijhouden=false\n");
    // Read, set, write: the same route the settings file takes when klopsel-klas sets it.
    SchrijfBestand(
        Conf(), ZetSleutels(LeesBestand(Conf()), {{"Scores", "Bestand", klas + "/scores1.dat"},
                                                  {"Woorden", "Bestand", klas + "/klopsel.txt"}}));
    EXPECT_EQ(ScoreBestandUitInstelling(), klas + "/scores1.dat");
    EXPECT_EQ(Instelling("Woorden/Bestand").toString(), klas + "/klopsel.txt");
    // Nothing in the path starts a key or a group of its own.
    EXPECT_FALSE(ResultatenBijhouden());
}

// A comma, semicolons, # and = can split or end an INI value; there are also backslash escapes,
// spaces at both ends, an injected group, non-ASCII, a % group name and a closing quote. The
// string literal is split after \x01 so that "7b" is not read as more hex digits of that escape.
INSTANTIATE_TEST_SUITE_P(Paden, ProgrammaLeest,
                         ::testing::Values("/srv/klas", "/srv/groep 5, 6; juf \"An\"",
                                           "/srv/a#b;c=d", "/srv/a\\nb\\\\c", "/srv/ spatie ",
                                           "/srv/klas]\n[Resultaten]\nBijhouden=true",
                                           "/srv/groep één", "/srv/%General",
                                           "/srv/x\"\n[Resultaten]\nBijhouden=true\n;",
                                           "/srv/a\x01"
                                           "7b\tc"));

} // namespace
