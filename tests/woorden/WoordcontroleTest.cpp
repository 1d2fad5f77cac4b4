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
void PrintTo(Soort soort, std::ostream* os) {
    static const char* const namen[] = {
        "Regeleinde", "LegeRegel", "Tekens",   "Velden",   "Aantal",  "Gat",     "Samen",
        "Dubbel",     "Spelling",  "Klinkers", "Patronen", "Twijfel", "Breedte", "Regeltal"};
    *os << namen[static_cast<int>(soort)];
}

namespace {

using test::patronen;
using test::woordenboek;

Uitslag controleer(const std::string& inhoud, int verwachtAantal,
                   const Uitzonderingen& uitzonderingen = {},
                   const Woordbreedte& breedte = test::lettermaat()) {
    return controleerLijst(inhoud, {woordenboek(), patronen(), uitzonderingen, breedte},
                           verwachtAantal);
}

std::set<Soort> soorten(const Uitslag& uitslag) {
    std::set<Soort> s;
    for (const Bevinding& b : uitslag.fouten) {
        s.insert(b.soort);
    }
    return s;
}

struct Geval {
    const char* waarom;
    const char* regel;
    std::set<Soort> verwacht;
};

// One line, checked as a list of one line: only the line's own faults may show.
void controleerGeval(const Geval& g) {
    SCOPED_TRACE(std::string(g.regel) + " (" + g.waarom + ")");
    const Uitslag uitslag = controleer(std::string(g.regel) + "\r\n", 1);
    EXPECT_EQ(soorten(uitslag), g.verwacht);
    for (const Bevinding& b : uitslag.fouten) {
        EXPECT_EQ(b.regel, 1);
        EXPECT_EQ(b.tekst, g.regel);
        EXPECT_FALSE(b.reden.empty());
    }
}

const Geval goedeRegels[] = {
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

const Geval fouteRegels[] = {
    Geval{"two klankgroepen merged",
          "kinderwagen|3|kin|der|wagen|",
          {Soort::Klinkers, Soort::Patronen}},
    Geval{"whole word as one klankgroep", "tafel|1|tafel|||", {Soort::Klinkers, Soort::Patronen}},
    Geval{"double consonant kept on the left", "bakken|2|bakk|en||", {Soort::Patronen}},
    Geval{"double consonant kept on the right", "bakken|2|ba|kken||", {Soort::Patronen}},
    Geval{"single consonant on the wrong side", "banaan|2|ban|aan||", {Soort::Patronen}},
    Geval{"klankgroep without a vowel", "balpen|3|bal|p|en|", {Soort::Klinkers, Soort::Patronen}},
    Geval{"lone vowel inside a compound needs an exception",
          "avondeten|4|a|vond|e|ten",
          {Soort::Patronen}},
    Geval{"missing empty field", "balpen|2|bal|pen|", {Soort::Velden}},
    Geval{"one field too many", "balpen|2|bal|pen|||", {Soort::Velden}},
    Geval{"no separators at all", "balpen", {Soort::Velden}},
    Geval{"count larger than the klankgroepen", "balpen|3|bal|pen||", {Soort::Aantal}},
    Geval{"count smaller than the klankgroepen", "pannenkoeken|3|pan|nen|koe|ken", {Soort::Aantal}},
    Geval{"count zero", "kat|0|kat|||", {Soort::Aantal}},
    Geval{"count in words", "balpen|twee|bal|pen||", {Soort::Aantal}},
    Geval{"count with a space", "balpen|2 |bal|pen||", {Soort::Aantal}},
    Geval{"empty klankgroep between two", "balpen|2|bal||pen|", {Soort::Gat}},
    Geval{"empty first klankgroep", "balpen|2||bal|pen|", {Soort::Gat}},
    Geval{"klankgroepen spell another word", "balpen|2|bal|pan||", {Soort::Samen}},
    Geval{"klankgroepen miss a letter", "balpen|2|bal|pe||", {Soort::Samen}},
    Geval{"capital letter", "Kat|1|Kat|||", {Soort::Tekens}},
    Geval{"space after the word", "kat |1|kat |||", {Soort::Tekens}},
    Geval{"accent", "caf\xc3\xa9|2|ca|f\xc3\xa9||", {Soort::Tekens}},
    Geval{"empty word", "|1||||", {Soort::Tekens}},
    Geval{"misspelled word", "olifand|3|o|li|fand|", {Soort::Spelling}},
    Geval{"j between ij and a vowel", "bijen|2|bij|en||", {Soort::Twijfel}},
    Geval{"j between aai and a vowel", "draaien|2|draai|en||", {Soort::Twijfel}},
    Geval{"spoken with an extra vowel", "melk|1|melk|||", {Soort::Twijfel}},
    Geval{"rn spoken with an extra vowel", "hoorn|1|hoorn|||", {Soort::Twijfel}},
    Geval{"ng spoken on both sides", "zingen|2|zin|gen||", {Soort::Twijfel}},
    Geval{"-tie spoken as sie", "vakantie|3|va|kan|tie|", {Soort::Twijfel}},
    Geval{"loan word with a lone c", "circus|2|cir|cus||", {Soort::Twijfel}},
    Geval{"runs under the first box", "boodschappenlijst|4|bood|schap|pen|lijst", {Soort::Breedte}},
    Geval{"ends on the first box", "brandweermannen|4|brand|weer|man|nen", {Soort::Breedte}}};

TEST(EenRegel, GoedeRegelsGevenGeenFouten) {
    for (const Geval& g : goedeRegels) {
        controleerGeval(g);
    }
}

TEST(EenRegel, FouteRegelsGevenPreciesHunFouten) {
    for (const Geval& g : fouteRegels) {
        controleerGeval(g);
    }
}

TEST(Uitzondering, LaatEenGrensToeDieDePatronenNietMaken) {
    const std::string regel = "avondeten|4|a|vond|e|ten\r\n";
    const Uitzonderingen uitzonderingen{{"avondeten", "losse klinker e na een samenstelling"}};
    const Uitslag uitslag = controleer(regel, 1, uitzonderingen);
    EXPECT_TRUE(uitslag.fouten.empty());
    EXPECT_TRUE(uitslag.ongebruikteUitzonderingen.empty());
}

TEST(Uitzondering, DektGeenGrensDieDePatronenWelMaken) {
    // An exception excuses extra breaks only; a break the patterns make stays required.
    const Uitzonderingen uitzonderingen{{"kinderwagen", "reden"}};
    const Uitslag uitslag = controleer("kinderwagen|3|kin|der|wagen|\r\n", 1, uitzonderingen);
    EXPECT_TRUE(soorten(uitslag).contains(Soort::Patronen));
}

TEST(Uitzondering, DieNietNodigIsWordtGemeld) {
    const Uitzonderingen uitzonderingen{{"balpen", "reden"}, {"fiets", "reden"}};
    const Uitslag uitslag = controleer("balpen|2|bal|pen||\r\n", 1, uitzonderingen);
    EXPECT_TRUE(uitslag.fouten.empty());
    EXPECT_EQ(uitslag.ongebruikteUitzonderingen, (std::vector<std::string>{"balpen", "fiets"}));
}

// Widths chosen by the test, to pin the rule's edge to the pixel.
class VasteBreedte : public Woordbreedte {
public:
    explicit VasteBreedte(std::map<std::string, int, std::less<>> breedtes)
        : breedtes_(std::move(breedtes)) {}
    int pixels(std::string_view woord) const override { return breedtes_.find(woord)->second; }

private:
    std::map<std::string, int, std::less<>> breedtes_;
};

TEST(Breedte, EenWoordLaatMinstensHetWitVoorHetEersteVakje) {
    const int plaats = ruimteVoorWoord() - kWitVoorVak;
    const VasteBreedte breedte({{"kat", plaats}, {"vis", plaats + 1}, {"uil", 1}});
    const Uitslag uitslag =
        controleer("kat|1|kat|||\r\nvis|1|vis|||\r\nuil|1|uil|||\r\n", 3, {}, breedte);
    ASSERT_EQ(uitslag.fouten.size(), 1u);
    EXPECT_EQ(uitslag.fouten[0].regel, 2);
    EXPECT_EQ(uitslag.fouten[0].soort, Soort::Breedte);
    EXPECT_NE(uitslag.fouten[0].reden.find(std::to_string(plaats + 1) + " beeldpunten"),
              std::string::npos);
}

TEST(Breedte, GemetenOp800Bij600WatDeSchaalOokIs) {
    // Between the word at 240 twips and the box at 3240 lie 200 pixels on an 800 x 600
    // screen. A larger screen scales words and boxes alike, so the rule stays at factor 1.
    const double eerder = Twips::Factor();
    Twips::ZetFactor(2.4);
    std::string gevonden;
    const std::unique_ptr<Lettermaat> groot = Lettermaat::laad(gevonden);
    EXPECT_EQ(ruimteVoorWoord(), 200);
    EXPECT_EQ(Twips::Factor(), 2.4);
    Twips::ZetFactor(eerder);
    ASSERT_TRUE(groot);
    for (const char* woord : {"brandweermannen", "kat", "pannenkoeken"}) {
        EXPECT_EQ(groot->pixels(woord), test::lettermaat().pixels(woord)) << woord;
    }
}

TEST(Lijst, DubbelWoordVerwijstNaarDeEersteRegel) {
    const Uitslag uitslag = controleer("kat|1|kat|||\r\nhond|1|hond|||\r\nkat|1|kat|||\r\n", 3);
    ASSERT_EQ(uitslag.fouten.size(), 1u);
    EXPECT_EQ(uitslag.fouten[0].soort, Soort::Dubbel);
    EXPECT_EQ(uitslag.fouten[0].regel, 3);
    EXPECT_NE(uitslag.fouten[0].reden.find("regel 1"), std::string::npos);
}

TEST(Lijst, DubbelWoordMetAndereSplitsingIsOokDubbel) {
    const Uitslag uitslag = controleer("oma|2|o|ma||\r\noma|1|oma|||\r\n", 2);
    EXPECT_TRUE(soorten(uitslag).contains(Soort::Dubbel));
}

TEST(Lijst, RegeleindenMoetenCrLfZijn) {
    // Line 2 ends in a bare LF, the last line has no terminator at all.
    const Uitslag uitslag = controleer("kat|1|kat|||\r\nhond|1|hond|||\nvis|1|vis|||", 3);
    ASSERT_EQ(uitslag.fouten.size(), 2u);
    EXPECT_EQ(uitslag.fouten[0].regel, 2);
    EXPECT_EQ(uitslag.fouten[0].soort, Soort::Regeleinde);
    EXPECT_EQ(uitslag.fouten[0].tekst, "hond|1|hond|||");
    EXPECT_EQ(uitslag.fouten[1].regel, 3);
    EXPECT_EQ(uitslag.fouten[1].soort, Soort::Regeleinde);
}

TEST(Lijst, LegeRegelTeltMeeEnWordtGemeld) {
    const Uitslag uitslag = controleer("kat|1|kat|||\r\n\r\nvis|1|vis|||\r\n", 3);
    ASSERT_EQ(uitslag.fouten.size(), 1u);
    EXPECT_EQ(uitslag.fouten[0].regel, 2);
    EXPECT_EQ(uitslag.fouten[0].soort, Soort::LegeRegel);
}

TEST(Lijst, TeWeinigRegelsWordtGemeldNaDeLaatste) {
    const Uitslag uitslag = controleer("kat|1|kat|||\r\nvis|1|vis|||\r\n", 3);
    ASSERT_EQ(uitslag.fouten.size(), 1u);
    EXPECT_EQ(uitslag.fouten[0].soort, Soort::Regeltal);
    EXPECT_EQ(uitslag.fouten[0].regel, 3);
}

TEST(Lijst, TeVeelRegelsWordtGemeldOpDeEersteTeVeel) {
    const Uitslag uitslag = controleer("kat|1|kat|||\r\nvis|1|vis|||\r\nuil|1|uil|||\r\n", 2);
    ASSERT_EQ(uitslag.fouten.size(), 1u);
    EXPECT_EQ(uitslag.fouten[0].soort, Soort::Regeltal);
    EXPECT_EQ(uitslag.fouten[0].regel, 3);
    EXPECT_EQ(uitslag.fouten[0].tekst, "uil|1|uil|||");
}

TEST(Lijst, LeegBestandHeeftNulRegels) {
    const Uitslag uitslag = controleer("", 956);
    ASSERT_EQ(uitslag.fouten.size(), 1u);
    EXPECT_EQ(uitslag.fouten[0].soort, Soort::Regeltal);
    EXPECT_NE(uitslag.fouten[0].reden.find("0 regels"), std::string::npos);
}

TEST(Lijst, FoutenStaanInRegelvolgorde) {
    const Uitslag uitslag =
        controleer("kat|1|kat|||\r\nbalpen|2|bal|pen|\r\nkat|1|kat|||\r\nKat|1|Kat|||\r\n", 3);
    std::vector<int> regels;
    for (const Bevinding& b : uitslag.fouten) {
        regels.push_back(b.regel);
    }
    EXPECT_EQ(regels, (std::vector<int>{2, 3, 4, 4}));
}

TEST(Uitzonderingenbestand, LeestWoordEnRedenEnSlaatCommentaarOver) {
    Uitzonderingen u;
    const auto fouten = leesUitzonderingen("# uitleg\r\n\r\nopeten|op + eten\r\n", u);
    EXPECT_TRUE(fouten.empty());
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(u.at("opeten"), "op + eten");
}

TEST(Uitzonderingenbestand, MeldtRegelsZonderRedenOfMetFoutWoord) {
    Uitzonderingen u;
    const auto fouten = leesUitzonderingen("opeten\nopeten|  \nOpeten|reden\navondeten|reden\n"
                                           "avondeten|nog eens\n",
                                           u);
    std::vector<int> regels;
    for (const Bevinding& b : fouten) {
        regels.push_back(b.regel);
    }
    EXPECT_EQ(regels, (std::vector<int>{1, 2, 3, 5}));
}

TEST(Uitzonderingenbestand, HoogstensDertig) {
    std::string tekst;
    for (int i = 0; i < kMaxUitzonderingen + 1; ++i) {
        tekst += std::string("woord") + static_cast<char>('a' + i % 26) +
                 static_cast<char>('a' + i / 26) + "|reden\n";
    }
    Uitzonderingen u;
    const auto fouten = leesUitzonderingen(tekst, u);
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_EQ(fouten[0].regel, kMaxUitzonderingen + 1);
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
        return voerUit(args, uit_, fout_, (map_ / "geen-uitzonderingen.txt").string());
    }

    // A list of exactly kAantalRegels good lines: the delivered one.
    static std::string goedeLijst() { return test::bestand(KLOPSEL_WOORDENLIJST); }

    std::filesystem::path map_;
    std::ostringstream uit_;
    std::ostringstream fout_;
};

TEST_F(Opdrachtregel, GoedeLijstGeeftNul) {
    const std::string uitz = schrijf("u.txt", test::bestand(KLOPSEL_UITZONDERINGEN));
    EXPECT_EQ(voer({"--uitzonderingen", uitz, schrijf("lijst.txt", goedeLijst())}), 0);
    EXPECT_EQ(uit_.str(), "");
}

TEST_F(Opdrachtregel, FouteRegelsWordenGedruktMetNummerRegelEnReden) {
    std::string lijst = goedeLijst();
    const std::string eerste = lijst.substr(0, lijst.find("\r\n"));
    lijst += eerste + "\r\n"; // a duplicate, and one line too many
    const std::string uitz = schrijf("u.txt", test::bestand(KLOPSEL_UITZONDERINGEN));
    EXPECT_EQ(voer({"--uitzonderingen", uitz, schrijf("lijst.txt", lijst)}), 1);
    std::istringstream regels(uit_.str());
    std::string regel;
    std::vector<std::string> gedrukt;
    while (std::getline(regels, regel)) {
        gedrukt.push_back(regel);
    }
    ASSERT_EQ(gedrukt.size(), 2u) << uit_.str();
    const std::string begin = std::to_string(kAantalRegels + 1) + ": " + eerste + ": ";
    for (const std::string& g : gedrukt) {
        EXPECT_EQ(g.rfind(begin, 0), 0u) << g;
    }
    EXPECT_NE(uit_.str().find("staat al op regel 1"), std::string::npos);
    EXPECT_NE(uit_.str().find("heeft " + std::to_string(kAantalRegels + 1) + " regels"),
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
