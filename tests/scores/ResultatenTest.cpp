/*
 * Tests the results log, a CSV file with a header line and one record per marked page: time, name,
 * exercise, page, points, maximum and the wrong words. ResultaatRegel writes one record and
 * ResultatenKop writes the header. LeesResultatenTekst reads a whole log back into Resultaten and
 * counts the lines it had to skip. VoegResultaatToe appends a record to a file on disk and writes
 * the header first when the file is missing or empty. The helpers build pages whose points follow
 * from their wrong words, so every record they make passes the reader's checks that points and
 * wrong words agree.
 */
#include "Resultaten.h"
#include "Bestanden.h"
#include "ResultatenLezen.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Builds a time on the given day with the seconds fixed at 7 and an offset from UTC given in
// seconds; the default of 3600 is one hour ahead and is written as +01:00.
QDateTime om(int dag, int uur, int minuut, int verschil = 3600) {
    return QDateTime(QDate(2025, 3, dag), QTime(uur, minuut, 7), Qt::OffsetFromUTC, verschil);
}

// A page of exercise 1 with its wrong words; the points follow from them.
Resultaat pagina1(const QString& naam, int pagina, const QList<FoutWoord>& fouten) {
    // An exercise 1 page is worth 20 points, and each wrong word costs 2 of them: two wrong words
    // give 16 of 20.
    return MaakResultaat(naam, 1, pagina, 20 - 2 * fouten.size(), 20, fouten, om(14, 10, 23));
}
Resultaat pagina2(const QString& naam, int pagina, const QList<FoutWoord>& fouten) {
    // An exercise 2 page is worth 10 points, and each wrong word costs 1; the offset of -5400
    // seconds is written as -01:30.
    return MaakResultaat(naam, 2, pagina, 10 - fouten.size(), 10, fouten, om(15, 9, 5, -5400));
}

// Builds a log the way a file holds it: the header, then the given lines, each of which must bring
// its own line end.
QByteArray logVan(const QList<QByteArray>& regels) {
    QByteArray tekst = ResultatenKop();
    for (const QByteArray& r : regels) {
        tekst += r;
    }
    return tekst;
}

} // namespace

// gtest prints a Resultaat in its failure messages through this overload; showing the written
// record makes the field that differs easy to find.
void PrintTo(const Resultaat& r, std::ostream* os) {
    *os << ResultaatRegel(r).toStdString();
}

