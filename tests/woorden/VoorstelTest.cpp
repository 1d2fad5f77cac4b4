#include "Voorstel.h"
#include "Bronnen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace klopselwoorden {
namespace {

struct Geval {
    const char* Woord;
    const char* Splitsing; // "" when the word is refused
    bool Zeker = true;
};

void controleer(const Geval& g) {
    const Voorstel v = StelVoor(g.Woord, test::Patronen(), &test::Boek());
    EXPECT_EQ(MetStreepjes(v.Klankgroepen), g.Splitsing) << g.Woord << " " << v.Geweigerd;
    EXPECT_EQ(v.Twijfel.empty(), g.Zeker) << g.Woord << ": " << v.Twijfel;
    EXPECT_EQ(v.Geweigerd.empty(), *g.Splitsing != '\0') << g.Woord;
}

TEST(StelVoor, ElkeRegelOpEenWoordDatHemLaatZien) {
    const Geval gevallen[] = {
        // The hyphenation patterns, compounds at their parts.
        {"boodschappen", "bood-schap-pen"},
        {"kinderen", "kin-de-ren"},
        {"schildpad", "schild-pad"},
        {"gymles", "gym-les"}, // y is a vowel here
        {"baby", "ba-by"},
        // A single vowel at the start is its own klankgroep, also at the start of a part.
        {"oma", "o-ma"},
        {"egel", "e-gel"},
        {"olifant", "o-li-fant"},
        {"ijzer", "ij-zer"},
        {"echo", "e-cho"},
        {"opeten", "op-e-ten"},
        {"avondeten", "a-vond-e-ten"},
        // Vowels heard apart.
        {"piano", "pi-a-no"},
        {"radio", "ra-di-o"},
        {"theater", "the-a-ter"},
        {"ooievaar", "ooi-e-vaar", false}, // the j heard between ooi and e
        {"ruïne", "ru-ï-ne", false},
        // Two consonants: the last goes right, unless it is an l or r after b, d, k, p, ...
        {"uitje", "uit-je"},
        {"april", "a-pril"},
        {"abrikozen", "a-bri-ko-zen"},
        // Long vowel sounds stay whole.
        {"leeuwen", "leeu-wen"},
        {"mooi", "mooi"},
        {"bureau", "bu-reau"},
        // Words the rules are not sure of are marked for the teacher.
        {"melk", "melk", false},
        {"bijen", "bij-en", false},
        {"zingen", "zin-gen", false},
        {"vakantie", "va-kan-tie", false},
        {"douche", "dou-che", false},
        {"olifand", "o-li-fand", false}, // not in the word list
        {"Oma", "O-ma"},
        // More than four klankgroepen, or no word at all.
        {"boodschappenlijstje", ""},
        {"mondharmonica", ""},
        {"brrr", ""},
        {"fiets 2", ""},
    };
    for (const Geval& g : gevallen) {
        controleer(g);
    }
}

TEST(StelVoor, HonderdGewoneWoordenZoalsDeLeerkrachtZeKlapt) {
    // Every word of the fixture is split as checked by hand, or marked for the teacher to look
    // at; a word too long for a row is refused.
    std::ifstream bestand(KLOPSEL_FIXTURES "/honderd-woorden.txt");
    ASSERT_TRUE(bestand) << KLOPSEL_FIXTURES;
    int woorden = 0;
    for (std::string regel; std::getline(bestand, regel);) {
        if (regel.empty() || regel[0] == '#') {
            continue;
        }
        std::istringstream velden(regel);
        std::string woord;
        std::string hand;
        velden >> woord >> hand;
        ++woorden;
        const Voorstel v = StelVoor(woord, test::Patronen(), &test::Boek());
        if (hand == "-") {
            EXPECT_TRUE(v.Klankgroepen.empty()) << woord;
            EXPECT_NE(v.Geweigerd.find("er passen er 4"), std::string::npos) << woord;
        } else if (MetStreepjes(v.Klankgroepen) != hand) {
            EXPECT_FALSE(v.Twijfel.empty())
                << woord << ": " << MetStreepjes(v.Klankgroepen) << " in plaats van " << hand;
        }
    }
    EXPECT_EQ(woorden, 100);
}

} // namespace
} // namespace klopselwoorden
