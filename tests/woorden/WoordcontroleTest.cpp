#include "Bronnen.h"
#include "Opdrachtregel.h"

#include "Twips.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

namespace klopselwoorden {

// Readable names in failure messages.
void PrintTo(Foutsoort soort, std::ostream* os) {
    static const char* const namen[] = {
        "Regeleinde", "LegeRegel", "Tekens",   "Velden",   "Aantal",  "Gat",     "Samen",
        "Dubbel",     "Spelling",  "Klinkers", "Patronen", "Twijfel", "Breedte", "Regeltal"};
    *os << namen[static_cast<int>(soort)];
}

namespace {

using test::Boek;
using test::Patronen;

Lijstverslag controleer(const std::string& inhoud, int verwachtAantal,
                        const Uitzonderingen& uitzonderingen = {},
                        const Woordbreedte& breedte = test::Maat()) {
    return ControleerLijst(inhoud, {Boek(), Patronen(), uitzonderingen, breedte}, verwachtAantal);
}

std::set<Foutsoort> soorten(const Lijstverslag& uitslag) {
    std::set<Foutsoort> s;
    for (const Bevinding& b : uitslag.Fouten) {
        s.insert(b.Soort);
    }
    return s;
}

struct Geval {
    const char* Waarom;
    const char* Regel;
    std::set<Foutsoort> Verwacht;
};

// One line, checked as a list of one line: only the line's own faults may show.
void controleerGeval(const Geval& g) {
    SCOPED_TRACE(std::string(g.Regel) + " (" + g.Waarom + ")");
    const Lijstverslag uitslag = controleer(std::string(g.Regel) + "\r\n", 1);
    EXPECT_EQ(soorten(uitslag), g.Verwacht);
    for (const Bevinding& b : uitslag.Fouten) {
        EXPECT_EQ(b.Regel, 1);
        EXPECT_EQ(b.Tekst, g.Regel);
        EXPECT_FALSE(b.Reden.empty());
    }
}

const Geval GoedeRegels[] = {
    Geval{"compound seam, two empty fields", "balpen|2|bal|pen||", {}},
    Geval{"one klankgroep, three empty fields", "kat|1|kat|||", {}},
    Geval{"four klankgroepen, no empty field", "pannenkoeken|4|pan|nen|koe|ken", {}},
    Geval{"lone vowel at the start", "oma|2|o|ma||", {}},
    Geval{"lone vowel at the start of three", "olifant|3|o|li|fant|", {}},
    Geval{"lone vowel at the end", "radio|3|ra|di|o|", {}},
    Geval{"the w of eeuw is a consonant", "leeuwen|2|leeu|wen||", {}},
    Geval{"ij is one vowel", "ijsbeer|2|ijs|beer||", {}},
    Geval{"ooi is one vowel group", "mooi|1|mooi|||", {}},
    Geval{"r before t is spoken as written", "kaart|1|kaart|||", {}},
    Geval{"l and k in different klankgroepen", "wolken|2|wol|ken||", {}},
    Geval{"ng ends the word", "koning|2|ko|ning||", {}},
    Geval{"-tje is no -tie", "sleetje|2|slee|tje||", {}}};

const Geval FouteRegels[] = {
    Geval{"two klankgroepen merged",
          "kinderwagen|3|kin|der|wagen|",
          {Foutsoort::Klinkers, Foutsoort::Patronen}},
    Geval{"whole word as one klankgroep",
          "tafel|1|tafel|||",
          {Foutsoort::Klinkers, Foutsoort::Patronen}},
    Geval{"double consonant kept on the left", "bakken|2|bakk|en||", {Foutsoort::Patronen}},
    Geval{"double consonant kept on the right", "bakken|2|ba|kken||", {Foutsoort::Patronen}},
    Geval{"single consonant on the wrong side", "banaan|2|ban|aan||", {Foutsoort::Patronen}},
    Geval{"klankgroep without a vowel",
          "balpen|3|bal|p|en|",
          {Foutsoort::Klinkers, Foutsoort::Patronen}},
    Geval{"lone vowel inside a compound needs an exception",
          "avondeten|4|a|vond|e|ten",
          {Foutsoort::Patronen}},
    Geval{"missing empty field", "balpen|2|bal|pen|", {Foutsoort::Velden}},
    Geval{"one field too many", "balpen|2|bal|pen|||", {Foutsoort::Velden}},
    Geval{"no separators at all", "balpen", {Foutsoort::Velden}},
    Geval{"count larger than the klankgroepen", "balpen|3|bal|pen||", {Foutsoort::Aantal}},
    Geval{"count smaller than the klankgroepen",
          "pannenkoeken|3|pan|nen|koe|ken",
          {Foutsoort::Aantal}},
    Geval{"count zero", "kat|0|kat|||", {Foutsoort::Aantal}},
    Geval{"count in words", "balpen|twee|bal|pen||", {Foutsoort::Aantal}},
    Geval{"count with a space", "balpen|2 |bal|pen||", {Foutsoort::Aantal}},
    Geval{"empty klankgroep between two", "balpen|2|bal||pen|", {Foutsoort::Gat}},
    Geval{"empty first klankgroep", "balpen|2||bal|pen|", {Foutsoort::Gat}},
    Geval{"klankgroepen spell another word", "balpen|2|bal|pan||", {Foutsoort::Samen}},
    Geval{"klankgroepen miss a letter", "balpen|2|bal|pe||", {Foutsoort::Samen}},
    Geval{"capital letter", "Kat|1|Kat|||", {Foutsoort::Tekens}},
    Geval{"space after the word", "kat |1|kat |||", {Foutsoort::Tekens}},
    Geval{"accent", "caf\xc3\xa9|2|ca|f\xc3\xa9||", {Foutsoort::Tekens}},
    Geval{"empty word", "|1||||", {Foutsoort::Tekens}},
    Geval{"misspelled word", "olifand|3|o|li|fand|", {Foutsoort::Spelling}},
    Geval{"j between ij and a vowel", "bijen|2|bij|en||", {Foutsoort::Twijfel}},
    Geval{"j between aai and a vowel", "draaien|2|draai|en||", {Foutsoort::Twijfel}},
    Geval{"spoken with an extra vowel", "melk|1|melk|||", {Foutsoort::Twijfel}},
    Geval{"rn spoken with an extra vowel", "hoorn|1|hoorn|||", {Foutsoort::Twijfel}},
    Geval{"ng spoken on both sides", "zingen|2|zin|gen||", {Foutsoort::Twijfel}},
    Geval{"-tie spoken as sie", "vakantie|3|va|kan|tie|", {Foutsoort::Twijfel}},
    Geval{"loan word with a lone c", "circus|2|cir|cus||", {Foutsoort::Twijfel}},
    Geval{"runs under the first box",
          "boodschappenlijst|4|bood|schap|pen|lijst",
          {Foutsoort::Breedte}},
    Geval{"ends on the first box", "brandweermannen|4|brand|weer|man|nen", {Foutsoort::Breedte}}};

TEST(EenRegel, GoedeRegelsGevenGeenFouten) {
    for (const Geval& g : GoedeRegels) {
        controleerGeval(g);
    }
}

TEST(EenRegel, FouteRegelsGevenPreciesHunFouten) {
    for (const Geval& g : FouteRegels) {
        controleerGeval(g);
    }
}

TEST(Uitzondering, LaatEenGrensToeDieDePatronenNietMaken) {
    const std::string regel = "avondeten|4|a|vond|e|ten\r\n";
    const Uitzonderingen uitzonderingen{{"avondeten", "losse klinker e na een samenstelling"}};
    const Lijstverslag uitslag = controleer(regel, 1, uitzonderingen);
    EXPECT_TRUE(uitslag.Fouten.empty());
    EXPECT_TRUE(uitslag.OngebruikteUitzonderingen.empty());
}

TEST(Uitzondering, DektGeenGrensDieDePatronenWelMaken) {
    // An exception excuses extra breaks only; a break the patterns make stays required.
    const Uitzonderingen uitzonderingen{{"kinderwagen", "reden"}};
    const Lijstverslag uitslag = controleer("kinderwagen|3|kin|der|wagen|\r\n", 1, uitzonderingen);
    EXPECT_TRUE(soorten(uitslag).contains(Foutsoort::Patronen));
}

TEST(Uitzondering, DieNietNodigIsWordtGemeld) {
    const Uitzonderingen uitzonderingen{{"balpen", "reden"}, {"fiets", "reden"}};
    const Lijstverslag uitslag = controleer("balpen|2|bal|pen||\r\n", 1, uitzonderingen);
    EXPECT_TRUE(uitslag.Fouten.empty());
    EXPECT_EQ(uitslag.OngebruikteUitzonderingen, (std::vector<std::string>{"balpen", "fiets"}));
}

// Widths chosen by the test, to pin the rule's edge to the pixel.
class VasteBreedte : public Woordbreedte {
public:
    explicit VasteBreedte(std::map<std::string, int, std::less<>> breedtes)
        : breedtes_(std::move(breedtes)) {}
    int Pixels(std::string_view woord) const override { return breedtes_.find(woord)->second; }

private:
    std::map<std::string, int, std::less<>> breedtes_;
};

TEST(Breedte, EenWoordLaatMinstensHetWitVoorHetEersteVakje) {
    const int plaats = RuimteVoorWoord() - WitVoorVak;
    const VasteBreedte breedte({{"kat", plaats}, {"vis", plaats + 1}, {"uil", 1}});
    const Lijstverslag uitslag =
        controleer("kat|1|kat|||\r\nvis|1|vis|||\r\nuil|1|uil|||\r\n", 3, {}, breedte);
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
    Twips::ZetFactor(2.4);
    std::string gevonden;
    const std::unique_ptr<Lettermaat> groot = Lettermaat::Laad(gevonden);
    EXPECT_EQ(RuimteVoorWoord(), 200);
    EXPECT_EQ(Twips::Factor(), 2.4);
    Twips::ZetFactor(eerder);
    ASSERT_TRUE(groot);
    for (const char* woord : {"brandweermannen", "kat", "pannenkoeken"}) {
        EXPECT_EQ(groot->Pixels(woord), test::Maat().Pixels(woord)) << woord;
    }
}

TEST(Lijst, DubbelWoordVerwijstNaarDeEersteRegel) {
    const Lijstverslag uitslag =
        controleer("kat|1|kat|||\r\nhond|1|hond|||\r\nkat|1|kat|||\r\n", 3);
    ASSERT_EQ(uitslag.Fouten.size(), 1u);
    EXPECT_EQ(uitslag.Fouten[0].Soort, Foutsoort::Dubbel);
    EXPECT_EQ(uitslag.Fouten[0].Regel, 3);
    EXPECT_NE(uitslag.Fouten[0].Reden.find("regel 1"), std::string::npos);
}

TEST(Lijst, DubbelWoordMetAndereSplitsingIsOokDubbel) {
    const Lijstverslag uitslag = controleer("oma|2|o|ma||\r\noma|1|oma|||\r\n", 2);
    EXPECT_TRUE(soorten(uitslag).contains(Foutsoort::Dubbel));
}

TEST(Lijst, RegeleindenMoetenCrLfZijn) {
    // Line 2 ends in a bare LF, the last line has no terminator at all.
    const Lijstverslag uitslag = controleer("kat|1|kat|||\r\nhond|1|hond|||\nvis|1|vis|||", 3);
    ASSERT_EQ(uitslag.Fouten.size(), 2u);
    EXPECT_EQ(uitslag.Fouten[0].Regel, 2);
    EXPECT_EQ(uitslag.Fouten[0].Soort, Foutsoort::Regeleinde);
    EXPECT_EQ(uitslag.Fouten[0].Tekst, "hond|1|hond|||");
    EXPECT_EQ(uitslag.Fouten[1].Regel, 3);
    EXPECT_EQ(uitslag.Fouten[1].Soort, Foutsoort::Regeleinde);
}

TEST(Lijst, LegeRegelTeltMeeEnWordtGemeld) {
    const Lijstverslag uitslag = controleer("kat|1|kat|||\r\n\r\nvis|1|vis|||\r\n", 3);
    ASSERT_EQ(uitslag.Fouten.size(), 1u);
    EXPECT_EQ(uitslag.Fouten[0].Regel, 2);
    EXPECT_EQ(uitslag.Fouten[0].Soort, Foutsoort::LegeRegel);
}

TEST(Lijst, TeWeinigRegelsWordtGemeldNaDeLaatste) {
    const Lijstverslag uitslag = controleer("kat|1|kat|||\r\nvis|1|vis|||\r\n", 3);
    ASSERT_EQ(uitslag.Fouten.size(), 1u);
    EXPECT_EQ(uitslag.Fouten[0].Soort, Foutsoort::Regeltal);
    EXPECT_EQ(uitslag.Fouten[0].Regel, 3);
}

TEST(Lijst, TeVeelRegelsWordtGemeldOpDeEersteTeVeel) {
    const Lijstverslag uitslag = controleer("kat|1|kat|||\r\nvis|1|vis|||\r\nuil|1|uil|||\r\n", 2);
    ASSERT_EQ(uitslag.Fouten.size(), 1u);
    EXPECT_EQ(uitslag.Fouten[0].Soort, Foutsoort::Regeltal);
    EXPECT_EQ(uitslag.Fouten[0].Regel, 3);
    EXPECT_EQ(uitslag.Fouten[0].Tekst, "uil|1|uil|||");
}

TEST(Lijst, LeegBestandHeeftNulRegels) {
    const Lijstverslag uitslag = controleer("", 956);
    ASSERT_EQ(uitslag.Fouten.size(), 1u);
    EXPECT_EQ(uitslag.Fouten[0].Soort, Foutsoort::Regeltal);
    EXPECT_NE(uitslag.Fouten[0].Reden.find("0 regels"), std::string::npos);
}

TEST(Lijst, FoutenStaanInRegelvolgorde) {
    const Lijstverslag uitslag =
        controleer("kat|1|kat|||\r\nbalpen|2|bal|pen|\r\nkat|1|kat|||\r\nKat|1|Kat|||\r\n", 3);
    std::vector<int> regels;
    for (const Bevinding& b : uitslag.Fouten) {
        regels.push_back(b.Regel);
    }
    EXPECT_EQ(regels, (std::vector<int>{2, 3, 4, 4}));
}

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
        tekst += std::string("woord") + static_cast<char>('a' + i % 26) +
                 static_cast<char>('a' + i / 26) + "|reden\n";
    }
    Uitzonderingen u;
    const auto fouten = LeesUitzonderingen(tekst, u);
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_EQ(fouten[0].Regel, MaxUitzonderingen + 1);
}

