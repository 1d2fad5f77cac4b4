/*
 * Checks the figures the overview is built from: the dates a period choice covers, one row per
 * child, the rounded percentage, the words most often wrong per exercise, the kinds of mistakes
 * and the day-by-day course. Most tests share the fixture Klas from klas(), while the percentage
 * test builds its own log in memory. Each figure is asked of a Klas made by MaakKlas together with
 * a Periode. VaakFout, FoutSoorten and VerloopVan can be narrowed to one child by a KindSleutel.
 */
#include "Overzicht.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

// The figures of the overview from a small class log (fixtures/klas.csv),
// worked out by hand. "Today" is Friday 14 March 2025.
namespace {

// Given to PeriodeVoor in place of the clock, so this week is 10 to 14 March and this month 1 to
// 14 March on whatever day the tests run.
const QDate Vandaag(2025, 3, 14);

// The function-local static is built on the first call only, so the fixture file is read once and
// every test sees the same const Klas.
const Klas& klas() {
    static const Klas k = MaakKlas(LeesLogboekBestand(KLOPSEL_FIXTURES "/klas.csv").Log);
    return k;
}

// Expected row of Kinderen. Aandeel is the mean share as a fraction and Procent the whole
// percentage shown. Laatste is the last day practised, which stays set even when the period holds
// no pages.
struct Kind {
    const char* Naam;
    int Paginas;
    double Aandeel;
    int Procent;
    QDate Laatste;
};

// Rows are compared by position, so the expected list also fixes the order. The size is asserted
// first, so a short result is never indexed past its end.
void vergelijkKinderen(PeriodeKeuze keuze, const std::vector<Kind>& verwacht) {
    const QList<KindCijfers> kinderen = Kinderen(klas(), PeriodeVoor(keuze, Vandaag));
    ASSERT_EQ(kinderen.size(), verwacht.size());
    for (size_t i = 0; i < verwacht.size(); ++i) {
        SCOPED_TRACE(verwacht[i].Naam);
        EXPECT_EQ(kinderen[i].Naam, QString(verwacht[i].Naam));
        EXPECT_EQ(kinderen[i].Paginas, verwacht[i].Paginas);
        // Means such as 2.5 / 3 are not exact in floating point, so the share is compared within
        // 1e-9.
        EXPECT_NEAR(kinderen[i].Aandeel, verwacht[i].Aandeel, 1e-9);
        EXPECT_EQ(kinderen[i].Procent, verwacht[i].Procent);
        EXPECT_EQ(kinderen[i].LaatsteDag, verwacht[i].Laatste);
    }
}

// Expected row of VaakFout. KeerFout counts the wrong answers, Kinderen the different children who
// gave them, Juist the right answer, and Getypt the answer typed most often, which is empty when
// that was a blank.
struct Woord {
    const char* Woord;
    int Oefening;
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
        EXPECT_EQ(woorden[i].Oefening, verwacht[i].Oefening);
        EXPECT_EQ(woorden[i].KeerFout, verwacht[i].KeerFout);
        EXPECT_EQ(woorden[i].Kinderen, verwacht[i].Kinderen);
        EXPECT_EQ(woorden[i].Juist, QString(verwacht[i].Juist));
        EXPECT_EQ(woorden[i].VaakstGetypt, QString(verwacht[i].Getypt));
    }
}

} // namespace

// The fixture holds one damaged line: it is counted in Overgeslagen and skipped, and the other
// eight records are still read.
TEST(OverzichtCijfers, DeBeschadigdeRegelWordtGeteldDeRestGelezen) {
    EXPECT_EQ(klas().Log.Overgeslagen, 1);
    EXPECT_EQ(klas().Log.Records.size(), 8u);
}

