#include "Bestanden.h"
#include "Gevallen.h"
#include "Omgeving.h"
#include "Resultaten.h"
#include "ResultatenLezen.h"
#include "ScoreBestand.h"
#include "Tabellen.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

// Copies of the score step in processes of their own: several at the same
// moment, and one run by an ordinary user where the score file or its folder
// does not let it read or write.
namespace {

// The settings file of a school naming the shared score file.
void instelling(const QString& configMap, const QString& bestand) {
    SchrijfBestand(configMap + "/klopsel/klopsel.conf",
                   "[Scores]\nBestand=" + bestand.toUtf8() + "\n");
}

struct Gelijktijdig : GenoemdGeval {
    bool ViaInstelling;
};

class VierProcessen : public ::testing::TestWithParam<Gelijktijdig> {};

TEST_P(VierProcessen, LatenSamenPreciesDeTopTienVanAlleTotalen) {
    QTemporaryDir map;
    const QString pad = map.filePath("klas/scores1.dat");
    ASSERT_TRUE(QDir().mkpath(map.filePath("klas")));
    QProcessEnvironment omgeving = Omgeving(map.path());
    if (GetParam().ViaInstelling) {
        instelling(map.filePath(".config"), pad);
    }
    // Every rename takes a moment, as on a busy network folder, so the steps of
    // the four overlap.
    omgeving.insert("RANGSCHIKKER_HERNOEM_MS", "3");

    constexpr int Processen = 4;
    constexpr int Totalen = 200;
    ScoreTabel verwacht;
    std::vector<std::unique_ptr<QProcess>> processen;
    for (int p = 0; p < Processen; ++p) {
        const QString naam = QString("Kind %1").arg(p + 1);
        const int soort = 1 + p % 2;
        // All totals differ, so the top ten does not depend on their order.
        QStringList args{GetParam().ViaInstelling ? "-" : pad, naam, QString::number(soort)};
        for (int i = 0; i < Totalen; ++i) {
            const int totaal = Processen * i + p + 1;
            args << QString::number(totaal);
            RangschikScore(verwacht, naam, totaal, soort);
        }
        auto& proces = processen.emplace_back(std::make_unique<QProcess>());
        proces->setProcessEnvironment(omgeving);
        proces->start(RANGSCHIKKER, args);
    }
    for (auto& proces : processen) {
        ASSERT_TRUE(proces->waitForFinished(300000));
        EXPECT_EQ(proces->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(proces->exitCode(), 0) << proces->readAllStandardError().toStdString();
    }
    EXPECT_EQ(LeesBestand(pad), ScoreTekst(verwacht));
    EXPECT_EQ(QDir(map.filePath("klas")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"resultaten.csv", "scores1.dat"}));
    // Every page in the log once, each copy's pages in their order.
    const ResultatenLezing log =
        LeesResultatenTekst(LeesBestand(map.filePath("klas/resultaten.csv")));
    EXPECT_EQ(log.Overgeslagen, 0);
    std::map<QString, int> laatstePagina;
    for (const Resultaat& r : log.Resultaten) {
        EXPECT_EQ(r.Pagina, ++laatstePagina[r.Naam]) << r.Naam.toStdString();
    }
    EXPECT_EQ(log.Resultaten.size(), Processen * Totalen);
}

INSTANTIATE_TEST_SUITE_P(Bestanden, VierProcessen,
                         ::testing::Values(Gelijktijdig{"EigenBestand", false},
                                           Gelijktijdig{"BestandUitDeInstelling", true}),
                         GevalNaam);

// A page marked by an ordinary user (root may read and write anything).
constexpr uint Gewoon = 65534;

void zetEigenaar(const QString& map) {
    if (geteuid() != 0) {
        return;
    }
    ASSERT_EQ(::chown(QFile::encodeName(map).constData(), Gewoon, Gewoon), 0);
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        ASSERT_EQ(::lchown(QFile::encodeName(it.next()).constData(), Gewoon, Gewoon), 0);
    }
}

