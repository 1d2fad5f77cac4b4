/*
 * Tests the word-list reader and the word draw. SnijRegel cuts a line on '|'. LeesWoordRegel
 * fetches one line from a file and names what went wrong. LeesWoordLijst and LeesWoordLijstTekst
 * read a whole list under a RegelEis and report the first bad line, which WoordRegelFout words for
 * the teacher. TrekWoord picks a 1-based line for a page through the Willekeur source.
 * KiesWoordLijst chooses between the class list, the own list and the delivered list from the
 * WoordLijstMappen fixture, and collects why a list was passed over. Files are written into
 * temporary folders.
 */
#include "WoordLijst.h"

#include "Bestanden.h"
#include "DataPad.h"
#include "Willekeur.h"
#include "WoordLijstMappen.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <sys/stat.h>

namespace {
// Every call writes the same file name, so a later call replaces the earlier content at the same
// path.
QString schrijf(const QTemporaryDir& map, const QByteArray& inhoud) {
    return SchrijfBestand(map.filePath("klopsel.txt"), inhoud);
}

// Builds `regels` lines of six fields with Windows line ends, for example "woord2|1|woord2|||".
QByteArray lijst(int regels) {
    QByteArray inhoud;
    for (int i = 1; i <= regels; ++i) {
        inhoud += "woord" + QByteArray::number(i) + "|1|woord" + QByteArray::number(i) + "|||\r\n";
    }
    return inhoud;
}
} // namespace

// Spaces inside fields are kept, empty fields stay, fields past the sixth are not dropped, and an
// empty line gives one empty field.
TEST(SnijRegel, SnijdtBijElkStreepjeZonderIetsWegTeKnippen) {
    struct Geval {
        QString Regel;
        QStringList Velden;
    };
    const std::vector<Geval> gevallen = {
        {"boodschappen|3|bood|schap|pen|", {"boodschappen", "3", "bood", "schap", "pen", ""}},
        {"soep|1|soep|||", {"soep", "1", "soep", "", "", ""}},
        {"bal pen| 2 |bal |pen||", {"bal pen", " 2 ", "bal ", "pen", "", ""}},
        {"a|1|a||||x|y", {"a", "1", "a", "", "", "", "x", "y"}},
        {"", {""}},
        {"zonder", {"zonder"}},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(SnijRegel(g.Regel), g.Velden) << g.Regel.toStdString();
    }
}

TEST(LeesWoordRegel, LeestRegelNNaDeRegelsErvoorOverTeSlaan) {
    QTemporaryDir map;
    const QString pad = schrijf(map, lijst(956));
    // The first, second, a middle, the next-to-last and the last line of 956.
    for (int n : {1, 2, 500, 955, 956}) {
        const GelezenRegel r = LeesWoordRegel(pad, n);
        ASSERT_EQ(r.Fout, LeesFout::Geen) << n;
        EXPECT_EQ(r.Velden.value(0), "woord" + QString::number(n));
        EXPECT_EQ(r.Velden.size(), 6);
    }
}

TEST(LeesWoordRegel, MeldtEenOntbrekendBestandEnEenTeKorteLijst) {
    QTemporaryDir map;
    EXPECT_EQ(LeesWoordRegel(map.filePath("weg.txt"), 1).Fout, LeesFout::BestandOntbreekt);
    const QString pad = schrijf(map, lijst(10));
    EXPECT_EQ(LeesWoordRegel(pad, 10).Fout, LeesFout::Geen);
    EXPECT_EQ(LeesWoordRegel(pad, 11).Fout, LeesFout::TeWeinigRegels);
    EXPECT_EQ(LeesWoordRegel(pad, 956).Fout, LeesFout::TeWeinigRegels);
    EXPECT_EQ(LeesWoordRegel(schrijf(map, ""), 1).Fout, LeesFout::TeWeinigRegels);
}

