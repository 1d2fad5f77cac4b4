/*
 * Tests the class top-ten score file. ScoreTekst writes a ScoreTabel as exactly ten CSV records,
 * each a quoted name followed by two numbers. LeesScoreTekst reads text into a table and returns
 * the number of rows it filled. LeesScoreBestand and SchrijfScoreBestand do the same with a file
 * on disk. Reading text fills rows from the top and leaves the other rows as they were; reading a
 * missing or empty file instead resets the whole table, and a path that exists but cannot be read
 * gives nullopt with a message and leaves the table untouched. Writing puts a new file in place of
 * the old one.
 */
#include "ScoreBestand.h"
#include "Bestanden.h"
#include "Gevallen.h"
#include "Tabellen.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <unistd.h>

namespace {

// Byte strings that may hold NUL bytes.
template <std::size_t N> QByteArray bytes(const char (&s)[N]) {
    // N - 1 drops the literal's closing NUL but keeps the NUL bytes inside it, where the const
    // char* constructor of QByteArray would stop.
    return QByteArray(s, N - 1);
}

const QByteArray legeRecords(int n) {
    // An empty row is written as an empty quoted name and two zeros.
    return QByteArray("\"\",0,0\r\n").repeated(n);
}

TEST(ScoreRecord, HetVoorbeeldIsZestienTekensEnDanCrLf) {
    // 16 characters: two quotes, eight letters, three digits, one more digit and two commas.
    const QString record = ScoreRecord({"vriendje", 120, 1});
    EXPECT_EQ(record, "\"vriendje\",120,1");
    EXPECT_EQ(record.size(), 16);
    EXPECT_TRUE(ScoreTekst(Tabel({{"vriendje", 120, 1}})).startsWith(record.toUtf8() + "\r\n"));
}

TEST(ScoreTekst, AltijdTienRecordsByteVoorByteInUtf8) {
    // The Dutch default locale is set only while the table is built, and is put back to C before
    // anything else runs.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    const ScoreTabel t = Tabel({{"vriendje", 120, 1}, {"Zoë, de tweede", 40.5, 2}, {"", 0, 0}});
    QLocale::setDefault(QLocale::c());
    // The name is written as UTF-8 and its comma stays inside the quotes, and 40.5 is written with
    // a point; the row set empty and the seven rows not given become eight empty records.
    EXPECT_EQ(ScoreTekst(t), "\"vriendje\",120,1\r\n"
                             "\"Zo\xc3\xab, de tweede\",40.5,2\r\n" +
                                 legeRecords(8));
    // A default table is written as ten empty records.
    EXPECT_EQ(ScoreTekst(ScoreTabel{}), legeRecords(10));
}

TEST(ScoreTekst, EenNaamKanGeenRijVervalsen) {
    // Quotes and line breaks in a name would end the name early and start a forged row.
    const QString naam = "x\",999,1\r\n\"Hacker\nen\r\"zo";
    const QByteArray tekst = ScoreTekst(Tabel({{naam, 12, 1}, {"Bram", 5, 2}}));
    // Ten CR LF pairs and ten LF in all means that none of the name's CR or LF bytes was written
    // as a line break.
    EXPECT_EQ(tekst.count("\r\n"), 10);
    EXPECT_EQ(tekst.count('\n'), 10);
    ScoreTabel terug;
    EXPECT_EQ(LeesScoreTekst(tekst, terug), 10);
    // In the name, each quote comes back as an apostrophe and each CR or LF as a space; the comma
    // stays.
    EXPECT_EQ(terug, Tabel({{"x',999,1  'Hacker en 'zo", 12, 1}, {"Bram", 5, 2}}));
}

TEST(ScoreTekst, HeenEnTerugBlijftElkeRijGelijk) {
    ScoreTabel t;
    for (int i = 0; i < 10; ++i) {
        // The scores step down by 7.5 from 1000, so fractions are part of the round trip; i % 2
        // makes the third field alternate between 1 and 2.
        t[i] = ScoreRij{QString("Naam, met komma %1 é ß 😀").arg(i), 1000.0 - i * 7.5, 1.0 + i % 2};
    }
    ScoreTabel terug;
    EXPECT_EQ(LeesScoreTekst(ScoreTekst(t), terug), 10);
    EXPECT_EQ(terug, t);
}

// A named input text, the count LeesScoreTekst must return for it, and the table expected after
// reading it into a table whose rows all held Oud.
struct SlechtBestand : GenoemdGeval {
    QByteArray Inhoud;
    int Aantal;
    ScoreTabel Verwacht;
};

const ScoreRij Oud{"oud", 1, 1};

// Rows 1..n as given, the rest still holding what they held before reading.
ScoreTabel metOud(std::initializer_list<ScoreRij> rijen) {
    ScoreTabel t;
    t.fill(Oud);
    int i = 0;
    for (const ScoreRij& r : rijen) {
        t[i++] = r;
    }
    return t;
}

QByteArray elfRecords() {
    QByteArray b;
    for (int i = 1; i <= 11; ++i) {
        b += QString("\"r%1\",%2,1\r\n").arg(i).arg(100 - i).toUtf8();
    }
    return b;
}

// Eleven records with the line at `plek` (0-based) replaced.
QByteArray elf(int plek, const QByteArray& regel) {
    // Splitting on LF leaves each line with its CR and adds an empty piece after the last LF, so
    // the new line gets its CR back and the join restores the rest.
    QList<QByteArray> regels = elfRecords().split('\n');
    regels[plek] = regel + '\r';
    return regels.join('\n');
}

// Records 1..11 without the one at `plek`: the first ten that are left.
ScoreTabel eersteTienZonder(int plek) {
    ScoreTabel t;
    int rij = 0;
    // The loop stops once ten rows are filled.
    for (int i = 1; i <= 11 && rij < 10; ++i) {
        if (i - 1 != plek) {
            t[rij++] = ScoreRij{QString("r%1").arg(i), 100.0 - i, 1};
        }
    }
    return t;
}

ScoreTabel eersteTienVanElf() {
    ScoreTabel t;
    for (int i = 1; i <= 10; ++i) {
        t[i - 1] = ScoreRij{QString("r%1").arg(i), 100.0 - i, 1};
    }
    return t;
}

const ScoreRij Anna{"Anna", 50, 1};
const ScoreRij Bram{"Bram", 40, 2};
const ScoreRij Leeg{};

class SlechtBestandGeval : public ::testing::TestWithParam<SlechtBestand> {};

TEST_P(SlechtBestandGeval, LeestWatLeesbaarIs) {
    // Every row starts as Oud, so rows the reader did not fill are visible in the expected table.
    ScoreTabel t = metOud({});
    EXPECT_EQ(LeesScoreTekst(GetParam().Inhoud, t), GetParam().Aantal);
    EXPECT_EQ(t, GetParam().Verwacht);
}

// A bad record is skipped and the next good one takes its row, so with eleven records of which one
// is bad, the ten good ones fill the table. A name without quotes, spaces around fields and lone
// LF line ends are all accepted, and in the mixed case both UTF-8 and Windows-1252 bytes are read.
INSTANTIATE_TEST_SUITE_P(
    Tabel, SlechtBestandGeval,
    ::testing::Values(
        SlechtBestand{"leeg", "", 0, metOud({})},
        SlechtBestand{"alleen regeleinden", "\r\n\n  \r\n", 0, metOud({})},
        SlechtBestand{"minder dan tien", "\"Anna\",50,1\r\n\"Bram\",40,2\r\n", 2,
                      metOud({Anna, Bram})},
        SlechtBestand{"zonder laatste regeleinde", "\"Anna\",50,1\r\n\"Bram\",40,2", 2,
                      metOud({Anna, Bram})},
        SlechtBestand{"afgebroken in de naam", "\"Anna\",50,1\r\n\"Br", 1, metOud({Anna})},
        SlechtBestand{"afgebroken na de score", "\"Anna\",50,1\r\n\"Bram\",4", 1, metOud({Anna})},
        SlechtBestand{"elf records", elfRecords(), 10, eersteTienVanElf()},
        SlechtBestand{"open aanhalingsteken", "\"Anna,50,1\r\n\"Bram\",40,2\r\n", 1,
                      metOud({Bram})},
        SlechtBestand{"onleesbaar getal", "\"Anna\",5x,1\r\n\"Bram\",40,2\r\n", 1, metOud({Bram})},
        SlechtBestand{"te veel velden", "\"Anna\",50,1,7\r\n\"Bram\",40,2\r\n", 1, metOud({Bram})},
        SlechtBestand{"leeg getalveld", "\"Anna\",,1\r\n\"Bram\",40,2\r\n", 1, metOud({Bram})},
        SlechtBestand{"tekst na de naam", "\"Anna\"x,50,1\r\n", 0, metOud({})},
        SlechtBestand{"oneindig", "\"Anna\",inf,1\r\n\"Bram\",40,2\r\n", 1, metOud({Bram})},
        SlechtBestand{"onleesbaar record tussen elf", elf(4, "\"P5\",abc,1"), 10,
                      eersteTienZonder(4)},
        SlechtBestand{"naam zonder aanhalingstekens", "Anna,50,1\r\n", 1, metOud({Anna})},
        SlechtBestand{"alleen LF en blanco's", "\"Anna\" , 50 , 1\n\n\"Bram\",40,2\n", 2,
                      metOud({Anna, Bram})},
        SlechtBestand{"Windows-1252 naast UTF-8",
                      "\"Jos\xe9\",30,1\r\n\"Zo\xc3\xab\",20,2\r\n\"\x80 \x93x\x94\",10,1\r\n", 3,
                      metOud({{"José", 30, 1}, {"Zoë", 20, 2}, {"€ “x”", 10, 1}})},
        SlechtBestand{"ruis tussen records",
                      bytes("\"Anna\",50,1\r\n\x00\xff\xfe\x01\"\x02,\r\n\"Bram\",40,2\r\n"), 2,
                      metOud({Anna, Bram})}),
    GevalNaam);

// Random bytes sit between two good records. Because the noise may itself form records, only n >=
// 2 is required, but row 0 must always be Anna; the fixed seed makes every run use the same 200
// inputs.
TEST(LeesScoreTekst, WillekeurigeBytesLatenTienRijenOverEnGoedeRecordsStaan) {
    QRandomGenerator bron(20261217);
    for (int ronde = 0; ronde < 200; ++ronde) {
        // bounded(1, 400) gives a length from 1 to 399 bytes.
        QByteArray ruis(static_cast<qsizetype>(bron.bounded(1, 400)), '\0');
        for (char& c : ruis) {
            // Mostly the bytes that matter to the reader: quotes, commas, digits, line ends.
            const char bijzonder[] = "\",\r\n0123456789.\xe9\xff";
            // Half of the bytes are drawn from the special list; sizeof - 1 keeps the list's
            // closing NUL out of the draw.
            c = bron.bounded(2) ? bijzonder[bron.bounded(static_cast<int>(sizeof bijzonder) - 1)]
                                : static_cast<char>(bron.bounded(256));
        }
        ScoreTabel t;
        const int n = LeesScoreTekst("\"Anna\",50,1\r\n" + ruis + "\r\n\"Bram\",40,2\r\n", t);
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 10);
        EXPECT_EQ(t[0], Anna) << ruis.toHex().toStdString();
    }
}

