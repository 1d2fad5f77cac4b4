#include "Overzicht.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

// The figures of the overview from a small class log (fixtures/klas.csv),
// worked out by hand. "Today" is Friday 14 March 2025.
namespace {

const QDate Vandaag(2025, 3, 14);

const ResultatenLezing& klas() {
    static const ResultatenLezing lezing = *LeesResultatenBestand(KLOPSEL_FIXTURES "/klas.csv");
    return lezing;
}

struct Kind {
    const char* Naam;
    int Paginas;
    double Aandeel;
    QDate Laatste;
};

void vergelijkKinderen(PeriodeKeuze keuze, const std::vector<Kind>& verwacht) {
    const QList<KindCijfers> kinderen = Kinderen(klas().Resultaten, PeriodeVoor(keuze, Vandaag));
    ASSERT_EQ(kinderen.size(), verwacht.size());
    for (size_t i = 0; i < verwacht.size(); ++i) {
        SCOPED_TRACE(verwacht[i].Naam);
        EXPECT_EQ(kinderen[i].Naam, QString(verwacht[i].Naam));
        EXPECT_EQ(kinderen[i].Paginas, verwacht[i].Paginas);
        EXPECT_NEAR(kinderen[i].Aandeel, verwacht[i].Aandeel, 1e-9);
        EXPECT_EQ(kinderen[i].LaatsteDag, verwacht[i].Laatste);
    }
}

struct Woord {
    const char* Woord;
    int KeerFout;
    int Kinderen;
    const char* Juist;
    const char* Getypt;
};

void vergelijkWoorden(const QList<WoordCijfers>& woorden, const std::vector<Woord>& verwacht) {
    ASSERT_EQ(woorden.size(), verwacht.size());
    for (size_t i = 0; i < verwacht.size(); ++i) {
        SCOPED_TRACE(verwacht[i].Woord);
        EXPECT_EQ(woorden[i].Woord, QString(verwacht[i].Woord));
        EXPECT_EQ(woorden[i].KeerFout, verwacht[i].KeerFout);
        EXPECT_EQ(woorden[i].Kinderen, verwacht[i].Kinderen);
        EXPECT_EQ(woorden[i].Juist, QString(verwacht[i].Juist));
        EXPECT_EQ(woorden[i].VaakstGetypt, QString(verwacht[i].Getypt));
    }
}

} // namespace

TEST(OverzichtCijfers, DeBeschadigdeRegelWordtGeteldDeRestGelezen) {
    EXPECT_EQ(klas().Overgeslagen, 1);
    EXPECT_EQ(klas().Resultaten.size(), 8);
}

TEST(OverzichtCijfers, PeriodesBeginnenOpMaandagEnDeEersteVanDeMaand) {
    const struct {
        PeriodeKeuze Keuze;
        QDate Vandaag, Van;
    } gevallen[] = {
        {PeriodeKeuze::DezeWeek, QDate(2025, 3, 14), QDate(2025, 3, 10)},
        {PeriodeKeuze::DezeWeek, QDate(2025, 3, 10), QDate(2025, 3, 10)},
        {PeriodeKeuze::DezeWeek, QDate(2025, 3, 16), QDate(2025, 3, 10)}, // Sunday
        {PeriodeKeuze::DezeWeek, QDate(2025, 1, 2), QDate(2024, 12, 30)},
        {PeriodeKeuze::DezeMaand, QDate(2025, 3, 14), QDate(2025, 3, 1)},
        {PeriodeKeuze::DezeMaand, QDate(2025, 3, 1), QDate(2025, 3, 1)},
    };
    for (const auto& g : gevallen) {
        const Periode p = PeriodeVoor(g.Keuze, g.Vandaag);
        EXPECT_EQ(p.Van, g.Van) << g.Vandaag.toString().toStdString();
        EXPECT_EQ(p.Tot, g.Vandaag);
        EXPECT_TRUE(p.Bevat(g.Van) && p.Bevat(g.Vandaag));
        EXPECT_FALSE(p.Bevat(g.Van.addDays(-1)) || p.Bevat(g.Vandaag.addDays(1)));
    }
    const Periode alles = PeriodeVoor(PeriodeKeuze::Alles, Vandaag);
    EXPECT_TRUE(alles.Bevat(QDate(1990, 1, 1)) && alles.Bevat(QDate(2100, 1, 1)));
}

// One row a child, however the name was typed; the weakest first; the name
// as last typed; a page counts on the day its own clock showed.
TEST(OverzichtCijfers, KinderenPerPeriodeZwaksteEerst) {
    // Sanne's share is the mean of her pages' shares (1, 0.8, 0.7), not her
    // points over the most possible (43 of 50).
    vergelijkKinderen(PeriodeKeuze::Alles, {{"Daan", 2, 0.6, QDate(2025, 3, 12)},
                                            {"sanne ", 3, 2.5 / 3, QDate(2025, 3, 11)},
                                            {"Mila", 2, 0.85, QDate(2025, 3, 14)},
                                            {"Jan \"de Kat\", <b>", 1, 0.9, QDate(2025, 2, 28)}});
    vergelijkKinderen(PeriodeKeuze::DezeMaand, {{"Daan", 2, 0.6, QDate(2025, 3, 12)},
                                                {"sanne ", 2, 0.75, QDate(2025, 3, 11)},
                                                {"Mila", 2, 0.85, QDate(2025, 3, 14)}});
    vergelijkKinderen(PeriodeKeuze::DezeWeek, {{"Daan", 2, 0.6, QDate(2025, 3, 12)},
                                               {"sanne ", 1, 0.7, QDate(2025, 3, 11)},
                                               {"Mila", 2, 0.85, QDate(2025, 3, 14)}});
}