// A last line without a line end is still read, and the lone byte E9, not valid UTF-8, is read as
// Windows-1252 and gives é.
TEST(LeesWoordRegel, RegeleindenEnCoderingen) {
    QTemporaryDir map;
    const QString pad = schrijf(map, "een|1|een|||\nlaatste|2|laat|ste||");
    EXPECT_EQ(LeesWoordRegel(pad, 1).Velden, QStringList({"een", "1", "een", "", "", ""}));
    EXPECT_EQ(LeesWoordRegel(pad, 2).Velden, QStringList({"laatste", "2", "laat", "ste", "", ""}));
    const QString oud = schrijf(map, "caf\xE9|2|ca|f\xE9||\r\n");
    EXPECT_EQ(LeesWoordRegel(oud, 1).Velden.value(0), QString::fromUtf8("café"));
}

TEST(LeesWoordRegel, LangeLijstenEnRegelsOverLeesblokkenHeen) {
    // 956 lines of 211 bytes make a file of about 200 kB: lines straddle every
    // block boundary of the reader, and the last lines lie far from the start.
    QTemporaryDir map;
    QByteArray inhoud;
    for (int n = 1; n <= 956; ++n) {
        // Zero-padding to four digits gives every line the same length, so line n starts at a
        // fixed offset.
        const QByteArray nr = QByteArray::number(n).rightJustified(4, '0');
        inhoud += "w" + nr + "|4|" + QByteArray(200, 'a') + "|b|c|" + nr + "\r\n";
    }
    const QString pad = schrijf(map, inhoud);
    // Lines on either side of 311 and 622 as well as both ends.
    for (int n : {1, 310, 311, 312, 621, 622, 955, 956}) {
        const GelezenRegel r = LeesWoordRegel(pad, n);
        ASSERT_EQ(r.Fout, LeesFout::Geen) << n;
        const QString nr = QString::number(n).rightJustified(4, '0');
        EXPECT_EQ(r.Velden, QStringList({"w" + nr, "4", QString(200, 'a'), "b", "c", nr})) << n;
    }
    // One past the last line is too few lines, not a read error.
    EXPECT_EQ(LeesWoordRegel(pad, 957).Fout, LeesFout::TeWeinigRegels);
}

TEST(LeesWoordRegel, EenRegelLangerDanDeGrensWordtNietGelezen) {
    // A sparse file of 2 GB without a line end: line 1 alone used to be read whole.
    QTemporaryDir map;
    const QString pad = map.filePath("klopsel.txt");
    QFile groot(pad);
    ASSERT_TRUE(groot.open(QIODevice::WriteOnly));
    // 2 << 30 is 2 GiB of zero bytes with no line end anywhere.
    ASSERT_TRUE(groot.resize(qint64(2) << 30));
    groot.close();
    EXPECT_EQ(LeesWoordRegel(pad, 1).Fout, LeesFout::TeLangeRegel);
    EXPECT_EQ(LeesWoordRegel(pad, 500).Fout, LeesFout::TeLangeRegel);
    const WoordLijstLezing lezing = LeesWoordLijst(pad, RegelEis::Leerkracht);
    EXPECT_TRUE(lezing.Regels.isEmpty());
    EXPECT_EQ(lezing.FoutRegel, 1);
    EXPECT_TRUE(lezing.Fout.contains("langer dan 1000 tekens")) << lezing.Fout.toStdString();

    // The longest line that may be, and one byte more, after a good first line.
    const QByteArray goed = "een|1|een|||\r\n";
    // The fixed part "lang|1|lang|||" is 14 bytes, so `vol` is exactly MaxRegelBytes long without
    // its line end.
    const QByteArray vol = "lang|1|lang|||" + QByteArray(MaxRegelBytes - 14, ' ');
    schrijf(map, goed + vol + "\r\n");
    EXPECT_EQ(LeesWoordRegel(pad, 2).Fout, LeesFout::Geen);
    schrijf(map, goed + vol + " \r\n");
    EXPECT_EQ(LeesWoordRegel(pad, 1).Fout, LeesFout::Geen);
    EXPECT_EQ(LeesWoordRegel(pad, 2).Fout, LeesFout::TeLangeRegel);
    EXPECT_EQ(LeesWoordLijst(pad, RegelEis::Oefening1).FoutRegel, 2);
}