class ScoreBestandOpSchijf : public ::testing::Test {
protected:
    QTemporaryDir map;
    // The fixture does not create the Data folder.
    QString pad = map.filePath("Data/scores1.dat");
};

// A teacher who removes or empties the class top ten starts afresh: nothing
// the table held before comes back.
TEST_F(ScoreBestandOpSchijf, OntbrekendOfLeegBestandLeestTienLegeRijen) {
    ScoreTabel t = metOud({});
    EXPECT_EQ(LeesScoreBestand(pad, t), 0);
    EXPECT_EQ(t, ScoreTabel{});
    t = metOud({});
    // A missing folder is treated the same as a missing file.
    EXPECT_EQ(LeesScoreBestand(map.filePath("geen/map/scores1.dat"), t), 0);
    EXPECT_EQ(t, ScoreTabel{});
    SchrijfBestand(pad, "");
    t = metOud({});
    EXPECT_EQ(LeesScoreBestand(pad, t), 0);
    EXPECT_EQ(t, ScoreTabel{});
}

TEST_F(ScoreBestandOpSchijf, SchrijvenEnTerugLezen) {
    const ScoreTabel t = Tabel({Anna, Bram});
    // Here the Data folder exists before writing.
    ASSERT_TRUE(QDir().mkpath(map.filePath("Data")));
    ASSERT_TRUE(SchrijfScoreBestand(pad, t));
    EXPECT_EQ(LeesBestand(pad), ScoreTekst(t));
    ScoreTabel terug = metOud({});
    EXPECT_EQ(LeesScoreBestand(pad, terug), 10);
    EXPECT_EQ(terug, t);
    // Only the score file is left behind, no temporary file beside it.
    EXPECT_EQ(QDir(map.filePath("Data")).entryList(QDir::Files), QStringList{"scores1.dat"});
}