void startAlsGewoneGebruiker(QProcess& proces, const QStringList& args) {
    if (geteuid() == 0) {
        proces.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                            "--", RANGSCHIKKER} +
                                    args);
    } else {
        proces.start(RANGSCHIKKER, args);
    }
}

struct Onbewaard : GenoemdGeval {
    // Makes the state; returns the score file's path, or "-" for the program's own.
    std::function<QString(const QString& map)> Maak;
    // The path the program uses, as it must name it on standard error.
    std::function<QString(const QString& map)> Bestand;
    bool ToontBestand; // the list shows the file; otherwise the last table read
};

// Fewer than ten records: rows a read leaves alone must not keep a ranked total.
const QByteArray DrieRijen = "\"Bram\",90,1\r\n\"Cor\",80,2\r\n\"Dirk\",70,1\r\n";

QString bestandMetRechten(const QString& map, QFileDevice::Permissions bestand,
                          QFileDevice::Permissions mapRechten) {
    const QString pad = map + "/Data/scores1.dat";
    SchrijfBestand(pad, DrieRijen);
    QFile::setPermissions(pad, bestand);
    QFile::setPermissions(map + "/Data", mapRechten);
    return pad;
}

const auto Rwx = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
const auto Rx = QFileDevice::ReadOwner | QFileDevice::ExeOwner;

class OnbewaardeScore : public ::testing::TestWithParam<Onbewaard> {};