TEST(ResultatenRegel, KopEnRegelZoalsEenRekenbladZeLeest) {
    const Resultaat r = pagina1(
        "Sanne", 3, {{"zonnebril", "zon-ne-bri-l", "zon-ne-bril"}, {"boom", "bo-om", "boom"}});
    // The header has a fixed three-byte prefix before the column names, and every line of the log
    // ends in CR LF.
    EXPECT_EQ(ResultatenKop(),
              "\xEF\xBB\xBFTijdstip,Naam,Oefening,Pagina,Punten,Maximum,Fouten\r\n");
    // The time is written in ISO form with its offset, the name and the list of wrong words are
    // quoted, and the numbers are bare; each wrong word is written as word=typed (expected), and
    // the words are joined by "; ".
    EXPECT_EQ(ResultaatRegel(r), "2025-03-14T10:23:07+01:00,\"Sanne\",1,3,16,20,"
                                 "\"zonnebril=zon-ne-bri-l (zon-ne-bril); boom=bo-om (boom)\"\r\n");
    // The offset is written out at UTC too.
    const QDateTime utc(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // A page without wrong words still gets a quoted empty last field, so every record has seven
    // fields.
    EXPECT_EQ(ResultaatRegel(MaakResultaat("Ali", 2, 1, 10, 10, {}, utc)),
              "2025-01-02T03:04:05+00:00,\"Ali\",2,1,10,10,\"\"\r\n");
    // CSV doubles a quote; the list escapes its own separators with a backslash.
    const Resultaat lastig = pagina2("Jan \"de Kat\", 7b", 12, {{"vis", "1;=(2)\\", "1"}});
    // Inside the list, a backslash goes before each of ; = ( ) and before a backslash itself;
    // after that, CSV doubles each quote. The points are 9 because 10 - 1 = 9.
    EXPECT_EQ(ResultaatRegel(lastig),
              "2025-03-15T09:05:07-01:30,\"Jan \"\"de Kat\"\", 7b\",2,12,9,10,"
              "\"vis=1\\;\\=\\(2\\)\\\\ (1)\"\r\n");
}

// Whatever a child types comes back exactly as typed, through the CSV rules
// and through the list's own escapes.
TEST(ResultatenRegel, ElkePaginaKomtOngeschondenTerug) {
    // The names and typed answers cover non-ASCII letters, quotes, commas, CR LF and lone CR or
    // LF, markup, spaces at either end, empty text and every separator of the list. The last page
    // has ten wrong words and scores 0 of 10.
    const QList<Resultaat> paginas = {
        pagina1("Sanne", 1, {}),
        pagina1("Zoë Ünal", 2, {{"zonnebril", "zon-ne-bri-l", "zon-ne-bril"}}),
        pagina1("Jan \"de Kat\"", 3, {{"boom", "", "boom"}, {"appel", "ap-pel ", "ap-pel"}}),
        pagina1("komma, en nog een", 4, {{"fiets", " fiets", "fiets"}, {"kat", "k--at", "kat"}}),
        pagina1("regel\r\nbreuk\nen nog\rmeer", 5, {{"raam", "r\"a,a\nm", "raam"}}),
        pagina1("<b>vet</b> &amp;", 6, {{"<i>", "<b>", "a=b (c); d"}}),
        pagina1("  spaties  ", 7, {{"a\\b", "\\", ";;"}, {"(", ")", "="}}),
        pagina1("", 8, {}),
        pagina2("vriendje", 9, {{"olifant", "", "3"}, {"bal", " 1", "1"}, {"eend", "01", "1"}}),
        pagina2("Ali", 30,
                {{"a", "1", "2"},
                 {"b", "1", "2"},
                 {"c", "1", "2"},
                 {"d", "1", "2"},
                 {"e", "1", "2"},
                 {"f", "1", "2"},
                 {"g", "1", "2"},
                 {"h", "1", "2"},
                 {"i", "1", "2"},
                 {"j", "vijf", "2"}}),
    };
    QList<QByteArray> regels;
    for (const Resultaat& r : paginas) {
        regels << ResultaatRegel(r);
    }
    // The log is read back with its header; Overgeslagen 0 means that no line was rejected.
    const ResultatenLezing lezing = LeesResultatenTekst(logVan(regels));
    EXPECT_EQ(lezing.Overgeslagen, 0);
    // Comparing whole Resultaat values checks every field, the time included.
    EXPECT_EQ(lezing.Resultaten, paginas);
}

TEST(ResultatenRegel, SplitsingLaatAlleenDeLegeVakjesAchteraanWeg) {
    // SplitsingTekst joins the four boxes with '-' and drops empty boxes only at the end. Empty
    // boxes before a filled one remain as '--' runs, and a box that holds a single space counts as
    // filled.
    const struct {
        QStringList Vakjes;
        QString Tekst;
    } gevallen[] = {
        {{"zon", "ne", "bril", ""}, "zon-ne-bril"},
        {{"zon", "ne", "bri", "l"}, "zon-ne-bri-l"},
        {{"zon", "", "bril", ""}, "zon--bril"},
        {{"", "", "", "boom"}, "---boom"},
        {{"", "", "", ""}, ""},
        {{"boom", " ", "", ""}, "boom- "},
    };
    for (const auto& g : gevallen) {
        // When a case fails, its boxes are shown joined with '|'.
        EXPECT_EQ(SplitsingTekst(g.Vakjes), g.Tekst) << g.Vakjes.join('|').toStdString();
    }
}

// The damaged lists include: a word without its parts, a parenthesis missing or left open, a
// missing space before the parenthesis, text after the list, a separator at the end, a separator
// without its space, a second bare '=', an extra ')', a backslash at the very end, and an empty
// word with two parentheses.
TEST(ResultatenRegel, BeschadigdeFoutenlijstWordtNietGelezen) {
    for (const QString tekst :
         {"boom", "boom=2", "boom=2 (1", "boom=2(1)", "boom=2 (1) x", "boom=2 (1);", "boom=2 (1); ",
          "boom=2 (1);bal=1 (2)", "a=b=c (d)", "a=b (c)) ", "a=b (c\\", "=b (c) (d)"}) {
        EXPECT_FALSE(LeesFoutenTekst(tekst)) << tekst.toStdString();
    }
    // Empty text is an empty list, which is not a failure; it matches the "" field written for a
    // page without wrong words.
    EXPECT_EQ(LeesFoutenTekst(""), QList<FoutWoord>{});
}

// The reader accepts the forms a spreadsheet may rewrite a time into: a fraction of a second, an
// offset without a colon, Z for UTC, another offset for the same instant, and a time to the minute
// with no offset.
TEST(ResultatenLezen, TijdstipInDeVormenVanEenRekenblad) {
    const struct {
        const char* Tekst;
        QDateTime Tijdstip;
    } gevallen[] = {
        {"2025-03-14T10:23:07+01:00", om(14, 10, 23)},
        {"2025-03-14T10:23:07.250+01:00", om(14, 10, 23)},
        {"2025-03-14T10:23:07+0100", om(14, 10, 23)},
        {"2025-03-14T09:23:07Z", om(14, 10, 23)},
        {"2025-03-14T04:53:07-04:30", om(14, 10, 23)},
        {"2025-03-14 10:23", QDateTime(QDate(2025, 3, 14), QTime(10, 23))},
    };
    for (const auto& g : gevallen) {
        // Each time is placed in a whole record without a header, so it is read the same way a
        // line of the log is read.
        const QByteArray regel = QByteArray(g.Tekst) + ",\"Ali\",2,1,10,10,\"\"\r\n";
        const ResultatenLezing lezing = LeesResultatenTekst(regel);
        ASSERT_EQ(lezing.Resultaten.size(), 1) << g.Tekst;
        // The expected value has no fraction of a second, so the .250 case passes only if the
        // reader drops the fraction; QDateTime equality compares instants, so 09:23:07Z matches
        // 10:23:07+01:00.
        EXPECT_EQ(lezing.Resultaten[0].Tijdstip, g.Tijdstip) << g.Tekst;
        // The date is compared as well, and date() gives the day in the value's own offset.
        EXPECT_EQ(lezing.Resultaten[0].Tijdstip.date(), g.Tijdstip.date()) << g.Tekst;
    }
}

// A damaged line costs that line only: the records on both sides are read and
// the line is counted.
TEST(ResultatenLezen, EenBeschadigdeRegelWordtOvergeslagenEnGeteld) {
    const Resultaat voor = pagina1("Sanne", 1, {});
    const Resultaat na = pagina2("Ali", 2, {{"boom", "2", "1"}});
    // The cases without a comment: negative points, fractional points and an empty points field;
    // two wrong words where 18 points allow only one; an unclosed parenthesis in the list; hour
    // 24; an offset of 15 hours; a date with the day first; and bytes that form no record.
    const char* beschadigd[] = {
        "2025-03-14T10:23:07+01:00,\"Sanne,1,2,20,20,\"\"\r\n", // quote never closed
        "2025-03-14T10:23:07+01:00,Sa\"nne,1,2,20,20,\r\n",     // quote inside a bare field
        "2025-03-14T10:23:07+01:00,\"Sanne\"x,1,2,20,20,\r\n",  // text after a closing quote
        "2025-03-14T10:23:07+01:00,Sanne,1,2,2O,20,\r\n",       // letter O in a number
        "2025-03-14T10:23:07+01:00,Sanne,1,2,-2,20,\r\n",
        "2025-03-14T10:23:07+01:00,Sanne,1,2,19.5,20,\r\n",
        "2025-03-14T10:23:07+01:00,Sanne,1,2,,20,\r\n",
        "2025-03-14T10:23:07+01:00,Sanne,3,2,20,20,\r\n",          // no exercise 3
        "2025-03-14T10:23:07+01:00,Sanne,1,0,20,20,\r\n",          // pages count from 1
        "2025-03-14T10:23:07+01:00,Sanne,1,2,22,20,\r\n",          // more than the page gives
        "2025-03-14T10:23:07+01:00,Sanne,1,2,18,20,\r\n",          // 2 points lost, no wrong word
        "2025-03-14T10:23:07+01:00,Sanne,1,2,0,0,\"a=b (c)\"\r\n", // a page worth nothing
        "2025-03-14T10:23:07+01:00,Sanne,1,2,18,20,\"a=b (c); d=e (f)\"\r\n",
        "2025-03-14T10:23:07+01:00,Sanne,1,2,18,20,\"a=b (c\"\r\n",
        "2025-03-14T10:23:07+01:00,Sanne,1,2,20,20\r\n",  // a field short
        "2025-02-30T10:23:07+01:00,Sanne,1,2,20,20,\r\n", // no such day
        "2025-03-14T24:23:07+01:00,Sanne,1,2,20,20,\r\n",
        "2025-03-14T10:23:07+15:00,Sanne,1,2,20,20,\r\n",
        "14-03-2025 10:23,Sanne,1,2,20,20,\r\n",
        "\x80\xFF\x01 random bytes\r\n",
    };
    for (const char* regel : beschadigd) {
        // The damaged line sits between two good records, so the reader must find the next record
        // after it.
        const QByteArray tekst =
            logVan({ResultaatRegel(voor), QByteArray(regel), ResultaatRegel(na)});
        const ResultatenLezing lezing = LeesResultatenTekst(tekst);
        EXPECT_EQ(lezing.Overgeslagen, 1) << regel;
        // Both good records come back unchanged and in their order.
        EXPECT_EQ(lezing.Resultaten, (QList<Resultaat>{voor, na})) << regel;
    }
}

TEST(ResultatenLezen, KoppenLegeRegelsEnLfTellenNietAlsSchade) {
    const Resultaat a = pagina1("Sanne", 1, {{"boom", "bo-om", "boom"}});
    const Resultaat b = pagina2("Ali", 1, {});
    QByteArray regelA = ResultaatRegel(a);
    // This record ends in LF only.
    regelA.replace("\r\n", "\n");
    // Two writers that both found an empty log each wrote a header.
    const QByteArray tekst = ResultatenKop() + "\r\n" + regelA + "\n  \n" + ResultatenKop() +
                             ResultaatRegel(b).chopped(2);
    const ResultatenLezing lezing = LeesResultatenTekst(tekst);
    EXPECT_EQ(lezing.Overgeslagen, 0);
    EXPECT_EQ(lezing.Resultaten, (QList<Resultaat>{a, b}));
    // Empty text gives no records, even though it has no header.
    EXPECT_EQ(LeesResultatenTekst("").Resultaten.size(), 0);
}

// The folder "nieuw" is never made by the test, so appending to the new file has to create the
// folder itself.
TEST(ResultatenToevoegen, NieuwOfLeegBestandKrijgtEerstDeKop) {
    QTemporaryDir map;
    const Resultaat a = pagina1("Sanne", 1, {{"boom", "bo-om", "boom"}});
    const Resultaat b = pagina2("Ali", 1, {});
    for (const bool bestaatLeeg : {false, true}) {
        const QString pad =
            map.filePath(bestaatLeeg ? "leeg/resultaten.csv" : "nieuw/resultaten.csv");
        if (bestaatLeeg) {
            ASSERT_TRUE(QDir().mkpath(map.filePath("leeg")));
            // The file exists but is empty, and it must still get the header before the first
            // record.
            SchrijfBestand(pad, "");
        }
        ASSERT_TRUE(VoegResultaatToe(pad, a));
        ASSERT_TRUE(VoegResultaatToe(pad, b));
        // The header appears once, followed by the records in the order they were appended.
        EXPECT_EQ(LeesBestand(pad), ResultatenKop() + ResultaatRegel(a) + ResultaatRegel(b));
    }
    // ResultatenPad places resultaten.csv in the same folder as the score file.
    EXPECT_EQ(ResultatenPad(map.filePath("Data/scores1.dat")), map.filePath("Data/resultaten.csv"));
    // A missing log is read as a failure, not as an empty log.
    EXPECT_FALSE(LeesResultatenBestand(map.filePath("nergens/resultaten.csv")));
}

// A writer killed inside a record leaves part of a line. Whatever its length,
// the next record lands whole on a line of its own and the cut one is either
// whole or skipped, never read back changed.
TEST(ResultatenToevoegen, NaEenAfgebrokenRegelBlijftElkRecordHeel) {
    QTemporaryDir map;
    const QString pad = map.filePath("resultaten.csv");
    const Resultaat eerste = pagina1("Sanne", 1, {});
    const Resultaat afgebroken = pagina1(
        "Jan \"de Kat\"", 2, {{"zonnebril", "zon-ne-bri-l", "zon-ne-bril"}, {"kat", "", "kat"}});
    const Resultaat volgende = pagina2("Ali", 1, {{"boom", "2", "1"}});
    const QByteArray regel = ResultaatRegel(afgebroken);
    // Every cut is tried, from an empty cut to the whole line with its CR LF.
    for (qsizetype lengte = 0; lengte <= regel.size(); ++lengte) {
        SchrijfBestand(pad, logVan({ResultaatRegel(eerste), regel.first(lengte)}));
        // The next record must start on a new line even when the file ends in the middle of a
        // line.
        ASSERT_TRUE(VoegResultaatToe(pad, volgende));
        const auto lezing = LeesResultatenBestand(pad);
        ASSERT_TRUE(lezing);
        // Only its CR LF or LF missing, or nothing: the record is whole.
        const bool heel = lengte >= regel.size() - 2;
        const auto verwacht = heel ? QList<Resultaat>{eerste, afgebroken, volgende}
                                   : QList<Resultaat>{eerste, volgende};
        EXPECT_EQ(lezing->Resultaten, verwacht) << "cut after " << lengte;
        // A cut of length 0 wrote nothing, so nothing is skipped; any other cut that loses fields
        // is one skipped line.
        EXPECT_EQ(lezing->Overgeslagen, heel || lengte == 0 ? 0 : 1) << "cut after " << lengte;
    }
}

TEST(ResultatenToevoegen, EenLogDatNietKanWordenGeschrevenGeeftOnwaar) {
    QTemporaryDir map;
    // A file stands where the log's folder should be.
    SchrijfBestand(map.filePath("geenmap"), "x");
    EXPECT_FALSE(VoegResultaatToe(map.filePath("geenmap/resultaten.csv"), pagina1("Sanne", 1, {})));
    // The file standing in the folder's place keeps its content.
    EXPECT_EQ(LeesBestand(map.filePath("geenmap")), "x");
}