TEST_F(ScoreBestandOpSchijf, EenGrootBestandLeestDeEersteTienRecords) {
    // 3 << 20 is 3 MiB of filler after eleven records, and reading still gives the first ten.
    QByteArray inhoud = elfRecords() + QByteArray(3 << 20, '\x01');
    SchrijfBestand(pad, inhoud);
    ScoreTabel t;
    EXPECT_EQ(LeesScoreBestand(pad, t), 10);
    EXPECT_EQ(t, eersteTienVanElf());
}

TEST_F(ScoreBestandOpSchijf, HetOudeBestandWordtVervangenNietOverschreven) {
    // A link to the old file keeps its content: the new file is written beside it
    // and then put in its place, so no reader ever sees a half-written file.
    SchrijfBestand(pad, ScoreTekst(Tabel({Anna})));
    const QString link = map.filePath("oud.dat");
    // A hard link shares the file's content, so if the file were rewritten in place the link would
    // show the new table.
    ASSERT_EQ(::link(QFile::encodeName(pad).constData(), QFile::encodeName(link).constData()), 0);
    ASSERT_TRUE(SchrijfScoreBestand(pad, Tabel({Bram})));
    EXPECT_EQ(LeesBestand(link), ScoreTekst(Tabel({Anna})));
    EXPECT_EQ(LeesBestand(pad), ScoreTekst(Tabel({Bram})));
}

