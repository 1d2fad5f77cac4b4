/*
 * Unit tests of the word-list checker, the exceptions-file reader, the width rule and the
 * command-line entry point. Most checks pass text through the local controleer helper, which hands
 * it to ControleerLijst together with the shared test word book, patterns and font measure. They
 * then inspect the returned Lijstverslag: its findings (line, text, kind and reason), word count,
 * unused exceptions and whether the list is usable. Single-line cases go through controleerGeval,
 * which expects either no finding or exactly one of a given kind whose reason contains a given
 * fragment. The Opdrachtregel fixture writes files in a per-test temporary folder, runs VoerUit
 * with captured output, and checks exit codes 0, 1 and 2 and the printed lines.
 */
#include "Bestanden.h"
#include "Bronnen.h"
#include "Opdrachtregel.h"

#include "Twips.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

namespace klopselwoorden {

// Readable names in failure messages.
void PrintTo(Foutsoort soort, std::ostream* os) {
    // The names are looked up by the enum's integer value, so their order has to match the order
    // of the Foutsoort values.
    static const char* const namen[] = {"Vorm",    "Tekens",  "Spelling", "Splitsing",
                                        "Twijfel", "Breedte", "Dubbel"};
    *os << namen[static_cast<int>(soort)];
}

namespace {

using test::Boek;
using test::Patronen;

// By default there are no exceptions and widths come from the test font measure. The width tests
// pass their own widths instead.
Lijstverslag controleer(const std::string& inhoud, const Uitzonderingen& uitzonderingen = {},
                        const Woordbreedte& breedte = test::Maat()) {
    return ControleerLijst(inhoud, {Boek(), Patronen(), uitzonderingen, breedte});
}

// An empty Soort means the line must pass. Melding is searched for inside the reason, and the
// default "" matches any reason because find("") returns 0.
struct Geval {
    const char* Regel;
    std::optional<Foutsoort> Soort;
    // A piece of the one message, in the teacher's words.
    const char* Melding = "";
};

// One line, checked as a list of one line: at most one message, the line's most important.
void controleerGeval(const Geval& g) {
    SCOPED_TRACE(g.Regel);
    const Lijstverslag uitslag = controleer(std::string(g.Regel) + "\r\n");
    if (!g.Soort) {
        // The message is built only when the expectation fails, and then there is a finding to
        // print.
        EXPECT_TRUE(uitslag.Fouten.empty()) << Formatteer(uitslag.Fouten.front());
        return;
    }
    // ASSERT leaves this function on a wrong count, so Fouten[0] below is never read from an empty
    // list.
    ASSERT_EQ(uitslag.Fouten.size(), 1u);
    const Bevinding& b = uitslag.Fouten[0];
    EXPECT_EQ(b.Regel, 1);
    EXPECT_EQ(b.Tekst, g.Regel);
    EXPECT_EQ(b.Soort, *g.Soort);
    EXPECT_NE(b.Reden.find(g.Melding), std::string::npos) << b.Reden;
    // Plain Dutch for a teacher: no jargon of the tool's own making.
    for (const char* jargon : {"afbreekpatronen", "klinkergroep", "uitzondering", "velden"}) {
        EXPECT_EQ(b.Reden.find(jargon), std::string::npos) << b.Reden;
    }
}

// The last case shows that extra trailing '|' fields after the four boxes are accepted.
TEST(EenRegel, GoedeRegelsGevenGeenMelding) {
    const Geval gevallen[] = {
        {"balpen|2|bal|pen||", {}},
        {"kat|1|kat|||", {}},
        {"pannenkoeken|4|pan|nen|koe|ken", {}},
        {"oma|2|o|ma||", {}},
        {"olifant|3|o|li|fant|", {}},
        {"radio|3|ra|di|o|", {}},
        {"piano|3|pi|a|no|", {}},
        {"opeten|3|op|e|ten|", {}},
        {"gymles|2|gym|les||", {}},
        {"leeuwen|2|leeu|wen||", {}},
        {"ijsbeer|2|ijs|beer||", {}},
        {"april|2|a|pril||", {}},
        {"sleetje|2|slee|tje||", {}},
        {"kat|1|kat|||||", {}},
    };
    for (const Geval& g : gevallen) {
        controleerGeval(g);
    }
}

// Each line must give exactly one message, the most important one. For example,
// boodschappenlijstje breaks both the format and the width rule, but only the Vorm finding is
// reported.
TEST(EenRegel, EenFouteRegelKrijgtEenMeldingDeBelangrijkste) {
    const Geval gevallen[] = {
        // Klopsel cannot play these lines at all; the format comes before the word.
        {"boodschappenlijstje|5|bood|schap|pen|lijst|je", Foutsoort::Vorm,
         "Dit woord heeft 5 klankgroepen; er passen er 4: kies een korter woord"},
        {"balpen|2|bal|pen|", Foutsoort::Vorm, "Er ontbreekt 1 |-teken"},
        {"balpen", Foutsoort::Vorm, "Er staan geen klankgroepen bij 'balpen'"},
        {"balpen|3|bal|pen||", Foutsoort::Vorm, "er staan 2 klankgroepen"},
        {"balpen|twee|bal|pen||", Foutsoort::Vorm, "moet 1, 2, 3 of 4 zijn"},
        {"balpen|2|bal||pen|", Foutsoort::Vorm, "leeg vakje"},
        {"balpen|2|bal|pan||", Foutsoort::Vorm, "samen geven 'balpan'"},
        {"kat |1|kat |||", Foutsoort::Vorm, "spatie"},
        {"|1||||", Foutsoort::Vorm, "Het woord ontbreekt"},
        // Klopsel plays these, but a child would learn something wrong.
        {"Kat|1|Kat|||", Foutsoort::Tekens, "hoofdletter"},
        {"kat1|1|kat1|||", Foutsoort::Tekens, "geen letter"},
        {"olifand|3|o|li|fand|", Foutsoort::Spelling, "kijk de spelling na"},
        {"kinderwagen|3|kin|der|wagen|", Foutsoort::Splitsing,
         "kin-der-wa-gen en niet kin-der-wagen"},
        {"tafel|1|tafel|||", Foutsoort::Splitsing, "ta-fel en niet tafel"},
        {"bakken|2|bakk|en||", Foutsoort::Splitsing, "bak-ken"},
        {"banaan|2|ban|aan||", Foutsoort::Splitsing, "ba-naan"},
        {"oma|1|oma|||", Foutsoort::Splitsing, "o-ma en niet oma"},
        {"piano|2|pia|no||", Foutsoort::Splitsing, "pi-a-no"},
        {"avondeten|3|avond|e|ten|", Foutsoort::Splitsing, "a-vond-e-ten"},
        {"bijen|2|bi|jen||", Foutsoort::Splitsing, "niet zeker"},
        {"melk|1|melk|||", Foutsoort::Twijfel, "me-lek"},
        {"bijen|2|bij|en||", Foutsoort::Twijfel, "bij-en of bi-jen"},
        {"zingen|2|zin|gen||", Foutsoort::Twijfel, "zin-gen of zing-en"},
        {"vakantie|3|va|kan|tie|", Foutsoort::Twijfel, "sie"},
        {"circus|2|cir|cus||", Foutsoort::Twijfel, "leenwoord"},
        {"douche|2|dou|che||", Foutsoort::Twijfel, "laatste e"},
        {"brandweermannen|4|brand|weer|man|nen", Foutsoort::Breedte, "kies een korter woord"},
    };
    for (const Geval& g : gevallen) {
        controleerGeval(g);
    }
}

// The text starts with the UTF-8 byte-order mark, mixes LF and CRLF line ends, has blank lines and
// no line end after its last line. Three words must be counted.
TEST(Lijst, LeestElkeLijstDieKlopselLeest) {
    // LF line ends, a byte-order mark, no line end at the end, blank lines: all as the program
    // reads them, so nothing to report.
    const std::string lijst =
        "\xEF\xBB\xBFvlieg|1|vlieg|||\nzee|1|zee|||\r\n\r\n\nbalpen|2|bal|pen||";
    const Lijstverslag uitslag = controleer(lijst);
    EXPECT_TRUE(uitslag.Fouten.empty()) << Formatteer(uitslag.Fouten.front());
    EXPECT_EQ(uitslag.Woorden, 3);
    EXPECT_TRUE(uitslag.Bruikbaar());
}

// The shipped list already fills 956 lines. A broken line and a duplicate appended after it give
// no findings, but they set MeerDan956. Empty text, or text with only blank lines, is not usable.
TEST(Lijst, EenKorteLijstIsGoedEnNa956RegelsTeltNietsMee) {
    EXPECT_TRUE(controleer("kat|1|kat|||\r\n").Bruikbaar());
    const std::string goed = test::Bestand(KLOPSEL_WOORDENLIJST);
    const Lijstverslag uitslag = controleer(goed + "kapot\r\nkat|1|kat|||\r\n");
    EXPECT_TRUE(uitslag.Fouten.empty());
    EXPECT_TRUE(uitslag.MeerDan956);
    EXPECT_FALSE(controleer("").Bruikbaar());
    EXPECT_FALSE(controleer("\r\n\r\n").Bruikbaar());
}

TEST(Lijst, EenTeLangeRegelIsGeenWoordenlijst) {
    const Lijstverslag uitslag = controleer("kat|1|kat|||\r\n" + std::string(5000, 'a') + "\r\n");
    ASSERT_EQ(uitslag.Fouten.size(), 1u);
    EXPECT_EQ(uitslag.Fouten[0].Regel, 2);
    EXPECT_EQ(uitslag.Fouten[0].Soort, Foutsoort::Vorm);
    EXPECT_FALSE(uitslag.Bruikbaar());
}

// With an exception for bakken, the split bakk|en still fails. The split ba|k|ken, which the rules
// would not make, is accepted, and the exception counts as used.
TEST(Uitzondering, LaatEenGrensToeDieDeRegelsNietMaken) {
    const Uitzonderingen uitzonderingen{{"bakken", "reden"}};
    EXPECT_EQ(controleer("bakken|2|bakk|en||\r\n", uitzonderingen).Fouten.size(), 1u);
    const Lijstverslag uitslag = controleer("bakken|3|ba|k|ken|\r\n", uitzonderingen);
    EXPECT_TRUE(uitslag.Fouten.empty());
    EXPECT_TRUE(uitslag.OngebruikteUitzonderingen.empty());
}

// Exceptions that are not needed are reported in the order shown: balpen already passes by the
// rules, and fiets is not in the list at all.
TEST(Uitzondering, DieNietNodigIsWordtGemeld) {
    const Uitzonderingen uitzonderingen{{"balpen", "reden"}, {"fiets", "reden"}};
    const Lijstverslag uitslag = controleer("balpen|2|bal|pen||\r\n", uitzonderingen);
    EXPECT_TRUE(uitslag.Fouten.empty());
    EXPECT_EQ(uitslag.OngebruikteUitzonderingen, (std::vector<std::string>{"balpen", "fiets"}));
}

// Widths chosen by the test, to pin the rule's edge to the pixel.
class VasteBreedte : public Woordbreedte {
public:
    // std::less<> lets find() look up a string_view without building a std::string.
    explicit VasteBreedte(std::map<std::string, int, std::less<>> breedtes)
        : breedtes_(std::move(breedtes)) {}
    // Returns the width the test chose for the word.
    int Pixels(std::string_view woord) const override { return breedtes_.find(woord)->second; }

private:
    std::map<std::string, int, std::less<>> breedtes_;
};

TEST(Breedte, EenWoordLaatMinstensHetWitVoorHetEersteVakje) {
    const int plaats = RuimteVoorWoord() - WitVoorVak;
    const VasteBreedte breedte({{"kat", plaats}, {"vis", plaats + 1}, {"uil", 1}});
    const Lijstverslag uitslag =
        controleer("kat|1|kat|||\r\nvis|1|vis|||\r\nuil|1|uil|||\r\n", {}, breedte);
    ASSERT_EQ(uitslag.Fouten.size(), 1u);
    EXPECT_EQ(uitslag.Fouten[0].Regel, 2);
    EXPECT_EQ(uitslag.Fouten[0].Soort, Foutsoort::Breedte);
    EXPECT_NE(uitslag.Fouten[0].Reden.find(std::to_string(plaats + 1) + " beeldpunten"),
              std::string::npos);
}

TEST(Breedte, GemetenOp800Bij600WatDeSchaalOokIs) {
    // Between the word at 240 twips and the box at 3240 lie 200 pixels on an 800 x 600
    // screen. A larger screen scales words and boxes alike, so the rule stays at factor 1.
    const double eerder = Twips::Factor();
    // The factor is set before the font is loaded and is restored before the ASSERT below, so a
    // failed load cannot leave 2.4 in place for later tests.
    Twips::ZetFactor(2.4);
    std::string gevonden;
    const std::unique_ptr<Lettermaat> groot = Lettermaat::Laad(gevonden);
    EXPECT_EQ(RuimteVoorWoord(), 200);
    EXPECT_EQ(Twips::Factor(), 2.4);
    Twips::ZetFactor(eerder);
    ASSERT_TRUE(groot);
    // Widths measured with the font loaded at factor 2.4 must equal those of the test measure at
    // factor 1.
    for (const char* woord : {"brandweermannen", "kat", "pannenkoeken"}) {
        EXPECT_EQ(groot->Pixels(woord), test::Maat().Pixels(woord)) << woord;
    }
}

TEST(Lijst, DubbelWoordVerwijstNaarDeEersteRegel) {
    const Lijstverslag uitslag = controleer("kat|1|kat|||\r\nhond|1|hond|||\r\nkat|1|kat|||\r\n");
    ASSERT_EQ(uitslag.Fouten.size(), 1u);
    EXPECT_EQ(uitslag.Fouten[0].Soort, Foutsoort::Dubbel);
    EXPECT_EQ(uitslag.Fouten[0].Regel, 3);
    EXPECT_NE(uitslag.Fouten[0].Reden.find("regel 1"), std::string::npos);
}

TEST(Lijst, EenMeldingPerRegelInRegelvolgorde) {
    const Lijstverslag uitslag =
        controleer("kat|1|kat|||\r\nbalpen|2|bal|pen|\r\nkat|1|kat|||\r\nKat|1|Kat|||\r\n");
    std::vector<int> regels;
    for (const Bevinding& b : uitslag.Fouten) {
        regels.push_back(b.Regel);
    }
    EXPECT_EQ(regels, (std::vector<int>{2, 3, 4}));
}

// Lines that start with # and blank lines are skipped. Every other line holds word|reason.
TEST(Uitzonderingenbestand, LeestWoordEnRedenEnSlaatCommentaarOver) {
    Uitzonderingen u;
    const auto fouten = LeesUitzonderingen("# uitleg\r\n\r\nopeten|op + eten\r\n", u);
    EXPECT_TRUE(fouten.empty());
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(u.at("opeten"), "op + eten");
}

TEST(Uitzonderingenbestand, MeldtRegelsZonderRedenOfMetFoutWoord) {
    Uitzonderingen u;
    const auto fouten = LeesUitzonderingen("opeten\nopeten|  \nOpeten|reden\navondeten|reden\n"
                                           "avondeten|nog eens\n",
                                           u);
    std::vector<int> regels;
    for (const Bevinding& b : fouten) {
        regels.push_back(b.Regel);
    }
    EXPECT_EQ(regels, (std::vector<int>{1, 2, 3, 5}));
}

TEST(Uitzonderingenbestand, HoogstensDertig) {
    std::string tekst;
    for (int i = 0; i < MaxUitzonderingen + 1; ++i) {
        // Each word gets two letters, from i % 26 and i / 26, so all words differ. For example, i
        // = 27 gives "woordbb".
        tekst += std::string("woord") + static_cast<char>('a' + i % 26) +
                 static_cast<char>('a' + i / 26) + "|reden\n";
    }
    Uitzonderingen u;
    const auto fouten = LeesUitzonderingen(tekst, u);
    ASSERT_EQ(fouten.size(), 1u);
    // Only the line past the limit is reported, and the lines before it are read.
    EXPECT_EQ(fouten[0].Regel, MaxUitzonderingen + 1);
}

// The command line, as a teacher uses it.
class Opdrachtregel : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name includes the process id and the test name, so concurrent runs and
        // different tests never share files. TearDown removes the folder.
        map_ = std::filesystem::temp_directory_path() /
               ("klopsel-woorden-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(map_);
    }
    void TearDown() override { std::filesystem::remove_all(map_); }