TEST(OverzichtCijfers, VaakFoutInDeKlasMetDeJuisteSplitsing) {
    // A split from exercise 1 wins over a count from exercise 2; a word only
    // exercise 2 missed shows its count; ties of typed answers go to the first.
    const std::pair<PeriodeKeuze, std::vector<Woord>> gevallen[] = {
        {PeriodeKeuze::Alles,
         {{"zonnebril", 4, 3, "zon-ne-bril", "zon-nebril"},
          {"boom", 3, 2, "boom", ""},
          {"kat", 3, 2, "kat", "k-at"},
          {"olifant", 3, 2, "o-li-fant", "4"},
          {"appel", 2, 2, "ap-pel", "1"},
          {"eend", 2, 2, "1 klankgroep", "2"}}},
        {PeriodeKeuze::DezeWeek,
         {{"olifant", 3, 2, "o-li-fant", "4"},
          {"zonnebril", 3, 2, "zon-ne-bril", "zon-nebril"},
          {"appel", 2, 2, "ap-pel", "1"},
          {"boom", 2, 2, "boom", ""},
          {"eend", 2, 2, "1 klankgroep", "2"},
          {"kat", 2, 1, "kat", "k-at"}}}};
    for (const auto& [keuze, verwacht] : gevallen) {
        SCOPED_TRACE(static_cast<int>(keuze));
        vergelijkWoorden(VaakFout(klas().Resultaten, PeriodeVoor(keuze, Vandaag)), verwacht);
    }
}

TEST(OverzichtCijfers, VaakFoutVanEenKind) {
    const Periode alles = PeriodeVoor(PeriodeKeuze::Alles, Vandaag);
    vergelijkWoorden(VaakFout(klas().Resultaten, alles, KindSleutel("Daan")),
                     {{"kat", 2, 1, "kat", "k-at"},
                      {"olifant", 2, 1, "o-li-fant", "o-li-f-ant"},
                      {"zonnebril", 2, 1, "zon-ne-bril", "zon-nebril"},
                      {"appel", 1, 1, "ap-pel", "ap-p-el"},
                      {"boom", 1, 1, "boom", ""}});
    // "Sanne" and "sanne " are one child. She missed appel only in exercise 2;
    // its split comes from Daan's page of exercise 1.
    vergelijkWoorden(VaakFout(klas().Resultaten, alles, KindSleutel("SANNE")),
                     {{"boom", 2, 1, "boom", "2"},
                      {"appel", 1, 1, "ap-pel", "1"},
                      {"eend", 1, 1, "1 klankgroep", "3"},
                      {"zonnebril", 1, 1, "zon-ne-bril", "zon-ne-bri-l"}});
    EXPECT_TRUE(VaakFout(klas().Resultaten, alles, KindSleutel("niemand")).isEmpty());
}

TEST(OverzichtCijfers, VerloopPerDagEnOefening) {
    const auto punten = [](const QList<DagCijfer>& lijn) {
        std::vector<std::tuple<QDate, double, int>> uit;
        for (const DagCijfer& d : lijn) {
            uit.emplace_back(d.Dag, std::round(d.Aandeel * 1000) / 1000, d.Paginas);
        }
        return uit;
    };
    using Lijn = std::vector<std::tuple<QDate, double, int>>;
    const Periode alles = PeriodeVoor(PeriodeKeuze::Alles, Vandaag);
    const Verloop sanne = VerloopVan(klas().Resultaten, alles, KindSleutel("Sanne"));
    EXPECT_EQ(punten(sanne.Oefening1),
              (Lijn{{QDate(2025, 2, 20), 1.0, 1}, {QDate(2025, 3, 3), 0.8, 1}}));
    EXPECT_EQ(punten(sanne.Oefening2), (Lijn{{QDate(2025, 3, 11), 0.7, 1}}));
    const Verloop daan = VerloopVan(klas().Resultaten, alles, KindSleutel("Daan"));
    EXPECT_EQ(punten(daan.Oefening1), (Lijn{{QDate(2025, 3, 12), 0.6, 2}}));
    EXPECT_TRUE(daan.Oefening2.empty());
    // 23:30 at five hours behind UTC is the 13th for the child, the 14th in UTC.
    const Verloop mila = VerloopVan(klas().Resultaten, PeriodeVoor(PeriodeKeuze::DezeWeek, Vandaag),
                                    KindSleutel("Mila"));
    EXPECT_EQ(punten(mila.Oefening2),
              (Lijn{{QDate(2025, 3, 13), 0.8, 1}, {QDate(2025, 3, 14), 0.9, 1}}));
}