// Van is the Monday or the first of the month and Tot is today. Bevat takes in both ends but not
// the day before Van or the day after today. The 2 January case reaches back into December 2024.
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
// as last typed; a page counts on the day its own clock showed. Children who
// practised before but not in the period follow with no pages, the longest
// absent first, with the day they last practised.
TEST(OverzichtCijfers, KinderenPerPeriodeZwaksteEerstDanWieNietOefende) {
    // Sanne's share is the mean of her pages' shares (1, 0.8, 0.7), not her
    // points over the most possible (43 of 50).
    vergelijkKinderen(PeriodeKeuze::Alles,
                      {{"Daan", 2, 0.6, 60, QDate(2025, 3, 12)},
                       {"sanne ", 3, 2.5 / 3, 83, QDate(2025, 3, 11)},
                       {"Mila", 2, 0.85, 85, QDate(2025, 3, 14)},
                       {"Jan \"de Kat\", <b>", 1, 0.9, 90, QDate(2025, 2, 28)}});
    // This month drops Sanne's page of 20 February, leaving 0.8 and 0.7, a mean of 0.75. Jan's
    // only page is of 28 February, so he has 0 pages, keeps that day and comes last.
    vergelijkKinderen(PeriodeKeuze::DezeMaand,
                      {{"Daan", 2, 0.6, 60, QDate(2025, 3, 12)},
                       {"sanne ", 2, 0.75, 75, QDate(2025, 3, 11)},
                       {"Mila", 2, 0.85, 85, QDate(2025, 3, 14)},
                       {"Jan \"de Kat\", <b>", 0, 0, 0, QDate(2025, 2, 28)}});
    // This week keeps only Sanne's 0.7 of 11 March. Daan and Mila practised only this week, so
    // their figures match in all three periods.
    vergelijkKinderen(PeriodeKeuze::DezeWeek,
                      {{"Daan", 2, 0.6, 60, QDate(2025, 3, 12)},
                       {"sanne ", 1, 0.7, 70, QDate(2025, 3, 11)},
                       {"Mila", 2, 0.85, 85, QDate(2025, 3, 14)},
                       {"Jan \"de Kat\", <b>", 0, 0, 0, QDate(2025, 2, 28)}});
    // On a Monday before anyone practised, everyone is listed, the longest absent first.
    const QList<KindCijfers> maandag =
        Kinderen(klas(), PeriodeVoor(PeriodeKeuze::DezeWeek, QDate(2025, 3, 17)));
    // 17 March starts a week with no pages yet, so the order is by last day practised, oldest
    // first: Jan on 28 February, Sanne on the 11th, Daan on the 12th, Mila on the 14th.
    QStringList namen;
    for (const KindCijfers& k : maandag) {
        EXPECT_EQ(k.Paginas, 0);
        namen << k.Naam;
    }
    EXPECT_EQ(namen, (QStringList{"Jan \"de Kat\", <b>", "sanne ", "Daan", "Mila"}));
}

// The percentage is the exact mean rounded half up, so children with the same
// shown percentage always get the same colour.
TEST(OverzichtCijfers, HetPercentageIsHetExacteGemiddelde) {
    // One child's pages of one exercise, each worth Punten out of Maximum. Shares are averaged per
    // page, so 20, 20 and 18 of 20 give (1 + 1 + 0.9) / 3, about 96.7, shown as 97.
    const struct {
        std::vector<int> Punten;
        int Maximum;
        int Procent;
    } gevallen[] = {
        // As a floating-point mean just under 0.6.
        {{4, 10, 7, 3}, 10, 60},
        {{6}, 10, 60},
        // 22.5 exactly; in floating point 22.4999...
        {{0, 0, 2, 7}, 10, 23},
        {{1, 2, 2}, 10, 17},
        {{0}, 20, 0},
        {{20, 20, 18}, 20, 97},
    };
    for (const auto& g : gevallen) {
        QByteArray tekst = ResultatenKop();
        int pagina = 0;
        for (const int p : g.Punten) {
            QList<FoutWoord> fouten;
            // One wrong word is added per tenth of Maximum missed: 7 of 10 gives 3 wrong words,
            // and 18 of 20 gives 1.
            for (int f = 0; f < (g.Maximum - p) / (g.Maximum / 10); ++f) {
                fouten.append({"kat", "k-at", "kat"});
            }
            tekst += ResultaatRegel(MaakResultaat("Sanne", 1, ++pagina, p, g.Maximum, fouten,
                                                  QDateTime(Vandaag, QTime(9, 0))));
        }
        const Klas k = MaakKlas(LeesLogboekTekst(tekst));
        const QList<KindCijfers> kinderen = Kinderen(k, Periode{});
        ASSERT_EQ(kinderen.size(), 1);
        EXPECT_EQ(kinderen[0].Procent, g.Procent) << g.Punten.size() << " pages";
    }
}

