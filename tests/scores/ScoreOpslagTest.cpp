#include "ScoreOpslag.h"
#include "Bestanden.h"
#include "Gevallen.h"
#include "ScoreBestand.h"
#include "Tabellen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <unistd.h>

// The read-rank-write step after every marked page, in this process and in
// copies of it running at the same moment.
namespace {

// Ten children P1..P10 with the scores 100, 90, ..., 10.
ScoreTabel tienKinderen() {
    return TienRijen("P");
}

// What the step printed on standard error, line by line.
class Foutregels {
public:
    Foutregels() { ::testing::internal::CaptureStderr(); }
    QStringList Regels() {
        const QString tekst = QString::fromStdString(::testing::internal::GetCapturedStderr());
        return tekst.split('\n', Qt::SkipEmptyParts);
    }
};

class ScoreOpslag : public ::testing::Test {
protected:
    QTemporaryDir map;
    QString pad = map.filePath("Data/scores1.dat");
    ScorePlek plek{pad, false};
};

struct Beschadiging : GenoemdGeval {
    QByteArray Regel;
};

class BeschadigdRecord : public ScoreOpslag, public ::testing::WithParamInterface<Beschadiging> {};

TEST_P(BeschadigdRecord, KostNiemandZijnPlaats) {
    // Rows of 100, 90, 80 and 70, a fifth record that cannot be read, then 50 to
    // 10; one child then marks five perfect pages.
    const QList<QByteArray> heel = ScoreTekst(tienKinderen()).split('\n');
    QList<QByteArray> regels = heel;
    regels[4] = GetParam().Regel + '\r';
    SchrijfBestand(pad, regels.join('\n'));

    // The table as a sound file without that record gives it.
    ScoreTabel verwacht;
    regels.removeAt(4);
    ASSERT_EQ(LeesScoreTekst(regels.join('\n'), verwacht), 9);
    ScoreTabel t;
    for (const double totaal : {20, 40, 60, 80, 100}) {
        RangschikScore(verwacht, "Kind", totaal, 1);
        EXPECT_TRUE(RangschikInBestand(plek, t, "Kind", totaal, 1));
    }
    EXPECT_EQ(LeesBestand(pad), ScoreTekst(verwacht));
    EXPECT_EQ(t, verwacht);
    // The rows of 50 and 40 beat the child's 40 and 20 and keep their place.
    EXPECT_EQ(t[7], (ScoreRij{"P6", 50, 1}));
    EXPECT_EQ(t[8], (ScoreRij{"P7", 40, 1}));
}

INSTANTIATE_TEST_SUITE_P(Regels, BeschadigdRecord,
                         ::testing::Values(Beschadiging{"GeenGetal", "\"P5\",abc,1"},
                                           Beschadiging{"VeldTeWeinig", "\"P5\",60"},
                                           Beschadiging{"OpenAanhalingsteken", "\"P5,60,1"},
                                           Beschadiging{"Ruis",
                                                        QByteArray("\xff\xfe\x00\x01,,", 6)}),
                         GevalNaam);

TEST_F(ScoreOpslag, DeEigenMapWordtGemaaktEnHetSlotOpgeruimd) {
    ScoreTabel t;
    EXPECT_TRUE(RangschikInBestand(plek, t, "Anna", 12, 2));
    EXPECT_EQ(LeesBestand(pad), ScoreTekst(Tabel({{"Anna", 12, 2}})));
    EXPECT_EQ(t, Tabel({{"Anna", 12, 2}}));
    EXPECT_EQ(QDir(map.filePath("Data")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"scores1.dat"});
}

// A lock beside the score file when a page is marked.
struct Slot : GenoemdGeval {
    // Leaves the lock; may start a process that holds it.
    std::function<void(const QString& slot, QProcess& houder)> Leg;
    bool Overgenomen;
};

// Starts a copy that takes the lock and keeps it.
void houdSlotVast(const QString& pad, QProcess& houder) {
    houder.start(RANGSCHIKKER, {"--houd-slot", pad});
    ASSERT_TRUE(houder.waitForReadyRead(30000));
    ASSERT_EQ(houder.readLine().trimmed(), "vast");
}

// A lock as a computer of the class leaves it: pid, program, host name.
void slotVanAndereComputer(const QString& slot, qint64 ouderdomSeconden) {
    SchrijfBestand(slot, "4242\nklopsel\nuitgeschakelde-pc\n");
    QFile f(slot);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-ouderdomSeconden),
                              QFileDevice::FileModificationTime));
}

class SlotGeval : public ScoreOpslag, public ::testing::WithParamInterface<Slot> {
protected:
    void TearDown() override {
        houder.kill();
        houder.waitForFinished();
    }
    QProcess houder;
};

TEST_P(SlotGeval, WordtAlleenOvergenomenAlsNiemandHetMeerHeeft) {
    SchrijfBestand(pad, ScoreTekst(tienKinderen()));
    GetParam().Leg(pad + ".lock", houder);
    ScoreTabel t;
    Foutregels fout;
    const bool bewaard = RangschikInBestand(plek, t, "Anna", 55, 2);
    const QStringList regels = fout.Regels();

    ScoreTabel verwacht = tienKinderen();
    ScoreTabel getoond = verwacht;
    RangschikScore(getoond, "Anna", 55, 2);
    if (GetParam().Overgenomen) {
        verwacht = getoond;
        EXPECT_TRUE(regels.isEmpty()) << regels.join('\n').toStdString();
    } else {
        ASSERT_EQ(regels.size(), 1);
        EXPECT_TRUE(regels[0].contains(pad)) << regels[0].toStdString();
    }
    EXPECT_EQ(bewaard, GetParam().Overgenomen);
    EXPECT_EQ(LeesBestand(pad), ScoreTekst(verwacht));
    // Either way the list shows the file with the total ranked in: stored, or
    // waiting to be delivered.
    EXPECT_EQ(t, getoond);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, SlotGeval,
    ::testing::Values(
        Slot{"VanEenGestoptProces",
             [](const QString& slot, QProcess& houder) {
                 houdSlotVast(slot.chopped(5), houder);
                 houder.kill();
                 houder.waitForFinished();
                 ASSERT_TRUE(QFileInfo::exists(slot));
             },
             true},
        Slot{"VanEenComputerDieUitStaat",
             [](const QString& slot, QProcess&) { slotVanAndereComputer(slot, 3600); }, true},
        Slot{"VanEenDraaiendProces",
             [](const QString& slot, QProcess& houder) { houdSlotVast(slot.chopped(5), houder); },
             false},
        Slot{"VanEenAndereComputerDieBezigIs",
             [](const QString& slot, QProcess&) { slotVanAndereComputer(slot, 0); }, false}),
    GevalNaam);

} // namespace
