#include "Bestanden.h"
#include "Gevallen.h"
#include "GewoonBestand.h"
#include "Omgeving.h"
#include "Resultaten.h"
#include "ResultatenLezen.h"
#include "ScoreBestand.h"
#include "ScoreOpslag.h"
#include "ScorePad.h"
#include "Scores.h"
#include "Tabellen.h"
#include "Wachtrij.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// A class folder that fails or is hostile: a full disk, a link, FIFO or folder
// where a file belongs, files that cannot be written for a while. No page is
// lost, none is delivered twice, nothing outside the class files is touched.
namespace {

QStringList foutregels(const std::string& tekst) {
    return QString::fromStdString(tekst).split('\n', Qt::SkipEmptyParts);
}

// A test's own class folder and own data folder of the child.
class KlasMap : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(klas)); }
    void TearDown() override { ZetBestandssysteem(std::make_unique<Bestandssysteem>()); }
    // Marks a full page numbered `nr` with the running total `s`.
    bool Pagina(const QString& naam, double s, int nr, QStringList* fouten = nullptr) {
        const Resultaat r = MaakResultaat(naam, 1, nr, 20, 20, {});
        ::testing::internal::CaptureStderr();
        const bool bewaard = RangschikInBestand(plek, tabel, naam, s, 1, &r);
        const QStringList regels = foutregels(::testing::internal::GetCapturedStderr());
        if (fouten) {
            *fouten = regels;
        }
        return bewaard;
    }
    QStringList LogPaginas() const {
        QStringList paginas;
        for (const Resultaat& r : LeesResultatenTekst(LeesBestand(log)).Resultaten) {
            paginas << QString("%1 %2").arg(r.Naam).arg(r.Pagina);
        }
        return paginas;
    }
    QList<WachtendePagina> Wachtend() const { return LeesWachtrij(WachtrijPad()).value(); }

    QTemporaryDir map;
    QString klas = map.filePath("klas");
    QString pad = klas + "/scores1.dat";
    QString log = klas + "/resultaten.csv";
    ScorePlek plek{pad, true};
    ScoreTabel tabel;

private:
    OmgevingsVariabele data_{"XDG_DATA_HOME", map.filePath("thuis")};
};

// --- a teacher starts afresh -------------------------------------------------

struct Opnieuw : GenoemdGeval {
    bool Leeg; // emptied, else removed
};

class BeginOpnieuw : public KlasMap, public ::testing::WithParamInterface<Opnieuw> {};

TEST_P(BeginOpnieuw, GeenOudeRijKomtTerugUitHetGeheugen) {
    ASSERT_TRUE(Pagina("Oud", 90, 1));
    SchrijfBestand(pad, ScoreTekst(TienRijen("Oud")));
    ASSERT_TRUE(Pagina("Oud", 95, 2));
    ASSERT_EQ(tabel[9].Naam, "Oud9");
    QFile::remove(pad);
    if (GetParam().Leeg) {
        SchrijfBestand(pad, "");
    }
    EXPECT_TRUE(Pagina("Anna", 12, 1));
    EXPECT_EQ(tabel, Tabel({{"Anna", 12, 1}}));
    EXPECT_EQ(LeesBestand(pad), ScoreTekst(Tabel({{"Anna", 12, 1}})));
}

INSTANTIATE_TEST_SUITE_P(Bestand, BeginOpnieuw,
                         ::testing::Values(Opnieuw{"Weggehaald", false}, Opnieuw{"Geleegd", true}),
                         GevalNaam);

// --- something else where a class file belongs -------------------------------

enum class KlasBestand { Score, Log, Slot };

struct Vreemd : GenoemdGeval {
    KlasBestand Plek;
    // Puts the thing at `pad`; `werkstuk` is a file of the teacher's own.
    std::function<void(const QString& pad, const QString& werkstuk)> Leg;
    const char* Reden;
};

void koppeling(const QString& pad, const QString& werkstuk) {
    ASSERT_EQ(
        ::symlink(QFile::encodeName(werkstuk).constData(), QFile::encodeName(pad).constData()), 0);
}
void fifo(const QString& pad, const QString&) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(pad).constData(), 0664), 0);
}
void mapOpDePlaats(const QString& pad, const QString&) {
    ASSERT_TRUE(QDir().mkpath(pad));
}