// Splitting and counting are different skills: a word missed in both
// exercises gets a row for each, with its own right answer and typed answer.
TEST(OverzichtCijfers, VaakFoutInDeKlasPerOefening) {
    // Rows run by times wrong, most first, then by word, then by exercise. In exercise 2 the right
    // answer is the count in words, such as "2 klankgroepen", and Kinderen counts children, so kat
    // is wrong 3 times by 2 of them.
    const std::pair<PeriodeKeuze, std::vector<Woord>> gevallen[] = {
        {PeriodeKeuze::Alles,
         {{"kat", 1, 3, 2, "kat", "k-at"},
          {"zonnebril", 1, 3, 2, "zon-ne-bril", "zon-nebril"},
          {"boom", 1, 2, 2, "boom", ""},
          {"eend", 2, 2, 2, "1 klankgroep", "2"},
          {"olifant", 1, 2, 1, "o-li-fant", "o-li-f-ant"},
          {"appel", 1, 1, 1, "ap-pel", "ap-p-el"},
          {"appel", 2, 1, 1, "2 klankgroepen", "1"},
          {"boom", 2, 1, 1, "1 klankgroep", "2"},
          {"olifant", 2, 1, 1, "3 klankgroepen", "4"},
          {"zonnebril", 2, 1, 1, "3 klankgroepen", "2"}}},
        {PeriodeKeuze::DezeWeek,
         {{"eend", 2, 2, 2, "1 klankgroep", "2"},
          {"kat", 1, 2, 1, "kat", "k-at"},
          {"olifant", 1, 2, 1, "o-li-fant", "o-li-f-ant"},
          {"zonnebril", 1, 2, 1, "zon-ne-bril", "zon-nebril"},
          {"appel", 1, 1, 1, "ap-pel", "ap-p-el"},
          {"appel", 2, 1, 1, "2 klankgroepen", "1"},
          {"boom", 1, 1, 1, "boom", ""},
          {"boom", 2, 1, 1, "1 klankgroep", "2"},
          {"olifant", 2, 1, 1, "3 klankgroepen", "4"},
          {"zonnebril", 2, 1, 1, "3 klankgroepen", "2"}}}};
    for (const auto& [keuze, verwacht] : gevallen) {
        SCOPED_TRACE(static_cast<int>(keuze));
        vergelijkWoorden(VaakFout(klas(), PeriodeVoor(keuze, Vandaag)), verwacht);
    }
}

// Narrowed to one child, Kinderen is 1 in every row. A key no child has gives no rows.
TEST(OverzichtCijfers, VaakFoutVanEenKind) {
    const Periode alles = PeriodeVoor(PeriodeKeuze::Alles, Vandaag);
    vergelijkWoorden(VaakFout(klas(), alles, KindSleutel("Daan")),
                     {{"kat", 1, 2, 1, "kat", "k-at"},
                      {"olifant", 1, 2, 1, "o-li-fant", "o-li-f-ant"},
                      {"zonnebril", 1, 2, 1, "zon-ne-bril", "zon-nebril"},
                      {"appel", 1, 1, 1, "ap-pel", "ap-p-el"},
                      {"boom", 1, 1, 1, "boom", ""}});
    // "Sanne" and "sanne " are one child.
    vergelijkWoorden(VaakFout(klas(), alles, KindSleutel("SANNE")),
                     {{"appel", 2, 1, 1, "2 klankgroepen", "1"},
                      {"boom", 1, 1, 1, "boom", "bo-om"},
                      {"boom", 2, 1, 1, "1 klankgroep", "2"},
                      {"eend", 2, 1, 1, "1 klankgroep", "3"},
                      {"zonnebril", 1, 1, 1, "zon-ne-bril", "zon-ne-bri-l"}});
    EXPECT_TRUE(VaakFout(klas(), alles, KindSleutel("niemand")).isEmpty());
}