TEST_P(OnbewaardeScore, LaatHetBestandHeelEnZegtWelkBestand) {
    QTemporaryDir map;
    zetEigenaar(map.path());
    const QString arg = GetParam().Maak(map.path());
    zetEigenaar(map.path());
    const QString bestand = GetParam().Bestand(map.path());
    const bool wasMap = QFileInfo(bestand).isDir();
    const QByteArray voor = LeesBestand(bestand);
    const QStringList inMap =
        QDir(QFileInfo(bestand).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden);

    QProcess proces;
    proces.setProcessEnvironment(Omgeving(map.path() + "/thuis"));
    startAlsGewoneGebruiker(proces, {arg, "Anna", "1", "95"});
    ASSERT_TRUE(proces.waitForFinished(60000));
    const QByteArray lijst = proces.readAllStandardOutput();
    const QStringList fouten = QString::fromUtf8(proces.readAllStandardError())
                                   .split('\n', Qt::SkipEmptyParts)
                                   .filter(QRegularExpression("^klopsel: "));

    EXPECT_EQ(proces.exitCode(), 1) << "the total was stored";
    EXPECT_EQ(QFileInfo(bestand).isDir(), wasMap);
    EXPECT_EQ(LeesBestand(bestand), voor);
    // Only the log may have been added to: the page's record reached it.
    QStringList nu =
        QDir(QFileInfo(bestand).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden);
    nu.removeOne("resultaten.csv");
    EXPECT_EQ(nu, inMap);
    // What the file holds, or the last table read (none, in a process that
    // just started), with the total that waits ranked in.
    ScoreTabel getoond;
    if (GetParam().ToontBestand) {
        LeesScoreTekst(voor, getoond);
    }
    RangschikScore(getoond, "Anna", 95, 1);
    EXPECT_EQ(lijst, ScoreTekst(getoond));
    ASSERT_EQ(fouten.size(), 1);
    EXPECT_TRUE(fouten[0].contains(bestand)) << fouten[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, OnbewaardeScore,
    ::testing::Values(Onbewaard{"BestandZonderLeesrecht",
                                [](const QString& m) {
                                    return bestandMetRechten(m, QFileDevice::WriteOwner, Rwx);
                                },
                                [](const QString& m) { return m + "/Data/scores1.dat"; }, false},
                      Onbewaard{"MapInPlaatsVanHetBestand",
                                [](const QString& m) {
                                    QDir().mkpath(m + "/Data/scores1.dat");
                                    return m + "/Data/scores1.dat";
                                },
                                [](const QString& m) { return m + "/Data/scores1.dat"; }, false},
                      Onbewaard{"AlleenLezenMap",
                                [](const QString& m) {
                                    return bestandMetRechten(
                                        m, QFileDevice::ReadOwner | QFileDevice::WriteOwner, Rx);
                                },
                                [](const QString& m) { return m + "/Data/scores1.dat"; }, true},
                      Onbewaard{"AlleenLezenThuismap",
                                [](const QString& m) {
                                    QDir().mkpath(m + "/thuis");
                                    QFile::setPermissions(m + "/thuis", Rx);
                                    return QString("-");
                                },
                                [](const QString& m) {
                                    return m + "/thuis/.local/share/klopsel/scores1.dat";
                                },
                                false}),
    GevalNaam);

// The pages in a log as "name page", in file order.
QStringList logPaginas(const QString& pad) {
    QStringList paginas;
    const ResultatenLezing log = LeesResultatenTekst(LeesBestand(pad));
    EXPECT_EQ(log.Overgeslagen, 0);
    for (const Resultaat& r : log.Resultaten) {
        paginas << QString("%1 %2").arg(r.Naam).arg(r.Pagina);
    }
    return paginas;
}

// A share so slow that copies wait past the lock's time: pages wait in each
// child's own folder and come with a later page or the next start, none lost.
TEST(TraagDelen, VeelSchrijversVerliezenGeenPagina) {
    QTemporaryDir map;
    const QString klas = map.filePath("klas");
    const QString pad = klas + "/scores1.dat";
    ASSERT_TRUE(QDir().mkpath(klas));
    constexpr int Processen = 6;
    constexpr int Totalen = 8;
    ScoreTabel verwacht;
    std::vector<std::unique_ptr<QProcess>> processen;
    for (int p = 0; p < Processen; ++p) {
        const QString naam = QString("Kind%1").arg(p + 1);
        QStringList args{pad, naam, "1"};
        for (int i = 0; i < Totalen; ++i) {
            const int totaal = Processen * i + p + 1;
            args << QString::number(totaal);
            RangschikScore(verwacht, naam, totaal, 1);
        }
        QProcessEnvironment omgeving = Omgeving(map.filePath(naam));
        omgeving.insert("RANGSCHIKKER_HERNOEM_MS", "600");
        auto& proces = processen.emplace_back(std::make_unique<QProcess>());
        proces->setProcessEnvironment(omgeving);
        proces->start(RANGSCHIKKER, args);
    }
    int gewacht = 0;
    for (auto& proces : processen) {
        ASSERT_TRUE(proces->waitForFinished(300000));
        gewacht += QString::fromUtf8(proces->readAllStandardError()).count("wacht in");
    }
    // Each child starts once more: what still waits comes now.
    for (int p = 0; p < Processen; ++p) {
        const QString naam = QString("Kind%1").arg(p + 1);
        ASSERT_EQ(QProcess::execute(
                      "env", QStringList{"HOME=" + map.filePath(naam),
                                         "XDG_CONFIG_HOME=" + map.filePath("geen"),
                                         "XDG_CONFIG_DIRS=" + map.filePath("geen"),
                                         "XDG_DATA_HOME=" + map.filePath(naam + "/.local/share"),
                                         RANGSCHIKKER, pad, naam, "1"}),
                  0);
        EXPECT_FALSE(QFileInfo::exists(map.filePath(naam + "/.local/share/klopsel/"
                                                           "wachtende-paginas.json")));
    }
    ::testing::Test::RecordProperty("PaginasDieWachtten", gewacht);
    EXPECT_EQ(LeesBestand(pad), ScoreTekst(verwacht));
    const QStringList paginas = logPaginas(klas + "/resultaten.csv");
    EXPECT_EQ(paginas.size(), Processen * Totalen);
    for (int p = 0; p < Processen; ++p) {
        const QStringList vanKind =
            paginas.filter(QRegularExpression(QString("^Kind%1 ").arg(p + 1)));
        QStringList inVolgorde;
        for (int i = 1; i <= Totalen; ++i) {
            inVolgorde << QString("Kind%1 %2").arg(p + 1).arg(i);
        }
        EXPECT_EQ(vanKind, inVolgorde);
    }
}

// Waiting pages are delivered by a copy that is killed again and again on the
// way: each page lands in the log once and is ranked once, in order.
TEST(Aflevering, EenKillOnderwegLevertNietsTweeKeerAf) {
    QTemporaryDir map;
    const QString klas = map.filePath("klas");
    const QString pad = klas + "/scores1.dat";
    ASSERT_TRUE(QDir().mkpath(klas));
    QProcessEnvironment omgeving = Omgeving(map.path());
    // Equal totals, so the order of ranking shows in the names' order.
    const QList<int> totalen = {10, 10, 20, 30, 30, 40, 50, 50, 60, 70, 70, 80};
    QStringList args{pad, "Anna", "1"};
    ScoreTabel verwacht = Tabel({{"Bram", 30, 2}, {"Cor", 10, 2}});
    SchrijfBestand(pad, ScoreTekst(verwacht));
    for (const int t : totalen) {
        args << QString::number(t);
        RangschikScore(verwacht, "Anna", t, 1);
    }
    // A folder where the lock belongs: every page waits.
    ASSERT_TRUE(QDir().mkpath(pad + ".lock"));
    QProcess eerst;
    eerst.setProcessEnvironment(omgeving);
    eerst.start(RANGSCHIKKER, args);
    ASSERT_TRUE(eerst.waitForFinished(60000));
    ASSERT_EQ(eerst.exitCode(), 1);
    ASSERT_TRUE(QDir(pad + ".lock").removeRecursively());

    omgeving.insert("RANGSCHIKKER_HERNOEM_MS", "80");
    std::mt19937 toeval(20261217);
    std::uniform_int_distribution<int> wacht(0, 900);
    for (int ronde = 0; ronde < 12; ++ronde) {
        QProcess bezorger;
        bezorger.setProcessEnvironment(omgeving);
        bezorger.start(RANGSCHIKKER, {pad, "Anna", "1"});
        ASSERT_TRUE(bezorger.waitForStarted(30000));
        QThread::msleep(wacht(toeval));
        bezorger.kill();
        ASSERT_TRUE(bezorger.waitForFinished(30000));
    }
    QProcess laatste;
    laatste.setProcessEnvironment(omgeving);
    laatste.start(RANGSCHIKKER, {pad, "Anna", "1"});
    ASSERT_TRUE(laatste.waitForFinished(60000));

    EXPECT_EQ(LeesBestand(pad), ScoreTekst(verwacht));
    QStringList inVolgorde;
    for (int i = 1; i <= totalen.size(); ++i) {
        inVolgorde << QString("Anna %1").arg(i);
    }
    EXPECT_EQ(logPaginas(klas + "/resultaten.csv"), inVolgorde);
}

// Two children's accounts in one group share a class folder, as a school sets
// it up; each logs in with the usual umask 022.
class TweeKinderen : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "making accounts and switching to them needs root";
        }
        const QString n = QString::number(QCoreApplication::applicationPid());
        groep_ = "klkl" + n;
        kinderen_ = {"klka" + n, "klkb" + n};
        ASSERT_EQ(QProcess::execute("groupadd", {groep_}), 0);
        for (const QString& kind : kinderen_) {
            ASSERT_EQ(QProcess::execute("useradd", {"-M", "-N", "-g", "users", "-G", groep_, kind}),
                      0);
        }
        ASSERT_TRUE(QFile::setPermissions(map.path(), QFileDevice::Permissions(0x7755)));
    }
    void TearDown() override {
        for (const QString& kind : kinderen_) {
            QProcess::execute("userdel", {kind});
        }
        if (!groep_.isEmpty()) {
            QProcess::execute("groupdel", {groep_});
        }
    }
    QString Thuis(int kind) const { return map.filePath(kinderen_[kind]); }
    // One start of the program as child `kind`: ranks `totalen` (delivers what
    // waits, when none). Its exit status, and its standard error in `fouten`.
    int Speel(int kind, const QStringList& totalen, QString* fouten) {
        const QString thuis = Thuis(kind);
        QDir().mkpath(thuis);
        QProcess::execute("chown", {kinderen_[kind] + ":users", thuis});
        QProcess proces;
        proces.setProcessEnvironment(Omgeving(thuis));
        proces.start("sh",
                     QStringList{"-c", "umask 022; exec \"$@\"", "sh", "setpriv",
                                 "--reuid=" + kinderen_[kind], "--regid=users", "--init-groups",
                                 RANGSCHIKKER, Klas() + "/scores1.dat", Naam(kind), "1"} +
                         totalen);
        EXPECT_TRUE(proces.waitForFinished(60000));
        *fouten = QString::fromUtf8(proces.readAllStandardError());
        return proces.exitCode();
    }
    QString Klas() const { return map.filePath("klas"); }
    static QString Naam(int kind) { return kind == 0 ? "A" : "B"; }
    // Everything below the test's folder but the class folder: path, mode, size.
    QStringList Buiten() const {
        QStringList alles;
        QDirIterator it(map.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            const QFileInfo info(p);
            if (!p.startsWith(Klas()) && !info.isDir()) {
                alles << QString("%1 %2 %3").arg(p).arg(info.permissions()).arg(info.size());
            }
        }
        return alles;
    }

    QTemporaryDir map;
    QString groep_;
    QStringList kinderen_;
};

