/*
 * Checks the shipped word list as a whole. SetUpTestSuite loads the list and the exceptions file
 * once into shared statics that every test reads. One test runs the full list checker and expects
 * no findings, no unused exceptions, the expected word count and no overflow past 956 lines. The
 * other tests read the count digit after the first '|' on each line: they check that counts 1 to 4
 * each make up 20 to 30 percent of the list, and that the order looks shuffled.
 */
#include "Bronnen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace klopselwoorden {
namespace {

// Splits on CRLF only, and text after the last CRLF is not returned. For example, "a\r\nb\r\n"
// gives {"a", "b"}, but "a\r\nb" gives only {"a"}.
std::vector<std::string> regelsVan(const std::string& inhoud) {
    std::vector<std::string> regels;
    std::size_t begin = 0;
    for (std::size_t eind; (eind = inhoud.find("\r\n", begin)) != std::string::npos;
         begin = eind + 2) {
        regels.push_back(inhoud.substr(begin, eind - begin));
    }
    return regels;
}

class GeleverdeLijst : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        inhoud_ = test::Bestand(KLOPSEL_WOORDENLIJST);
        const auto fouten =
            LeesUitzonderingen(test::Bestand(KLOPSEL_UITZONDERINGEN), uitzonderingen_);
        ASSERT_TRUE(fouten.empty());
    }
    static Lijstverslag controleer(const std::string& inhoud) {
        return ControleerLijst(inhoud,
                               {test::Boek(), test::Patronen(), uitzonderingen_, test::Maat()});
    }

    static inline std::string inhoud_;
    static inline Uitzonderingen uitzonderingen_;
};

TEST_F(GeleverdeLijst, IsGoedZonderEenMelding) {
    const Lijstverslag uitslag = controleer(inhoud_);
    for (const Bevinding& b : uitslag.Fouten) {
        ADD_FAILURE() << Formatteer(b);
    }
    EXPECT_TRUE(uitslag.OngebruikteUitzonderingen.empty());
    EXPECT_LE(static_cast<int>(uitzonderingen_.size()), MaxUitzonderingen);
    EXPECT_EQ(uitslag.Woorden, AantalWoorden);
    EXPECT_FALSE(uitslag.MeerDan956);
}

TEST_F(GeleverdeLijst, ElkAantalKlankgroepenIsEenFlinkDeel) {
    std::array<int, 5> per{};
    const std::vector<std::string> regels = regelsVan(inhoud_);
    for (const std::string& r : regels) {
        const std::size_t streep = r.find('|');
        ASSERT_NE(streep, std::string::npos);
        // The character after the first '|' is the klankgroep count, and at() throws for any value
        // outside 0 to 4. Index 0 is counted but never checked below.
        ++per.at(r[streep + 1] - '0');
    }
    for (int n = 1; n <= 4; ++n) {
        // For example, 239 lines with count 2 out of 956 gives 0.25, which lies inside the allowed
        // band.
        const double deel = static_cast<double>(per[n]) / static_cast<double>(regels.size());
        EXPECT_GE(deel, 0.20) << n << " klankgroepen: " << per[n];
        EXPECT_LE(deel, 0.30) << n << " klankgroepen: " << per[n];
    }
}

TEST_F(GeleverdeLijst, IsGeschudEnNietGesorteerd) {
    // Shuffled: no long run of words with one count, and the counts change often.
    const std::vector<std::string> regels = regelsVan(inhoud_);
    std::vector<char> aantallen;
    for (const std::string& r : regels) {
        aantallen.push_back(r[r.find('|') + 1]);
    }
    int langsteReeks = 1;
    int reeks = 1;
    int wissels = 0;
    for (std::size_t i = 1; i < aantallen.size(); ++i) {
        // reeks is the length of the current run of equal counts, and wissels counts the
        // neighbours that differ. For example, counts 1,1,2 give a longest run of 2 and 1 change.
        reeks = aantallen[i] == aantallen[i - 1] ? reeks + 1 : 1;
        wissels += aantallen[i] != aantallen[i - 1];
        langsteReeks = std::max(langsteReeks, reeks);
    }
    EXPECT_LE(langsteReeks, 8);
    // At least half of the neighbouring pairs must have different counts; integer division rounds
    // that half down.
    EXPECT_GE(wissels, static_cast<int>(aantallen.size()) / 2);
}

} // namespace
} // namespace klopselwoorden
