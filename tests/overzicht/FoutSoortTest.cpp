/*
 * Checks SoortVan, which gives the kind of a wrong answer from the exercise number, the typed text
 * and the right answer, against one table of cases. Exercise 1 rows split a word into klankgroepen
 * with hyphens. Exercise 2 rows type the number of klankgroepen. Each row names the kind expected.
 */
#include "FoutSoort.h"

#include <gtest/gtest.h>

// The kind of each wrong answer, from what was typed and the right answer.
TEST(FoutSoort, ElkFoutAntwoordKrijgtDeSoortDieDeLeerkrachtKanUitleggen) {
    const struct {
        int Oefening;
        const char* Antwoord;
        const char* Oplossing;
        // The number rows draw the line between a miscount and no number. A leading space, a
        // leading zero, a word or a lone space all give GeenGetal, while "12" against 3 is still
        // TeldeTeVeel.
        FoutSoort Soort;
    } gevallen[] = {
        {1, "", "kat-ten", FoutSoort::Leeg},
        {1, "kat-en", "kat-ten", FoutSoort::LettersAnders},
        {1, "Kat-ten", "kat-ten", FoutSoort::LettersAnders}, // a capital is another letter
        {1, "kat-ten ", "kat-ten", FoutSoort::LettersAnders},
        {1, "zon-ne-brillen", "zon-ne-bril", FoutSoort::LettersAnders},
        {1, "katten", "kat-ten", FoutSoort::TeWeinigKlankgroepen},
        {1, "zon-nebril", "zon-ne-bril", FoutSoort::TeWeinigKlankgroepen},
        {1, "k-at", "kat", FoutSoort::TeVeelKlankgroepen},
        {1, "o-li-f-ant", "o-li-fant", FoutSoort::TeVeelKlankgroepen},
        {1, "katt-en", "kat-ten", FoutSoort::TussenMedeklinkers},
        {1, "ka-tten", "kat-ten", FoutSoort::TussenMedeklinkers},
        {1, "zo-nne-bril", "zon-ne-bril", FoutSoort::TussenMedeklinkers},
        {1, "bo-om", "boom", FoutSoort::KlinkergroepGesplitst},
        {1, "bi-jl", "bijl", FoutSoort::KlinkergroepGesplitst}, // ij is one sound
        {1, "zo-e-ken", "zoe-ken", FoutSoort::KlinkergroepGesplitst},
        {1, "ca-fé-e", "ca-fée", FoutSoort::KlinkergroepGesplitst},
        {1, "o-lif-ant", "o-li-fant", FoutSoort::GrensVerschoven},
        {1, "ta-fel-s", "taf-el-s", FoutSoort::GrensVerschoven},
        {2, "", "3", FoutSoort::Leeg},
        {2, "4", "3", FoutSoort::TeldeTeVeel},
        {2, "12", "3", FoutSoort::TeldeTeVeel},
        {2, "2", "3", FoutSoort::TeldeTeWeinig},
        {2, "0", "1", FoutSoort::TeldeTeWeinig},
        {2, " 3", "3", FoutSoort::GeenGetal},
        {2, "03", "3", FoutSoort::GeenGetal},
        {2, "drie", "3", FoutSoort::GeenGetal},
        {2, " ", "3", FoutSoort::GeenGetal},
    };
    for (const auto& g : gevallen) {
        // The literals become QString through UTF-8, so "ca-fée" reaches SoortVan with its é
        // intact. A failure prints the exercise, the typed answer and the right answer.
        EXPECT_EQ(
            SoortVan(g.Oefening, QString::fromUtf8(g.Antwoord), QString::fromUtf8(g.Oplossing)),
            g.Soort)
            << g.Oefening << ": " << g.Antwoord << " (" << g.Oplossing << ")";
    }
}