// Per child and for the class: how often each kind of mistake, with the latest example.
TEST(OverzichtCijfers, SoortenFoutenMetEenVoorbeeld) {
    const Periode alles = PeriodeVoor(PeriodeKeuze::Alles, Vandaag);
    // Turns each SoortCijfers into a tuple so a whole list is compared in one EXPECT_EQ. Passing
    // std::nullopt asks for the class as a whole.
    const auto soorten = [&](const std::optional<QString>& kind) {
        std::vector<std::tuple<FoutSoort, int, QString>> uit;
        for (const SoortCijfers& s : FoutSoorten(klas(), alles, kind)) {
            uit.emplace_back(s.Soort, s.Keer, s.Voorbeeld);
        }
        return uit;
    };
    using Lijst = std::vector<std::tuple<FoutSoort, int, QString>>;
    // Kinds run by count, most first. The example is written as word: typed (juist: right), with
    // "(leeg)" for a blank answer.
    EXPECT_EQ(
        soorten(KindSleutel("Daan")),
        (Lijst{{FoutSoort::TeVeelKlankgroepen, 4, "kat: k-at (juist: kat)"},
               {FoutSoort::TeWeinigKlankgroepen, 2, "zonnebril: zon-nebril (juist: zon-ne-bril)"},
               {FoutSoort::Leeg, 1, "boom: (leeg) (juist: boom)"},
               {FoutSoort::GrensVerschoven, 1, "olifant: o-lif-ant (juist: o-li-fant)"}}));
    // In exercise 2 the example shows the bare numbers, where VaakFout writes the right answer in
    // words.
    EXPECT_EQ(soorten(KindSleutel("Mila")),
              (Lijst{{FoutSoort::TeldeTeVeel, 2, "eend: 2 (juist: 1)"},
                     {FoutSoort::TeldeTeWeinig, 1, "zonnebril: 2 (juist: 3)"}}));
    // 17 is the sum of KeerFout over the class rows of VaakFout for Alles: 3 + 3 + 2 + 2 + 2 and
    // five times 1.
    int totaal = 0;
    for (const auto& [soort, keer, voorbeeld] : soorten(std::nullopt)) {
        totaal += keer;
    }
    EXPECT_EQ(totaal, 17); // every wrong answer in the log has a kind
}

TEST(OverzichtCijfers, VerloopPerDagEnOefening) {
    // Shares are rounded to three decimals so means such as 0.6 compare exactly. Each point is one
    // day of one exercise, with its mean share and page count.
    const auto punten = [](const QList<DagCijfer>& lijn) {
        std::vector<std::tuple<QDate, double, int>> uit;
        for (const DagCijfer& d : lijn) {
            uit.emplace_back(d.Dag, std::round(d.Aandeel * 1000) / 1000, d.Paginas);
        }
        return uit;
    };
    using Lijn = std::vector<std::tuple<QDate, double, int>>;
    const Periode alles = PeriodeVoor(PeriodeKeuze::Alles, Vandaag);
    // Sanne's three pages, 1.0 and 0.8 in exercise 1 and 0.7 in exercise 2, are the shares behind
    // her 83%.
    const Verloop sanne = VerloopVan(klas(), alles, KindSleutel("Sanne"));
    EXPECT_EQ(punten(sanne.Oefening1),
              (Lijn{{QDate(2025, 2, 20), 1.0, 1}, {QDate(2025, 3, 3), 0.8, 1}}));
    EXPECT_EQ(punten(sanne.Oefening2), (Lijn{{QDate(2025, 3, 11), 0.7, 1}}));
    const Verloop daan = VerloopVan(klas(), alles, KindSleutel("Daan"));
    // Daan's two pages of 12 March make one point with Paginas 2 and a mean of 0.6. With no pages
    // of exercise 2, his second line is empty.
    EXPECT_EQ(punten(daan.Oefening1), (Lijn{{QDate(2025, 3, 12), 0.6, 2}}));
    EXPECT_TRUE(daan.Oefening2.empty());
    // 23:30 at five hours behind UTC is the 13th for the child, the 14th in UTC.
    const Verloop mila =
        VerloopVan(klas(), PeriodeVoor(PeriodeKeuze::DezeWeek, Vandaag), KindSleutel("Mila"));
    EXPECT_EQ(punten(mila.Oefening2),
              (Lijn{{QDate(2025, 3, 13), 0.8, 1}, {QDate(2025, 3, 14), 0.9, 1}}));
}
