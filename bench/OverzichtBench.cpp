// The teacher's overview on a log of 100,000 records: reading it, working out
// the figures, opening the window, and the two clicks a teacher makes most
// (another period, another child). Apart from those, with --schrijf and
// --open, a log of a million records opened in a process of its own, so its
// peak memory is the window's alone.

#include "KlasLog.h"
#include "Overzicht.h"
#include "OverzichtTabel.h"
#include "frmOverzicht.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace {

// Some two years of a class of 25, cut to exactly 100,000 records.
QList<Resultaat> klasRecords() {
    KlasInstelling klas;
    klas.Weken = 104;
    klas.OefenKans = 0.9;
    klas.PaginasPerSessie = 10;
    klas.Tot = QDate(2025, 6, 27);
    QList<Resultaat> records = MaakKlasLog(klas, KLOPSEL_SOURCE_DIR "/install/Data/klopsel.txt");
    if (records.size() < 100000) {
        throw std::runtime_error("the generated log is too small");
    }
    records.resize(100000);
    return records;
}

void schrijfBestand(const QString& pad, const QByteArray& tekst) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(tekst) != tekst.size()) {
        throw std::runtime_error("cannot write the log");
    }
}

class GroteLog {
public:
    GroteLog() {
        const QByteArray tekst = KlasLogTekst(klasRecords());
        schrijfBestand(Pad(), tekst);
        grootte_ = tekst.size();
        klas_ = MaakKlas(LeesLogboekTekst(tekst));
    }
    static constexpr qsizetype Aantal = 100000;
    QString Pad() const { return map_.filePath("resultaten.csv"); }
    const Klas& Gegevens() const { return klas_; }
    qint64 Grootte() const { return grootte_; }

private:
    QTemporaryDir map_;
    Klas klas_;
    qint64 grootte_ = 0;
};

const GroteLog& groteLog() {
    static const GroteLog log;
    return log;
}

