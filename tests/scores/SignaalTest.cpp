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

// Reads on in Qt's painting report on the program's standard error: true once
// a line says the name box (a QInputDialog) was drawn. `rest` keeps an
// unfinished last line for the next call.
bool naamvraagGetekend(QProcess& programma, QByteArray& rest) {
    programma.waitForReadyRead(50);
    rest += programma.readAllStandardError();
    const qsizetype einde = rest.lastIndexOf('\n');
    if (einde < 0) {
        return false;
    }
    const QList<QByteArray> regels = rest.first(einde).split('\n');
    rest.remove(0, einde + 1);
    for (const QByteArray& regel : regels) {
        if (regel.contains("Drawing ") && regel.contains(" of QInputDialog(")) {
            return true;
        }
    }
    return false;
}

struct Moment : GenoemdGeval {
    int Signaal;
    bool BijDeNaamvraag; // else as soon as the handler is in place
};

class HetProgramma : public ::testing::TestWithParam<Moment> {};

TEST_P(HetProgramma, EindigtNormaalOpEenSignaal) {
    QTemporaryDir thuis;
    QProcess programma;
    QProcessEnvironment omgeving = Omgeving(thuis.path());
    if (GetParam().BijDeNaamvraag) {
        // Qt's own report of what it paints tells when the name box is on the screen.
        omgeving.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
    }
    programma.setProcessEnvironment(omgeving);
    programma.setReadChannel(QProcess::StandardError);
    programma.start(KLOPSEL_PROGRAMMA, {});
    ASSERT_TRUE(programma.waitForStarted(30000));
    const qint64 pid = programma.processId();
    EXPECT_TRUE(wachtOp([&] { return vangtSignaal(pid, GetParam().Signaal); }, 30000));
    if (GetParam().BijDeNaamvraag) {
        QByteArray verslag;
        ASSERT_TRUE(wachtOp([&] { return naamvraagGetekend(programma, verslag); }, 60000))
            << "the name box never showed";
    }
    ::kill(static_cast<pid_t>(pid), GetParam().Signaal);
    ASSERT_TRUE(programma.waitForFinished(30000));
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Momenten, HetProgramma,
                         ::testing::Values(Moment{"SigtermMeteen", SIGTERM, false},
                                           Moment{"SigintMeteen", SIGINT, false},
                                           Moment{"SigtermBijDeNaamvraag", SIGTERM, true}),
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