// The command line, as a teacher uses it.
class Opdrachtregel : public ::testing::Test {
protected:
    void SetUp() override {
        map_ = std::filesystem::temp_directory_path() /
               ("klopsel-woorden-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(map_);
    }
    void TearDown() override { std::filesystem::remove_all(map_); }

    std::string schrijf(const std::string& naam, const std::string& inhoud) {
        const std::filesystem::path pad = map_ / naam;
        std::ofstream(pad, std::ios::binary) << inhoud;
        return pad.string();
    }

    int voer(std::vector<std::string> args) {
        uit_.str("");
        fout_.str("");
        return VoerUit(args, uit_, fout_, (map_ / "geen-uitzonderingen.txt").string());
    }

    // A list of exactly AantalWoorden good lines: the delivered one.
    static std::string goedeLijst() { return test::Bestand(KLOPSEL_WOORDENLIJST); }

    std::filesystem::path map_;
    std::ostringstream uit_;
    std::ostringstream fout_;
};

TEST_F(Opdrachtregel, GoedeLijstGeeftNul) {
    const std::string uitz = schrijf("u.txt", test::Bestand(KLOPSEL_UITZONDERINGEN));
    EXPECT_EQ(voer({"--uitzonderingen", uitz, schrijf("lijst.txt", goedeLijst())}), 0);
    EXPECT_EQ(uit_.str(), "");
}

TEST_F(Opdrachtregel, FouteRegelsWordenGedruktMetNummerRegelEnReden) {
    std::string lijst = goedeLijst();
    const std::string eerste = lijst.substr(0, lijst.find("\r\n"));
    lijst += eerste + "\r\n"; // a duplicate, and one line too many
    const std::string uitz = schrijf("u.txt", test::Bestand(KLOPSEL_UITZONDERINGEN));
    EXPECT_EQ(voer({"--uitzonderingen", uitz, schrijf("lijst.txt", lijst)}), 1);
    std::istringstream regels(uit_.str());
    std::string regel;
    std::vector<std::string> gedrukt;
    while (std::getline(regels, regel)) {
        gedrukt.push_back(regel);
    }
    ASSERT_EQ(gedrukt.size(), 2u) << uit_.str();
    const std::string begin = std::to_string(AantalWoorden + 1) + ": " + eerste + ": ";
    for (const std::string& g : gedrukt) {
        EXPECT_EQ(g.rfind(begin, 0), 0u) << g;
    }
    EXPECT_NE(uit_.str().find("staat al op regel 1"), std::string::npos);
    EXPECT_NE(uit_.str().find("heeft " + std::to_string(AantalWoorden + 1) + " regels"),
              std::string::npos);
}

TEST_F(Opdrachtregel, ZonderUitzonderingenFaaltDeGeleverdeLijst) {
    // The delivered list needs its exceptions file: without it the lines that lean on it fail.
    EXPECT_EQ(voer({schrijf("lijst.txt", goedeLijst())}), 1);
    EXPECT_NE(uit_.str().find("uitzonderingen"), std::string::npos);
    EXPECT_NE(fout_.str().find("geen uitzonderingen gevonden"), std::string::npos);
}

TEST_F(Opdrachtregel, GebruiksfoutenGevenTwee) {
    const std::string lijst = schrijf("lijst.txt", "kat|1|kat|||\r\n");
    const std::vector<std::vector<std::string>> gevallen = {
        {},
        {lijst, lijst},
        {"--onbekend", lijst},
        {lijst, "--patronen"},
        {(map_ / "bestaat-niet.txt").string()},
        {"--woordenboek", (map_ / "bestaat-niet.txt").string(), lijst},
        {"--patronen", (map_ / "bestaat-niet.txt").string(), lijst},
        {"--uitzonderingen", (map_ / "bestaat-niet.txt").string(), lijst},
        {"--uitzonderingen", schrijf("u.txt", "opeten\n"), lijst},
    };
    for (const auto& args : gevallen) {
        std::string samen;
        for (const auto& a : args) {
            samen += a + " ";
        }
        EXPECT_EQ(voer(args), 2) << samen;
        EXPECT_FALSE(fout_.str().empty()) << samen;
        EXPECT_EQ(uit_.str(), "") << samen;
    }
}

} // namespace
} // namespace klopselwoorden