void logLezen(benchmark::State& state) {
    for (auto _ : state) {
        const LogboekLezing lezing = LeesLogboekBestand(groteLog().Pad());
        if (lezing.Log.Records.size() != size_t(GroteLog::Aantal)) {
            state.SkipWithError("the log did not read back whole");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * groteLog().Grootte());
}

// Everything the window asks when the period changes: the children, the
// class's words and kinds of mistakes, and the weakest child's.
void cijfersBerekenen(benchmark::State& state) {
    const Klas& klas = groteLog().Gegevens();
    const Periode alles = PeriodeVoor(PeriodeKeuze::Alles, QDate(2025, 6, 27));
    for (auto _ : state) {
        const QList<KindCijfers> kinderen = Kinderen(klas, alles);
        benchmark::DoNotOptimize(VaakFout(klas, alles));
        benchmark::DoNotOptimize(FoutSoorten(klas, alles));
        benchmark::DoNotOptimize(VaakFout(klas, alles, kinderen.front().Sleutel));
        benchmark::DoNotOptimize(FoutSoorten(klas, alles, kinderen.front().Sleutel));
        benchmark::DoNotOptimize(VerloopVan(klas, alles, kinderen.front().Sleutel));
    }
}

// A window shown on the large log, its reading done.
struct OpenVenster {
    frmOverzicht Venster{[] { return QDate(2025, 6, 27); }};
    bool Open() {
        Venster.resize(1400, 900);
        Venster.show();
        QSignalSpy geladen(&Venster, &frmOverzicht::Geladen);
        Venster.Open(groteLog().Pad());
        const bool gelukt = geladen.wait(60000);
        QCoreApplication::processEvents();
        return gelukt;
    }
};

// From Open to the window showing its figures, with the read on its worker thread.
void vensterOpenen(benchmark::State& state) {
    for (auto _ : state) {
        OpenVenster v;
        if (!v.Open()) {
            state.SkipWithError("the window did not load the log");
            return;
        }
    }
}

// A click on another period until the window has painted the new figures.
void periodeWisselen(benchmark::State& state) {
    OpenVenster v;
    if (!v.Open()) {
        state.SkipWithError("the window did not load the log");
        return;
    }
    int keer = 0;
    for (auto _ : state) {
        const int keuze = keer++ % 2 == 0 ? int(PeriodeKeuze::DezeMaand) : int(PeriodeKeuze::Alles);
        v.Venster.findChild<QRadioButton*>(QString("optPeriode(%1)").arg(keuze))->click();
        v.Venster.repaint();
    }
}

// A click on another child until the window has painted that child's figures.
void kindKiezen(benchmark::State& state) {
    OpenVenster v;
    if (!v.Open()) {
        state.SkipWithError("the window did not load the log");
        return;
    }
    auto* kinderen = v.Venster.findChild<OverzichtTabel*>("tblKinderen");
    int rij = 0;
    for (auto _ : state) {
        kinderen->selectRow(rij++ % kinderen->model()->rowCount());
        v.Venster.repaint();
    }
}

void toevoegen(benchmark::State& state) {
    QTemporaryDir map;
    const QString pad = map.filePath("resultaten.csv");
    const Resultaat r = groteLog().Gegevens().Log.Record(groteLog().Gegevens().Log.Records.front());
    for (auto _ : state) {
        VoegResultaatToe(pad, r);
    }
}

BENCHMARK(logLezen)->Name("LogLezen")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(cijfersBerekenen)->Name("CijfersBerekenen")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(vensterOpenen)
    ->Name("VensterOpenen")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(periodeWisselen)->Name("PeriodeWisselen")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(kindKiezen)->Name("KindKiezen")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(toevoegen)->Name("Toevoegen")->Unit(benchmark::kMicrosecond)->UseRealTime();

// Ten copies of the 100,000 records, a million in all, one header.
int schrijfMiljoen(const QString& pad) {
    const QByteArray tekst = KlasLogTekst(klasRecords());
    const QByteArray records = tekst.sliced(tekst.indexOf('\n') + 1);
    QByteArray alles = tekst;
    for (int i = 1; i < 10; ++i) {
        alles += records;
    }
    schrijfBestand(pad, alles);
    return 0;
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

qint64 piekKb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& regel : status.readAll().split('\n')) {
        if (regel.startsWith("VmHWM:")) {
            return regel.mid(6).trimmed().split(' ').front().toLongLong();
        }
    }
    return -1;
}

// Opens the window on `pad` and prints, as JSON, how long until it showed
// the figures (wall and all threads' CPU) and the process's peak memory.
int openMiljoen(const QString& pad) {
    frmOverzicht venster([] { return QDate(2025, 6, 27); });
    venster.resize(1400, 900);
    venster.show();
    QCoreApplication::processEvents();
    QSignalSpy geladen(&venster, &frmOverzicht::Geladen);
    QElapsedTimer klok;
    const double cpu = cpuMs();
    klok.start();
    venster.Open(pad);
    if (!geladen.wait(120000)) {
        std::fprintf(stderr, "overzicht_bench: the window did not load %s\n", qPrintable(pad));
        return 1;
    }
    QCoreApplication::processEvents();
    std::printf("{\"records\": %zu, \"wand_ms\": %.1f, \"cpu_ms\": %.1f, \"piek_kb\": %lld}\n",
                venster.Gegevens().Log.Records.size(), double(klok.nsecsElapsed()) / 1e6,
                cpuMs() - cpu, static_cast<long long>(piekKb()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList argumenten = QCoreApplication::arguments();
    if (argumenten.size() == 3 && argumenten[1] == "--schrijf") {
        return schrijfMiljoen(argumenten[2]);
    }
    if (argumenten.size() == 3 && argumenten[1] == "--open") {
        return openMiljoen(argumenten[2]);
    }
    benchmark::Initialize(&argc, argv);
    groteLog();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