TEST_F(ScoreBestandOpSchijf, MislukkenLaatHetOudeBestandHeel) {
    SchrijfBestand(pad, ScoreTekst(Tabel({Anna})));
    const QString dataMap = map.filePath("Data");
    // With read and execute permission only, no new file can be made in the folder, which includes
    // the file written beside the old one.
    QFile::setPermissions(dataMap, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Some users or file systems ignore these permission bits; if a probe file can be written, the
    // permissions are put back and the test is skipped.
    if (QFile proef(dataMap + "/proef"); proef.open(QIODevice::WriteOnly)) {
        proef.remove();
        QFile::setPermissions(dataMap, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user may write into a read-only folder";
    }
    EXPECT_FALSE(SchrijfScoreBestand(pad, Tabel({Bram})));
    // Write permission is put back so that the file can be checked and the temporary folder can be
    // removed.
    QFile::setPermissions(dataMap,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(LeesBestand(pad), ScoreTekst(Tabel({Anna})));
}

TEST_F(ScoreBestandOpSchijf, EenMapWaarEenBestandHoortMisluktZonderSchade) {
    // A folder in the file's place cannot be replaced; writing reports failure.
    // Nor is it read as an empty file: it exists, and cannot be read.
    QDir().mkpath(pad);
    EXPECT_FALSE(SchrijfScoreBestand(pad, Tabel({Bram})));
    EXPECT_TRUE(QFileInfo(pad).isDir());
    ScoreTabel t = metOud({});
    QString fout;
    // nullopt, unlike the 0 returned for a missing file, together with a message.
    EXPECT_EQ(LeesScoreBestand(pad, t, &fout), std::nullopt);
    EXPECT_FALSE(fout.isEmpty());
    EXPECT_EQ(t, metOud({}));
}

struct Onleesbaar : GenoemdGeval {
    // Puts something at the path that exists but cannot be read; returns the path.
    std::function<QString(const QString& pad)> Maak;
};

class OnleesbaarBestand : public ScoreBestandOpSchijf,
                          public ::testing::WithParamInterface<Onleesbaar> {};

TEST_P(OnleesbaarBestand, IsGeenLeegBestand) {
    // An empty path means that this user cannot set up the case.
    const QString plek = GetParam().Maak(pad);
    if (plek.isEmpty()) {
        GTEST_SKIP() << "this user can read a file without read permission";
    }
    ScoreTabel t = metOud({});
    QString fout;
    EXPECT_EQ(LeesScoreBestand(plek, t, &fout), std::nullopt);
    EXPECT_FALSE(fout.isEmpty());
    EXPECT_EQ(t, metOud({}));
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, OnleesbaarBestand,
    ::testing::Values(
        Onleesbaar{"Map", [](const QString& pad) { return QDir().mkpath(pad) ? pad : QString(); }},
        // Opens, but every read fails: an input error of the disk or the network.
        Onleesbaar{"Leesfout", [](const QString&) { return QString("/proc/self/mem"); }},
        Onleesbaar{"AlleenSchrijfbaar",
                   [](const QString& pad) {
                       SchrijfBestand(pad, ScoreTekst(Tabel({Anna})));
                       // Only write permission is left; a process running as root can still read
                       // the file, so that case is skipped.
                       QFile::setPermissions(pad, QFileDevice::WriteOwner);
                       return geteuid() == 0 ? QString() : pad;
                   }}),
    GevalNaam);

} // namespace
