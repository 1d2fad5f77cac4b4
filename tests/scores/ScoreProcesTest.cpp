#include "Bestanden.h"
#include "Gevallen.h"
#include "Omgeving.h"
#include "ScoreBestand.h"
#include "Tabellen.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <unistd.h>

// Copies of the score step in processes of their own: several at the same
// moment, and one run by an ordinary user where the score file or its folder
// does not let it read or write.
namespace {

// The settings file of a school naming the shared score file.
void instelling(const QString& configMap, const QString& bestand) {
    Schrijf(configMap + "/klopsel/klopsel.conf", "[Scores]\nBestand=" + bestand.toUtf8() + "\n");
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
    EXPECT_EQ(Lees(pad), ScoreTekst(verwacht));
    EXPECT_EQ(QDir(map.filePath("klas")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"scores1.dat"});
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
    Schrijf(pad, DrieRijen);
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
    const QByteArray voor = Lees(bestand);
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
    EXPECT_EQ(Lees(bestand), voor);
    EXPECT_EQ(QDir(QFileInfo(bestand).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden),
              inMap);
    // What the file holds, or the last table read: none, in a process that just started.
    ScoreTabel getoond;
    if (GetParam().ToontBestand) {
        LeesScoreTekst(voor, getoond);
    }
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
                      Onbewaard{"AlleenLezenBestand",
                                [](const QString& m) {
                                    return bestandMetRechten(m, QFileDevice::ReadOwner, Rwx);
                                },
                                [](const QString& m) { return m + "/Data/scores1.dat"; }, true},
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

} // namespace