    std::string schrijf(const std::string& naam, const std::string& inhoud) {
        const std::filesystem::path pad = map_ / naam;
        SchrijfBestand(QString::fromStdString(pad.string()), QByteArray::fromStdString(inhoud));
        return pad.string();
    }

    int voer(std::vector<std::string> args) {
        // Output is cleared before each run. The third argument names a file in the test folder
        // that no test writes.
        uit_.str("");
        return VoerUit(args, uit_, (map_ / "geen-uitzonderingen.txt").string());
    }

    std::vector<std::string> regels() const {
        // Splits the captured output into lines without their newline characters.
        std::istringstream in(uit_.str());
        std::vector<std::string> r;
        for (std::string regel; std::getline(in, regel);) {
            r.push_back(regel);
        }
        return r;
    }

    std::filesystem::path map_;
    std::ostringstream uit_;
};

TEST_F(Opdrachtregel, DeGeleverdeLijstIsGoedZonderUitzonderingen) {
    // The shipped list gives exit code 0 and a single summary line.
    EXPECT_EQ(voer({schrijf("lijst.txt", test::Bestand(KLOPSEL_WOORDENLIJST))}), 0);
    EXPECT_EQ(uit_.str(), "De lijst is goed: Klopsel kan hem gebruiken (956 woorden).\n");
}

TEST_F(Opdrachtregel, EenMeldingPerFouteRegelEnEenSlotregel) {
    // The teacher's list of the issue: saved with LF by a Linux editor, one word too long.
    const std::string lijst =
        schrijf("lijst.txt", "vlieg|1|vlieg|||\nboodschappenlijstje|5|bood|schap|pen|lijst|je\n"
                             "gymles|2|gym|les||\n");
    // A list with an unusable line gives exit code 1, one line per finding and a closing summary.
    // A list that only has a doubtful word also gives exit code 1, with a different summary.
    EXPECT_EQ(voer({lijst}), 1);
    EXPECT_EQ(regels(),
              (std::vector<std::string>{
                  "2: boodschappenlijstje|5|bood|schap|pen|lijst|je: Dit woord heeft 5 "
                  "klankgroepen; er passen er 4: kies een korter woord",
                  "De lijst kan nog niet gebruikt worden: Klopsel oefent dan met de meegeleverde "
                  "lijst. Verbeter eerst de regels hierboven."}));
    EXPECT_EQ(voer({schrijf("twijfel.txt", "melk|1|melk|||\n")}), 1);
    EXPECT_EQ(regels().back(),
              "Klopsel kan de lijst gebruiken, maar 1 regel moet nog verbeterd worden: zie "
              "hierboven.");
}

TEST_F(Opdrachtregel, MaakSteltKlankgroepenVoorEnDeLijstIsGoed) {
    // The input has a byte-order mark, mixed line ends, a blank line, a repeated oma, a word that
    // is too long and a doubtful word.
    const std::string woorden =
        schrijf("woorden.txt", "\xEF\xBB\xBFoma\r\npiano\n\ngymles\noma\nmondharmonica\nmelk\n");
    const std::string lijst = (map_ / "klopsel.txt").string();
    EXPECT_EQ(voer({"--maak", woorden, lijst}), 1);
    const std::vector<std::string> gezegd = regels();
    // The repeated oma prints nothing. mondharmonica is reported and left out. melk is marked for
    // checking but is still written. The last line gives the saved count.
    ASSERT_EQ(gezegd.size(), 6u) << uit_.str();
    EXPECT_EQ(gezegd[0], "oma: o-ma");
    EXPECT_EQ(gezegd[1], "piano: pi-a-no");
    EXPECT_EQ(gezegd[2], "gymles: gym-les");
    EXPECT_NE(gezegd[3].find("mondharmonica: niet in de lijst. Dit woord heeft 5 klankgroepen"),
              std::string::npos);
    EXPECT_NE(gezegd[4].find("melk: melk   KIJK NA:"), std::string::npos);
    EXPECT_EQ(gezegd[5], "Bewaard in " + lijst + ": 4 woorden.");
    // The output is written in list format with CRLF line ends, four words.
    EXPECT_EQ(test::Bestand(lijst),
              "oma|2|o|ma||\r\npiano|3|pi|a|no|\r\ngymles|2|gym|les||\r\nmelk|1|melk|||\r\n");
    // What it made, the checker reads; only the doubtful word is left to look at.
    EXPECT_EQ(voer({lijst}), 1);
    // The finding for melk plus the summary line.
    EXPECT_EQ(regels().size(), 2u);

    // Every word is certain and no output file is named: exit code 0, and only the proposals are
    // printed.
    EXPECT_EQ(voer({"--maak", schrijf("zeker.txt", "oma\nfiets\n")}), 0);
    EXPECT_EQ(uit_.str(), "oma: o-ma\nfiets: fiets\n");
}

TEST_F(Opdrachtregel, GebruiksfoutenGevenTweeOpStandaarduitvoer) {
    const std::string lijst = schrijf("lijst.txt", "kat|1|kat|||\r\n");
    // Missing or extra arguments, an unknown option, an option without its value, files that do
    // not exist, a folder that does not exist, and a malformed exceptions file must each give exit
    // code 2 and some output.
    const std::vector<std::vector<std::string>> gevallen = {
        {},
        {lijst, lijst},
        {"--onbekend", lijst},
        {lijst, "--patronen"},
        {"--maak"},
        {"--maak", lijst, lijst, lijst},
        {(map_ / "bestaat-niet.txt").string()},
        {"--maak", (map_ / "bestaat-niet.txt").string()},
        {"--maak", lijst, (map_ / "geen-map" / "lijst.txt").string()},
        {"--woordenboek", (map_ / "bestaat-niet.txt").string(), lijst},
        {"--patronen", (map_ / "bestaat-niet.txt").string(), lijst},
        {"--uitzonderingen", (map_ / "bestaat-niet.txt").string(), lijst},
        {"--uitzonderingen", schrijf("u.txt", "opeten\n"), lijst},
    };
    for (const auto& args : gevallen) {
        // Joins the arguments for the failure message.
        std::string samen;
        for (const auto& a : args) {
            samen += a + " ";
        }
        EXPECT_EQ(voer(args), 2) << samen;
        EXPECT_FALSE(uit_.str().empty()) << samen;
    }
}

} // namespace
} // namespace klopselwoorden
