/*
 * Checks PaginaFouten, which turns a checked ControlePagina into the list of wrong words for the
 * results log, each as word, what was typed and what is right. The `pagina` helper fills every row
 * with one row and then overrides chosen rows by index. The expected lists show how boxes are
 * joined: split boxes with "-", trailing empty boxes dropped, an inner empty box or a blank kept,
 * and only the count for exercise 2. Each case is also scored, and the points must drop by exactly
 * the wrong words.
 */
#include "PaginaFouten.h"

#include <gtest/gtest.h>

// The wrong words a page gives the results log are exactly the words the check
// marked wrong, each with what was typed and what is right.
namespace {
// A row whose typed boxes equal its solution, so it counts as right; the third field is the
// solution the cases reuse.
const ControleRij Bood{"boodschappen", {"bood", "schap", "pen", ""}, {"bood", "schap", "pen", ""}};
const ControleRij Boom{"boom", {"boom", "", "", ""}, {"boom", "", "", ""}};
const ControleRij Drie{"olifant", {"3", "", "", ""}, {"3", "", "", ""}};

// Row indices in `anders` replace the filled row, so a case names only the rows that differ.
ControlePagina pagina(const ControleRij& rij,
                      std::initializer_list<std::pair<int, ControleRij>> anders) {
    ControlePagina p;
    p.fill(rij);
    for (const auto& [k, r] : anders) {
        p[k] = r;
    }
    return p;
}
} // namespace

TEST(PaginaFouten, DeFoutenVanDeControleMetGetyptEnJuist) {
    const struct {
        const char* Naam;
        int Oefening;
        ControlePagina Pagina;
        QList<FoutWoord> Fouten;
    } gevallen[] = {
        {"all right", 1, pagina(Bood, {}), {}},
        {"merged and split",
         1,
         pagina(Bood, {{2, {"boodschappen", {"boodschap", "pen", "", ""}, Bood.Oplossing}},
                       {7, {"boom", {"bo", "om", "", ""}, Boom.Oplossing}}}),
         {{"boodschappen", "boodschap-pen", "bood-schap-pen"}, {"boom", "bo-om", "boom"}}},
        {"a gap and a blank box",
         1,
         pagina(Bood, {{0, {"boodschappen", {"bood", "", "schap", "pen"}, Bood.Oplossing}},
                       {9, {"boom", {"boom", " ", "", ""}, Boom.Oplossing}}}),
         {{"boodschappen", "bood--schap-pen", "bood-schap-pen"}, {"boom", "boom- ", "boom"}}},
        {"all empty", 1, pagina({"boom", {}, Boom.Oplossing}, {}),
         QList<FoutWoord>(10, {"boom", "", "boom"})},
        {"count off and empty",
         2,
         pagina(Drie, {{1, {"olifant", {"4", "", "", ""}, Drie.Oplossing}},
                       {5, {"olifant", {}, Drie.Oplossing}},
                       {6, {"olifant", {" 3", "", "", ""}, Drie.Oplossing}}}),
         {{"olifant", "4", "3"}, {"olifant", "", "3"}, {"olifant", " 3", "3"}}},
    };
    for (const auto& g : gevallen) {
        // Wrong words come in row order: rows 2 and 7 give boodschappen before boom.
        const QList<FoutWoord> fouten = PaginaFouten(g.Pagina, g.Oefening);
        EXPECT_EQ(fouten, g.Fouten) << g.Naam;
        // Every wrong word is a word the check gave no points for.
        const Uitslag u =
            g.Oefening == 1 ? ControleerSplitsing(g.Pagina) : ControleerAantal(g.Pagina);
        // A row is worth 2 points in exercise 1 and 1 in exercise 2: two wrong rows in exercise 1
        // cost 4 points.
        const int perWoord = g.Oefening == 1 ? 2 : 1;
        EXPECT_EQ(u.PaginaPunten, perWoord * (WoordenPerPagina - fouten.size())) << g.Naam;
    }
}