// The teacher's check accepts either line end, a byte-order mark, blank or space-only lines, empty
// fields past the sixth and Windows-1252; blank lines are not counted as words.
TEST(LeesWoordLijst, LeestElkeLijstDieEenLeerkrachtBewaart) {
    struct Geval {
        const char* Waarom;
        QByteArray Inhoud;
        int Woorden;
    };
    const std::vector<Geval> gevallen = {
        {"Windows line ends", "kat|1|kat|||\r\nbalpen|2|bal|pen||\r\n", 2},
        {"Linux line ends, no end on the last", "kat|1|kat|||\nbalpen|2|bal|pen||", 2},
        {"byte-order mark", "\xEF\xBB\xBFvlieg|1|vlieg|||\r\n", 1},
        {"blank lines passed over", "\r\nkat|1|kat|||\r\n   \r\n\r\nvis|1|vis|||\r\n\r\n", 2},
        {"empty fields after the sixth", "kat|1|kat|||||\r\n", 1},
        {"Windows-1252", "caf\xE9|2|ca|f\xE9||\r\n", 1},
    };
    for (const Geval& g : gevallen) {
        const WoordLijstLezing lezing = LeesWoordLijstTekst(g.Inhoud, RegelEis::Leerkracht);
        EXPECT_TRUE(lezing.Fout.isEmpty()) << g.Waarom << ": " << lezing.Fout.toStdString();
        EXPECT_EQ(lezing.Regels.size(), g.Woorden) << g.Waarom;
    }
    // The byte-order mark is stripped from the first field and not kept as part of the word.
    EXPECT_EQ(LeesWoordLijstTekst("\xEF\xBB\xBFvlieg|1|vlieg|||\r\n", RegelEis::Leerkracht)
                  .Regels.value(0)
                  .value(0),
              "vlieg");
}

TEST(LeesWoordLijst, AlleenDeEerste956RegelsDoenMee) {
    QByteArray inhoud;
    for (int i = 1; i <= 1000; ++i) {
        inhoud += "w" + QByteArray::number(i) + "|1|w" + QByteArray::number(i) + "|||\r\n";
    }
    inhoud += "kapot\r\n";
    const WoordLijstLezing lezing = LeesWoordLijstTekst(inhoud, RegelEis::Leerkracht);
    EXPECT_TRUE(lezing.Fout.isEmpty());
    ASSERT_EQ(lezing.Regels.size(), AantalWoorden);
    // The kept rows end at w956, so AantalWoorden is 956 here.
    EXPECT_EQ(lezing.Regels.last().value(0), "w956");
}

TEST(LeesWoordLijst, DeGeleverdeLijstHoeftAlleenDeVeldenVanDeOefening) {
    // "kort|1" has two fields: enough for exercise 2, which needs only the word and the count.
    const QByteArray kort = "kort|1\r\n";
    EXPECT_TRUE(LeesWoordLijstTekst(kort, RegelEis::Oefening2).Fout.isEmpty());
    EXPECT_EQ(LeesWoordLijstTekst(kort, RegelEis::Oefening1).FoutRegel, 1);
    EXPECT_EQ(LeesWoordLijstTekst(kort, RegelEis::Leerkracht).FoutRegel, 1);
    const WoordLijstLezing leeg = LeesWoordLijstTekst("\r\n\r\n", RegelEis::Oefening2);
    EXPECT_EQ(leeg.FoutRegel, 0);
    EXPECT_EQ(leeg.Fout, "er staan geen woorden in");
}

