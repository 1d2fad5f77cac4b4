// The teacher's overview on a log of 100,000 records: reading it, working out
// the figures, and the whole opening of the window until it shows them.

#include "KlasLog.h"
#include "Overzicht.h"
#include "frmOverzicht.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// Some two years of a class of 25, cut to exactly 100,000 records.
class GroteLog {
public:
    GroteLog() {
        KlasInstelling klas;
        klas.Weken = 104;
        klas.OefenKans = 0.9;
        klas.PaginasPerSessie = 10;
        klas.Tot = QDate(2025, 6, 27);
        records_ = MaakKlasLog(klas, KLOPSEL_SOURCE_DIR "/install/Data/klopsel.txt");
        if (records_.size() < Aantal) {
            throw std::runtime_error("the generated log is too small");
        }
        records_.resize(Aantal);
        QFile bestand(Pad());
        const QByteArray tekst = KlasLogTekst(records_);
        if (!bestand.open(QIODevice::WriteOnly) || bestand.write(tekst) != tekst.size()) {
            throw std::runtime_error("cannot write the log");
        }
        grootte_ = tekst.size();
    }
    static constexpr qsizetype Aantal = 100000;
    QString Pad() const { return map_.filePath("resultaten.csv"); }
    const QList<Resultaat>& Records() const { return records_; }
    qint64 Grootte() const { return grootte_; }

private:
    QTemporaryDir map_;
    QList<Resultaat> records_;
    qint64 grootte_ = 0;
};

const GroteLog& groteLog() {
    static const GroteLog log;
    return log;
}

void logLezen(benchmark::State& state) {
    for (auto _ : state) {
        const auto lezing = LeesResultatenBestand(groteLog().Pad());
        if (!lezing || lezing->Resultaten.size() != GroteLog::Aantal) {
            state.SkipWithError("the log did not read back whole");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * groteLog().Grootte());
}

// Everything the window asks when the period changes: the children, the
// class's words, and the weakest child's words and progress.
void cijfersBerekenen(benchmark::State& state) {
    const QList<Resultaat>& log = groteLog().Records();
    const Periode alles = PeriodeVoor(PeriodeKeuze::Alles, QDate(2025, 6, 27));
    for (auto _ : state) {
        const QList<KindCijfers> kinderen = Kinderen(log, alles);
        benchmark::DoNotOptimize(VaakFout(log, alles));
        benchmark::DoNotOptimize(VaakFout(log, alles, kinderen.front().Sleutel));
        benchmark::DoNotOptimize(VerloopVan(log, alles, kinderen.front().Sleutel));
    }
}

// From Open to the window showing its figures, with the read on its worker thread.
void vensterOpenen(benchmark::State& state) {
    for (auto _ : state) {
        frmOverzicht venster;
        venster.resize(1400, 900);
        venster.show();
        QSignalSpy geladen(&venster, &frmOverzicht::Geladen);
        venster.Open(groteLog().Pad());
        if (!geladen.wait(30000)) {
            state.SkipWithError("the window did not load the log");
            return;
        }
        QCoreApplication::processEvents();
    }
}

void toevoegen(benchmark::State& state) {
    QTemporaryDir map;
    const QString pad = map.filePath("resultaten.csv");
    const Resultaat& r = groteLog().Records().front();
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
BENCHMARK(toevoegen)->Name("Toevoegen")->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    groteLog();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