// What stands at `pad`, without following a link.
mode_t soortVan(const QString& pad) {
    struct stat st {};
    return ::lstat(QFile::encodeName(pad).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

class VreemdBestand : public KlasMap, public ::testing::WithParamInterface<Vreemd> {};

TEST_P(VreemdBestand, WordtGeweigerdEnDePaginaWachtTotHetWegIs) {
    const Vreemd& g = GetParam();
    ASSERT_TRUE(Pagina("Bram", 40, 1));
    const QString werkstuk = map.filePath("werkstuk.txt");
    SchrijfBestand(werkstuk, "mijn werkstuk");
    const QString vreemd = g.Plek == KlasBestand::Score ? pad
                           : g.Plek == KlasBestand::Log ? log
                                                        : pad + ".lock";
    QFile::remove(vreemd);
    ASSERT_NO_FATAL_FAILURE(g.Leg(vreemd, werkstuk));
    const mode_t soort = soortVan(vreemd);
    // Read without waiting on a FIFO.
    const auto leesGewoon = [](const QString& p) {
        return LeesGewoonBestand(p, 1 << 20).value_or(QByteArray());
    };
    const QByteArray scoreVoor = leesGewoon(pad);
    const QByteArray logVoor = leesGewoon(log);

    // Off this thread, so a step that hangs fails the test instead of the run.
    ::testing::internal::CaptureStderr();
    const QFuture<ScoreStapUitkomst> stap =
        StartScoreStap(plek, tabel, {"Anna", 55, 1, MaakResultaat("Anna", 1, 1, 20, 20, {})});
    QElapsedTimer klok;
    klok.start();
    while (!stap.isFinished() && !klok.hasExpired(20000)) {
        QThread::msleep(20);
    }
    const QStringList fouten = foutregels(::testing::internal::GetCapturedStderr());
    ASSERT_TRUE(stap.isFinished()) << "the step hangs";

    EXPECT_EQ(LeesBestand(werkstuk), "mijn werkstuk");
    EXPECT_EQ(soortVan(vreemd), soort);
    ASSERT_EQ(fouten.size(), 1) << fouten.join('\n').toStdString();
    EXPECT_TRUE(fouten[0].contains(vreemd)) << fouten[0].toStdString();
    EXPECT_TRUE(fouten[0].contains(g.Reden)) << fouten[0].toStdString();
    EXPECT_TRUE(fouten[0].contains(WachtrijPad())) << fouten[0].toStdString();
    // What could be written was; the rest waits.
    const QList<WachtendePagina> wachtend = Wachtend();
    ASSERT_EQ(wachtend.size(), 1);
    EXPECT_EQ(wachtend[0].ScoreKlaar, g.Plek == KlasBestand::Log);
    EXPECT_EQ(wachtend[0].LogKlaar, g.Plek == KlasBestand::Score);
    if (g.Plek != KlasBestand::Log) {
        EXPECT_EQ(leesGewoon(pad), scoreVoor);
        EXPECT_FALSE(stap.result().Bewaard);
    }
    if (g.Plek != KlasBestand::Score) {
        EXPECT_EQ(leesGewoon(log), logVoor);
    }
    // The list shows the total that waits.
    ScoreTabel verwacht = Tabel({{"Bram", 40, 1}});
    RangschikScore(verwacht, "Anna", 55, 1);
    EXPECT_EQ(stap.result().Tabel, verwacht);

    // Once it is removed, the next start delivers the page, once.
    if (soort == S_IFDIR) {
        QDir(vreemd).removeRecursively();
    } else {
        QFile::remove(vreemd);
    }
    ::testing::internal::CaptureStderr();
    const ScoreStapUitkomst af = LeverWachtendeAf(plek, WachtrijPad(), tabel);
    ::testing::internal::GetCapturedStderr();
    // Bram's file made way for the thing that stood in its place.
    if (g.Plek == KlasBestand::Score) {
        verwacht = Tabel({{"Anna", 55, 1}});
    }
    EXPECT_EQ(LeesBestand(pad), ScoreTekst(verwacht));
    EXPECT_EQ(af.Tabel, verwacht);
    const QStringList logVerwacht =
        g.Plek == KlasBestand::Log ? QStringList{"Anna 1"} : QStringList{"Bram 1", "Anna 1"};
    EXPECT_EQ(LogPaginas(), logVerwacht);
    EXPECT_TRUE(Wachtend().isEmpty());
    EXPECT_EQ(LeesBestand(werkstuk), "mijn werkstuk");
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, VreemdBestand,
    ::testing::Values(Vreemd{"KoppelingAlsScorebestand", KlasBestand::Score, koppeling,
                             "koppeling"},
                      Vreemd{"FifoAlsScorebestand", KlasBestand::Score, fifo, "FIFO"},
                      Vreemd{"MapAlsScorebestand", KlasBestand::Score, mapOpDePlaats, "map"},
                      Vreemd{"KoppelingAlsLogboek", KlasBestand::Log, koppeling, "koppeling"},
                      Vreemd{"FifoAlsLogboek", KlasBestand::Log, fifo, "FIFO"},
                      Vreemd{"MapAlsLogboek", KlasBestand::Log, mapOpDePlaats, "map"},
                      Vreemd{"KoppelingAlsSlot", KlasBestand::Slot, koppeling, "haal het weg"},
                      Vreemd{"FifoAlsSlot", KlasBestand::Slot, fifo, "haal het weg"},
                      Vreemd{"MapAlsSlot", KlasBestand::Slot, mapOpDePlaats, "haal het weg"}),
    GevalNaam);

// --- a disk that fills up part-way through a write ---------------------------

// Writes into files whose path holds `deel` stop after `ruimte` bytes, as on a
// disk that is full: a short write, then ENOSPC. A new file that has no name
// yet shows as "#inode (deleted)" in its folder.
class VolleSchijf final : public Bestandssysteem {
public:
    VolleSchijf(QString voorvoegsel, qint64 ruimte)
        : voorvoegsel_(std::move(voorvoegsel)), ruimte_(ruimte) {}
    ssize_t Schrijf(int fd, const char* data, size_t aantal) override {
        const QString naam = QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(fd));
        if (!naam.contains(voorvoegsel_)) {
            return Bestandssysteem::Schrijf(fd, data, aantal);
        }
        if (ruimte_ == 0) {
            errno = ENOSPC;
            return -1;
        }
        const qint64 deel = std::min<qint64>(ruimte_, qint64(aantal));
        ruimte_ -= deel;
        return Bestandssysteem::Schrijf(fd, data, size_t(deel));
    }

private:
    QString voorvoegsel_;
    qint64 ruimte_;
};

struct Vol : GenoemdGeval {
    const char* Voorvoegsel;
    bool ScoreWacht;
};

class SchijfVol : public KlasMap, public ::testing::WithParamInterface<Vol> {};

TEST_P(SchijfVol, LaatHetOudeBestandHeelEnLevertLaterAf) {
    ASSERT_TRUE(Pagina("Bram", 40, 1));
    const QByteArray scoreVoor = LeesBestand(pad);
    const QByteArray logVoor = LeesBestand(log);
    ZetBestandssysteem(std::make_unique<VolleSchijf>(GetParam().Voorvoegsel, 30));
    QStringList fouten;
    EXPECT_EQ(Pagina("Anna", 55, 1, &fouten), !GetParam().ScoreWacht);
    if (GetParam().ScoreWacht) {
        EXPECT_EQ(LeesBestand(pad), scoreVoor);
    } else {
        EXPECT_EQ(LeesBestand(log), logVoor);
    }
    ASSERT_EQ(fouten.size(), 1);
    EXPECT_TRUE(fouten[0].contains("de schijf is vol")) << fouten[0].toStdString();
    EXPECT_EQ(Wachtend().size(), 1);

    // Room again: the next page brings the one that waited first.
    ZetBestandssysteem(std::make_unique<Bestandssysteem>());
    EXPECT_TRUE(Pagina("Anna", 75, 2, &fouten));
    ASSERT_EQ(fouten.size(), 1);
    EXPECT_TRUE(fouten[0].contains("1 eerder bewaarde")) << fouten[0].toStdString();
    EXPECT_EQ(LeesBestand(pad),
              ScoreTekst(Tabel({{"Anna", 75, 1}, {"Anna", 55, 1}, {"Bram", 40, 1}})));
    EXPECT_EQ(LogPaginas(), (QStringList{"Bram 1", "Anna 1", "Anna 2"}));
    EXPECT_TRUE(Wachtend().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Bestanden, SchijfVol,
                         ::testing::Values(Vol{"ScoreBestand", "/klas/#", true},
                                           Vol{"Logboek", "/klas/resultaten.csv", false}),
                         GevalNaam);

// The same on a real small disk, where this test may mount one.
TEST_F(KlasMap, EenEchteVolleSchijfLaatDeTopTienHeel) {
    if (geteuid() != 0 ||
        ::mount("tmpfs", QFile::encodeName(klas).constData(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    }
    const auto ontkoppel = qScopeGuard([&] { ::umount(QFile::encodeName(klas).constData()); });
    SchrijfBestand(pad, ScoreTekst(TienRijen("P")));
    ASSERT_TRUE(Pagina("Bram", 95, 1));
    const QByteArray voor = LeesBestand(pad);
    // Fill the disk to its last byte.
    {
        QFile vuller(klas + "/vuller");
        ASSERT_TRUE(vuller.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray blok(4096, 'x');
        while (vuller.write(blok) == blok.size()) {
        }
        while (vuller.write("x", 1) == 1) {
        }
    }
    QStringList fouten;
    EXPECT_FALSE(Pagina("Anna", 97, 1, &fouten));
    EXPECT_EQ(LeesBestand(pad), voor);
    ASSERT_FALSE(fouten.isEmpty());
    EXPECT_TRUE(fouten.join('\n').contains("de schijf is vol")) << fouten.join('\n').toStdString();

    QFile::remove(klas + "/vuller");
    EXPECT_TRUE(Pagina("Anna", 99, 2));
    ScoreTabel verwacht = TienRijen("P");
    RangschikScore(verwacht, "Bram", 95, 1);
    RangschikScore(verwacht, "Anna", 97, 1);
    RangschikScore(verwacht, "Anna", 99, 1);
    EXPECT_EQ(LeesBestand(pad), ScoreTekst(verwacht));
    EXPECT_EQ(LogPaginas(), (QStringList{"Bram 1", "Anna 1", "Anna 2"}));
}

// --- three pages that cannot go, then can ------------------------------------

class DriePaginasWachten : public KlasMap, public ::testing::WithParamInterface<bool> {};

TEST_P(DriePaginasWachten, EnKomenInVolgordeEenKeerAan) {
    const bool volgendeStart = GetParam();
    ASSERT_TRUE(Pagina("Bram", 20, 1));
    // A folder where the lock belongs: nothing can be written.
    ASSERT_TRUE(QDir().mkpath(pad + ".lock"));
    ScoreTabel verwacht = Tabel({{"Bram", 20, 1}});
    const double totalen[] = {20, 20, 10};
    for (int i = 0; i < 3; ++i) {
        QStringList fouten;
        EXPECT_FALSE(Pagina("Anna", totalen[i], i + 1, &fouten));
        ASSERT_EQ(fouten.size(), 1);
        EXPECT_TRUE(fouten[0].contains(pad + ".lock")) << fouten[0].toStdString();
        EXPECT_TRUE(fouten[0].contains("afgeleverd zodra het kan")) << fouten[0].toStdString();
        RangschikScore(verwacht, "Anna", totalen[i], 1);
        // Meanwhile the list shows the file with the waiting totals ranked in.
        EXPECT_EQ(tabel, verwacht);
    }
    EXPECT_EQ(LeesBestand(pad), ScoreTekst(Tabel({{"Bram", 20, 1}})));
    EXPECT_EQ(Wachtend().size(), 3);

    QDir(pad + ".lock").removeRecursively();
    ::testing::internal::CaptureStderr();
    if (volgendeStart) {
        tabel = LeverWachtendeAf(plek, WachtrijPad(), ScoreTabel{}).Tabel;
    } else {
        RangschikScore(verwacht, "Anna", 30, 1);
        const Resultaat r = MaakResultaat("Anna", 1, 4, 20, 20, {});
        EXPECT_TRUE(RangschikInBestand(plek, tabel, "Anna", 30, 1, &r));
    }
    const QStringList fouten = foutregels(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(fouten.size(), 1);
    EXPECT_TRUE(fouten[0].contains("3 eerder bewaarde")) << fouten[0].toStdString();
    EXPECT_EQ(LeesBestand(pad), ScoreTekst(verwacht));
    EXPECT_EQ(tabel, verwacht);
    QStringList paginas{"Bram 1", "Anna 1", "Anna 2", "Anna 3"};
    if (!volgendeStart) {
        paginas << "Anna 4";
    }
    EXPECT_EQ(LogPaginas(), paginas);
    EXPECT_TRUE(Wachtend().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(WachtrijPad()));
}

INSTANTIATE_TEST_SUITE_P(Daarna, DriePaginasWachten, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "BijDeVolgendeStart" : "MetDeVolgendePagina");
});

// --- the window goes on while the step is slow --------------------------------

class TraagHernoemen final : public Bestandssysteem {
public:
    int Hernoem(const char* van, const char* naar) override {
        QThread::msleep(300);
        return Bestandssysteem::Hernoem(van, naar);
    }
};

TEST_F(KlasMap, HetVensterLooptDoorTerwijlDeStapDuurt) {
    ZetScorePad(pad);
    ZetBestandssysteem(std::make_unique<TraagHernoemen>());
    int tikken = 0;
    QTimer klok;
    QObject::connect(&klok, &QTimer::timeout, [&] { ++tikken; });
    klok.start(20);
    ScoreTabel t;
    EXPECT_TRUE(BewaarScore(t, "Anna", 12, 1));
    ZetScorePad({});
    EXPECT_EQ(t, Tabel({{"Anna", 12, 1}}));
    // The window's timers ran while the files were written.
    EXPECT_GT(tikken, 10);
}

} // namespace
