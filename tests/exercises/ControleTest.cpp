/*
 * Checks the marking rules without any screen. ControleerSplitsing scores a ten-row page at 2
 * points a row and ControleerAantal at 1 point a row; both compare answers exactly as typed and
 * build the solution text line by line. VerdictVoor turns an Uitslag into the title, icon and text
 * of the verdict box. Each page starts as one row copied ten times and is then altered to suit the
 * case.
 */
#include "Controle.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {
// A page of ten copies of one row, with row `anders` given other answers.
ControlePagina pagina(const ControleRij& rij, int anders = -1,
                      std::array<QString, 4> andereAntwoorden = {}) {
    ControlePagina p;
    p.fill(rij);
    // A negative `anders` leaves all ten rows as copies; otherwise only the answers of that row
    // change, and its solution stays.
    if (anders >= 0) {
        p[anders].Antwoord = andereAntwoorden;
    }
    return p;
}

const ControleRij Bood{"boodschappen", {"bood", "schap", "pen", ""}, {"bood", "schap", "pen", ""}};
const ControleRij Aantal{"boodschappen", {"3", "", "", ""}, {"3", "", "", ""}};
} // namespace

TEST(ControleerSplitsing, PuntenEnOordeelPerPagina) {
    struct Geval {
        const char* Naam;
        ControlePagina Pagina;
        int Punten;
        bool AllesJuist;
    };
    // One wrong row costs 2 of the 20 points and clears AllesJuist. Comparison is exact, so a
    // capital, an extra space, a shift into the next box or two parts typed as one each count as
    // wrong, while a row whose solution and answer are both empty counts as right.
    const std::vector<Geval> gevallen = {
        {"all right", pagina(Bood), 20, true},
        {"nine right", pagina(Bood, 4, {"bood", "schap", "pen", " "}), 18, false},
        {"capital", pagina(Bood, 0, {"Bood", "schap", "pen", ""}), 18, false},
        {"leading space", pagina(Bood, 0, {" bood", "schap", "pen", ""}), 18, false},
        {"trailing space", pagina(Bood, 0, {"bood", "schap ", "pen", ""}), 18, false},
        {"shifted one box", pagina(Bood, 9, {"", "bood", "schap", "pen"}), 18, false},
        {"merged", pagina(Bood, 9, {"boodschap", "pen", "", ""}), 18, false},
        {"all empty", pagina({"boodschappen", {}, {"bood", "schap", "pen", ""}}), 0, false},
        {"empty solution, empty answer", pagina({"x", {}, {}}), 20, true},
    };
    for (const auto& g : gevallen) {
        const Uitslag u = ControleerSplitsing(g.Pagina);
        EXPECT_EQ(u.PaginaPunten, g.Punten) << g.Naam;
        EXPECT_EQ(u.AllesJuist, g.AllesJuist) << g.Naam;
    }
}

TEST(ControleerSplitsing, OplossingsregelsHoudenHunDrieSpaties) {
    ControlePagina p = pagina(Bood);
    p[1].Oplossing = {"bal", "pen", "", ""};
    p[2].Oplossing = {"soep", "", "", ""};
    p[3].Oplossing = {"af", "val", "bak", "ken"};
    const QStringList regels = ControleerSplitsing(p).OplossingTekst.split("\r\n");
    ASSERT_EQ(regels.size(), 10);
    // Parts are joined by single spaces whatever they hold, so four parts always give three
    // spaces: "soep" and three empty parts give "soep" followed by three spaces.
    EXPECT_EQ(regels[0], "bood schap pen ");
    EXPECT_EQ(regels[1], "bal pen  ");
    EXPECT_EQ(regels[2], "soep   ");
    EXPECT_EQ(regels[3], "af val bak ken");
    // Line breaks only separate the ten rows, so there is none after the last one.
    EXPECT_FALSE(ControleerSplitsing(p).OplossingTekst.endsWith("\r\n"));
}

TEST(ControleerAantal, HetAantalWordtAlsTekstVergeleken) {
    struct Geval {
        QString Antwoord;
        int Punten;
    };
    // The count is compared as text, so a leading zero, a space, a word or an empty box in row 6
    // each cost that row's 1 point, leaving 9 of 10.
    const std::vector<Geval> gevallen = {
        {"3", 10}, {" 3", 9}, {"3 ", 9}, {"03", 9}, {"drie", 9}, {"", 9}, {"4", 9},
    };
    for (const auto& g : gevallen) {
        const Uitslag u = ControleerAantal(pagina(Aantal, 6, {g.Antwoord, "", "", ""}));
        EXPECT_EQ(u.PaginaPunten, g.Punten) << "'" << g.Antwoord.toStdString() << "'";
        EXPECT_EQ(u.AllesJuist, g.Punten == 10);
    }
    EXPECT_EQ(ControleerAantal(pagina({"x", {}, {}})).PaginaPunten, 10);
}

TEST(ControleerAantal, DeOplossingsregelNoemtWoordEnAantal) {
    const QStringList regels = ControleerAantal(pagina(Aantal)).OplossingTekst.split("\r\n");
    ASSERT_EQ(regels.size(), 10);
    // The line is the word, two spaces, the equals sign, two spaces, the count, three spaces and
    // the unit.
    EXPECT_EQ(regels[0], "boodschappen  =  3   klankgroep(en)");
}

TEST(Verdict, BeideBerichtenNoemenElkeOplossingRegelVoorRegel) {
    struct Geval {
        bool AllesJuist;
        const char* Titel;
        ::Pictogram Pictogram;
        int Regels;
        // Lines checked word for word, by their index.
        std::vector<std::pair<int, QString>> Vast;
    };
    const Geval gevallen[] = {
        {true,
         "PRIMA ZO !",
         Pictogram::Informatie,
         16,
         {{0, "Alle antwoorden zijn juist."},
          {1, ""},
          {2, "De oplossingen zijn : "},
          {3, ""},
          {4, "r1"},
          {13, "r10"},
          {14, ""},
          {15, "Probeer de volgende oefening eens."}}},
        {false,
         "OEPS !",
         Pictogram::Uitroep,
         18,
         {{0, "Helaas ! Je maakte fouten !"},
          {4, "r1"},
          {15, "Dat moet je toch beter kunnen."},
          {16, ""},
          {17, "Probeer de volgende oefening eens."}}},
    };
    for (const Geval& g : gevallen) {
        const Verdict v = VerdictVoor(
            Uitslag{"r1\r\nr2\r\nr3\r\nr4\r\nr5\r\nr6\r\nr7\r\nr8\r\nr9\r\nr10", 20, g.AllesJuist});
        EXPECT_EQ(v.Titel, g.Titel);
        EXPECT_EQ(v.Pictogram, g.Pictogram) << g.Titel;
        const QStringList regels = v.Tekst.split("\r\n");
        ASSERT_EQ(regels.size(), g.Regels) << g.Titel;
        for (const auto& [nr, tekst] : g.Vast) {
            EXPECT_EQ(regels[nr], tekst) << g.Titel << ", line " << nr;
        }
    }
}