TEST_P(TweeKinderen, LeverenElkePaginaAfInDeKlasmap) {
    const bool plakbit = GetParam() == 03775;
    ASSERT_EQ(QProcess::execute("install",
                                {"-d", "-g", groep_, "-m", QString::number(GetParam(), 8), Klas()}),
              0);
    const QStringList buitenVoor = Buiten();
    QString fouten;
    EXPECT_EQ(Speel(0, {"10", "20"}, &fouten), 0) << fouten.toStdString();
    const int b = Speel(1, {"15", "25"}, &fouten);
    if (plakbit) {
        // The folder lets no one replace another's file: B's totals wait at B's.
        EXPECT_EQ(b, 1);
        EXPECT_TRUE(fouten.contains("wacht in")) << fouten.toStdString();
    } else {
        EXPECT_EQ(b, 0) << fouten.toStdString();
        EXPECT_FALSE(fouten.contains("klopsel:")) << fouten.toStdString();
    }
    EXPECT_EQ(Speel(0, {"30"}, &fouten), 0) << fouten.toStdString();
    if (plakbit) {
        // The administrator mends the folder; B's next start delivers.
        ASSERT_EQ(QProcess::execute("chmod", {"-t", Klas()}), 0);
        EXPECT_EQ(Speel(1, {}, &fouten), 0);
        EXPECT_TRUE(fouten.contains("2 eerder bewaarde")) << fouten.toStdString();
    }

    ScoreTabel verwacht;
    for (const auto& [naam, totaal] : std::vector<std::pair<QString, int>>{
             {"A", 10}, {"A", 20}, {"B", 15}, {"B", 25}, {"A", 30}}) {
        RangschikScore(verwacht, naam, totaal, 1);
    }
    EXPECT_EQ(LeesBestand(Klas() + "/scores1.dat"), ScoreTekst(verwacht));
    EXPECT_EQ(logPaginas(Klas() + "/resultaten.csv"),
              (QStringList{"A 1", "A 2", "B 1", "B 2", "A 1"}));
    for (const char* naam : {"scores1.dat", "resultaten.csv"}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(Klas() + "/" + naam).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0060, 0060u) << naam;
        EXPECT_EQ(st.st_mode & 0002, 0u) << naam;
    }
    EXPECT_EQ(QDir(Klas()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"resultaten.csv", "scores1.dat"}));
    // Nothing outside the class folder, the children's own folders included,
    // is left changed.
    EXPECT_EQ(Buiten(), buitenVoor);
}

INSTANTIATE_TEST_SUITE_P(Mappen, TweeKinderen, ::testing::Values(02775, 03775),
                         [](const auto& info) {
                             return std::string(info.param == 02775 ? "Map2775"
                                                                    : "Map3775MetPlakbit");
                         });

} // namespace
