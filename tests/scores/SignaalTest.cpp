#include "Gevallen.h"
#include "Omgeving.h"
#include "ScoreBestand.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <ostream>

// A logout sends SIGTERM, Ctrl+C SIGINT: the program ends as through its
// closing screen, after the step it is in, never in the middle of a write.
namespace {

// Whether the process has its own handler for `signaal` (SigCgt in /proc).
bool vangtSignaal(qint64 pid, int signaal) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& regel : status.readAll().split('\n')) {
        if (regel.startsWith("SigCgt:")) {
            const quint64 masker = regel.mid(7).trimmed().toULongLong(nullptr, 16);
            return (masker >> (signaal - 1)) & 1;
        }
    }
    return false;
}

// Waits until `klaar` holds, at most `ms` milliseconds; a guard against a
// hang, not a measure of speed.
bool wachtOp(const std::function<bool()>& klaar, int ms) {
    QElapsedTimer klok;
    klok.start();
    while (!klaar()) {
        if (klok.hasExpired(ms)) {
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

struct Moment : GenoemdGeval {
    int Signaal;
    int NaMs; // after the handler is in place
};

class HetProgramma : public ::testing::TestWithParam<Moment> {};

TEST_P(HetProgramma, EindigtNormaalOpEenSignaal) {
    QTemporaryDir thuis;
    QProcess programma;
    programma.setProcessEnvironment(Omgeving(thuis.path()));
    programma.start(KLOPSEL_PROGRAMMA, {});
    ASSERT_TRUE(programma.waitForStarted(30000));
    const qint64 pid = programma.processId();
    EXPECT_TRUE(wachtOp([&] { return vangtSignaal(pid, GetParam().Signaal); }, 30000));
    QThread::msleep(GetParam().NaMs);
    ::kill(static_cast<pid_t>(pid), GetParam().Signaal);
    ASSERT_TRUE(programma.waitForFinished(30000));
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Momenten, HetProgramma,
                         ::testing::Values(Moment{"SigtermMeteen", SIGTERM, 0},
                                           Moment{"SigintMeteen", SIGINT, 0},
                                           // The name box of the start-up is open by then.
                                           Moment{"SigtermBijDeNaamvraag", SIGTERM, 4500}),
                         GevalNaam);

class TijdensHetSchrijven : public ::testing::TestWithParam<int> {};

TEST_P(TijdensHetSchrijven, MaaktDeScoreAfEnLaatNiets) {
    QTemporaryDir map;
    const QString dataMap = map.filePath("Data");
    ASSERT_TRUE(QDir().mkpath(dataMap));
    const QRegularExpression tijdelijk(R"(^scores1\.dat\.[A-Za-z0-9]{6}$)");
    const auto tijdelijkeBestanden = [&] {
        return QDir(dataMap).entryList(QDir::Files | QDir::Hidden).filter(tijdelijk);
    };

    QProcess proces;
    QProcessEnvironment omgeving = Omgeving(map.path());
    // Each write stands still just before its file is put in place.
    omgeving.insert("RANGSCHIKKER_HERNOEM_MS", "1500");
    proces.setProcessEnvironment(omgeving);
    proces.start(RANGSCHIKKER, {dataMap + "/scores1.dat", "Anna", "1", "10", "20", "30", "40"});
    ASSERT_TRUE(wachtOp([&] { return !tijdelijkeBestanden().isEmpty(); }, 30000));
    ::kill(static_cast<pid_t>(proces.processId()), GetParam());
    ASSERT_TRUE(proces.waitForFinished(30000));

    EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proces.exitCode(), 0);
    EXPECT_TRUE(tijdelijkeBestanden().isEmpty()) << tijdelijkeBestanden().join(' ').toStdString();
    // The write that was under way is whole.
    QFile f(dataMap + "/scores1.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    ScoreTabel t;
    ASSERT_EQ(LeesScoreTekst(inhoud, t), 10);
    EXPECT_EQ(ScoreTekst(t), inhoud);
    EXPECT_EQ(t[0].Naam, "Anna");
}

INSTANTIATE_TEST_SUITE_P(Signalen, TijdensHetSchrijven, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) {
                             return std::string(info.param == SIGTERM ? "Sigterm" : "Sigint");
                         });

// A share that is gone leaves a file step hanging inside the system: the
// program still ends on SIGTERM, if not the normal way then as without a handler.
TEST(EenVastgelopenStap, HoudtHetEindeNietTegen) {
    QTemporaryDir map;
    const QString dataMap = map.filePath("Data");
    ASSERT_TRUE(QDir().mkpath(dataMap));
    QProcess proces;
    QProcessEnvironment omgeving = Omgeving(map.path());
    omgeving.insert("RANGSCHIKKER_HERNOEM_HANGT", "1");
    proces.setProcessEnvironment(omgeving);
    proces.start(RANGSCHIKKER, {dataMap + "/scores1.dat", "Anna", "1", "10", "20"});
    const QRegularExpression tijdelijk(R"(^scores1\.dat\.[A-Za-z0-9]{6}$)");
    ASSERT_TRUE(wachtOp(
        [&] { return !QDir(dataMap).entryList(QDir::Files).filter(tijdelijk).isEmpty(); }, 30000));
    ::kill(static_cast<pid_t>(proces.processId()), SIGTERM);
    EXPECT_TRUE(proces.waitForFinished(30000)) << "SIGTERM did not end the program";
    proces.kill();
    proces.waitForFinished();
}

} // namespace