// Each fault has its own sentence, with the offending part quoted and a way to put it right.
TEST(WoordRegelFout, EenFouteRegelKrijgtEenZinVoorDeLeerkracht) {
    struct Geval {
        QString Regel;
        QString Reden;
    };
    const std::vector<Geval> gevallen = {
        {"boodschappenlijstje|5|bood|schap|pen|lijst|je",
         "Dit woord heeft 5 klankgroepen; er passen er 4: kies een korter woord"},
        {"vlieg", "Er staan geen klankgroepen bij 'vlieg': een regel is "
                  "woord|aantal|klankgroep1|klankgroep2|klankgroep3|klankgroep4, "
                  "bijvoorbeeld kat|1|kat|||"},
        {"kat|1|kat||", "Er ontbreekt 1 |-teken: een regel heeft er altijd 5, ook bij minder "
                        "dan 4 klankgroepen (kat|1|kat|||)"},
        {"kat|1|kat", "Er ontbreken 3 |-tekens: een regel heeft er altijd 5, ook bij minder "
                      "dan 4 klankgroepen (kat|1|kat|||)"},
        {"|1|kat|||", "Het woord ontbreekt: zet het woord vooraan, voor de eerste |"},
        {"kat |1|kat|||", "In 'kat ' staat een spatie: haal die weg"},
        {"kat|een|kat|||", "Het aantal klankgroepen is 'een'; dat moet 1, 2, 3 of 4 zijn"},
        {"kat|0|kat|||", "Het aantal klankgroepen is '0'; dat moet 1, 2, 3 of 4 zijn"},
        {"balpen|2|bal||pen|",
         "Voor klankgroep 'pen' staat een leeg vakje: zet de klankgroepen zonder gat na elkaar"},
        {"balpen|3|bal|pen||",
         "Het aantal is 3, maar er staan 2 klankgroepen: maak die twee gelijk"},
        {"kat|2|kat|||", "Het aantal is 2, maar er staat 1 klankgroep: maak die twee gelijk"},
        {"balpen|2|bal|pan||", "De klankgroepen samen geven 'balpan' en niet 'balpen': verbeter "
                               "het woord of de klankgroepen"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(WoordRegelFout(SnijRegel(g.Regel)), g.Reden) << g.Regel.toStdString();
    }
    // Good lines, including one with an extra empty seventh field, give an empty string.
    for (const char* goed : {"kat|1|kat|||", "pannenkoeken|4|pan|nen|koe|ken", "kat|1|kat||||"}) {
        EXPECT_EQ(WoordRegelFout(SnijRegel(goed)), "") << goed;
    }
}

namespace {
// Draws a page of ten rows from `woorden` as the exercise screens do.
QStringList trekPagina(const QStringList& woorden) {
    QStringList pagina;
    for (int rij = 0; rij < 10; ++rij) {
        // TrekWoord sees the words already on the page and returns a 1-based index.
        pagina << woorden[TrekWoord(woorden, pagina) - 1];
    }
    return pagina;
}

QStringList woordenTot(int n) {
    QStringList woorden;
    for (int i = 1; i <= n; ++i) {
        woorden << "woord" + QString::number(i);
    }
    return woorden;
}
} // namespace

// For n words the most any word appears is ceil(10 / n): with 3 words that is 4, so the counts are
// 4, 3 and 3.
TEST(TrekWoord, EenKorteLijstVultDePaginaZoGelijkMogelijk) {
    for (int n : {1, 2, 3, 7, 9, 10, 11, 25}) {
        const QStringList woorden = woordenTot(n);
        for (int pagina = 0; pagina < 50; ++pagina) {
            const QStringList getrokken = trekPagina(woorden);
            ASSERT_EQ(getrokken.size(), 10);
            QHash<QString, int> keer;
            for (const QString& w : getrokken) {
                ++keer[w];
            }
            const auto [minst, meest] = std::minmax_element(keer.begin(), keer.end());
            // Every word as often as the others, give or take one; none twice from ten words up.
            EXPECT_LE(*meest, (10 + n - 1) / n) << n;
            EXPECT_EQ(keer.size(), std::min(n, 10)) << n;
            EXPECT_LE(*meest - *minst, 1) << n;
        }
    }
}

// "woord3" stands three times among twelve entries, yet a page still has ten different words, so
// equal words count as one.
TEST(TrekWoord, EenDubbelWoordInDeLijstKomtNietTweeKeerOpDePagina) {
    const QStringList woorden = woordenTot(10) << "woord3"
                                               << "woord3";
    for (int pagina = 0; pagina < 50; ++pagina) {
        const QStringList getrokken = trekPagina(woorden);
        EXPECT_EQ(QSet<QString>(getrokken.begin(), getrokken.end()).size(), 10);
    }
}

TEST(TrekWoord, DeGeleverdeLijstTrektAlsVoorheen) {
    // With 956 words a draw is floor(r * 956 + 1): the same line number as before.
    const QStringList woorden = woordenTot(AantalWoorden);
    // For r = 0.5 the expected line is floor(0.5 * 956 + 1) = 479.
    for (float r : {0.0f, 0.5f, 955.5f / 956.0f, 0.123f}) {
        // The random source now returns the fixed r on every call.
        Willekeur::ZetBron([r] { return r; });
        const int verwacht = static_cast<int>(std::floor(r * 956.0f + 1.0f));
        EXPECT_EQ(TrekWoord(woorden, {}), verwacht) << r;
        // The line-number draw gives the same number from the same r as TrekWoord.
        EXPECT_EQ(TrekRegelnummer(), verwacht) << r;
    }
    // A word already on the page is drawn again from the next r.
    auto rs = std::make_shared<std::vector<float>>(std::vector<float>{0.5f, 0.5f, 0.25f});
    Willekeur::ZetBron([rs] {
        const float r = rs->front();
        rs->erase(rs->begin());
        return r;
    });
    const int eerste = TrekWoord(woorden, {});
    EXPECT_EQ(TrekWoord(woorden, {woorden[eerste - 1]}), 240);
    // The fixed source is replaced with an empty function before the test ends.
    Willekeur::ZetBron({});
}

using Lijsten = WoordLijstMappen;

// With no other list the delivered one is used; an own list takes over from it, and a class list
// set with KlasLijst takes over from both, its byte-order mark stripped.
TEST_F(Lijsten, DeKlasGaatVoorDeEigenLijstEnDieVoorDeGeleverde) {
    EXPECT_EQ(KiesWoordLijst(RegelEis::Oefening1).Pad, geleverd_);
    SchrijfBestand(Eigen(), "eigen|2|ei|gen||\n");
    EXPECT_EQ(KiesWoordLijst(RegelEis::Oefening1).Pad, Eigen());
    const QString klas = map_.filePath("klas/woorden.txt");
    KlasLijst(klas);
    SchrijfBestand(klas, "\xEF\xBB\xBFklas|1|klas|||\r\n");
    const GekozenWoordLijst gekozen = KiesWoordLijst(RegelEis::Oefening1);
    EXPECT_EQ(gekozen.Pad, klas);
    ASSERT_EQ(gekozen.Regels.size(), 1);
    EXPECT_EQ(gekozen.Regels[0].value(0), "klas");
    EXPECT_TRUE(gekozen.Overgeslagen.isEmpty());
}

// A class list with a bad line is passed over for the delivered list, not half used, and the
// reason names the file, the line and the list now in use.
TEST_F(Lijsten, EenKapotteKlassenlijstLaatDeGeleverdeLijstSpelenEnZegtWaarom) {
    const QString klas = map_.filePath("klas/woorden.txt");
    KlasLijst(klas);
    SchrijfBestand(klas, "kat|1|kat|||\r\nboodschappenlijstje|5|bood|schap|pen|lijst|je\r\n");
    const GekozenWoordLijst gekozen = KiesWoordLijst(RegelEis::Oefening1);
    EXPECT_EQ(gekozen.Pad, geleverd_);
    ASSERT_EQ(gekozen.Regels.size(), 1);
    EXPECT_EQ(gekozen.Regels[0].value(0), "geleverd");
    ASSERT_EQ(gekozen.Overgeslagen.size(), 1);
    EXPECT_EQ(gekozen.Overgeslagen[0],
              "De woordenlijst \"" + klas +
                  "\" is niet te gebruiken. Regel 2: Dit woord heeft 5 klankgroepen; er passen "
                  "er 4: kies een korter woord. Klopsel oefent nu met \"" +
                  geleverd_ + "\".");

    // Said once on standard error, however many pages are drawn.
    ::testing::internal::CaptureStderr();
    MeldOvergeslagen(gekozen);
    // A second choice with the same broken class list adds nothing more to standard error.
    MeldOvergeslagen(KiesWoordLijst(RegelEis::Oefening2));
    const std::string fout = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(fout, "klopsel: " + gekozen.Overgeslagen[0].toStdString() + "\n");
}

// A class-list path that cannot be reached falls back to the delivered list; only a file not yet
// made in an existing folder goes unreported.
TEST_F(Lijsten, EenKlassenlijstDieNietTeBereikenIsWordtGemeld) {
    struct Geval {
        const char* Waarom;
        QString Pad;
        bool Gemeld;
    };
    const std::vector<Geval> gevallen = {
        {"share not mounted", map_.filePath("share-weg/woorden.txt"), true},
        {"not made yet", map_.filePath("klas/nog-niet.txt"), false},
        {"a folder", map_.filePath("klas"), true},
        {"a FIFO, which must not block the child's page", map_.filePath("klas/fifo.txt"), true},
    };
    // The FIFO is made before the cases run, so the FIFO case finds it in place.
    ASSERT_EQ(::mkfifo(QFile::encodeName(map_.filePath("klas/fifo.txt")).constData(), 0600), 0);
    for (const Geval& g : gevallen) {
        KlasLijst(g.Pad);
        const GekozenWoordLijst gekozen = KiesWoordLijst(RegelEis::Oefening1);
        EXPECT_EQ(gekozen.Pad, geleverd_) << g.Waarom;
        EXPECT_EQ(gekozen.Overgeslagen.size(), g.Gemeld ? 1 : 0) << g.Waarom;
        if (g.Gemeld) {
            EXPECT_TRUE(gekozen.Overgeslagen.value(0).contains(g.Pad)) << g.Waarom;
        }
    }
}

// The own list is checked like the class list: "kort|1" has one '|' of the five, so four are
// missing.
TEST_F(Lijsten, OokDeEigenLijstMoetHeelZijn) {
    SchrijfBestand(Eigen(), "kort|1\r\n");
    const GekozenWoordLijst gekozen = KiesWoordLijst(RegelEis::Oefening2);
    EXPECT_EQ(gekozen.Pad, geleverd_);
    ASSERT_EQ(gekozen.Overgeslagen.size(), 1);
    EXPECT_TRUE(gekozen.Overgeslagen[0].contains("Regel 1: Er ontbreken 4 |-tekens"));
}

// Without a usable delivered list there is nothing to fall back to, so KiesWoordLijst returns an
// error naming the file.
TEST_F(Lijsten, ZonderBruikbareGeleverdeLijstEenFoutMetHetBestand) {
    QFile::remove(geleverd_);
    EXPECT_EQ(KiesWoordLijst(RegelEis::Oefening1).Fout,
              "De woordenlijst \"" + geleverd_ + "\" is niet gevonden.");
    SchrijfBestand(geleverd_, "een|1|een|||\r\nkort|1\r\n");
    EXPECT_EQ(KiesWoordLijst(RegelEis::Oefening1).Fout,
              "Regel 2 van de woordenlijst \"" + geleverd_ + "\" is onvolledig.");
    // The same two-field line is complete for exercise 2, so there is no error there.
    EXPECT_EQ(KiesWoordLijst(RegelEis::Oefening2).Fout, "");
}
