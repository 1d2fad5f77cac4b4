// Google Benchmark figures for the program's busiest steps, each on the
// delivered data and timed by the wall clock, as a child would wait for it.

#include "AnimGif.h"
#include "Audio.h"
#include "BeeldReeks.h"
#include "BenchSteun.h"
#include "DataPad.h"
#include "HelpLogica.h"
#include "ScoreBestand.h"
#include "ScorePad.h"
#include "Scores.h"
#include "Tekenvlak.h"
#include "Twips.h"
#include "WoordLijst.h"
#include "frmHelp.h"
#include "frmKlopsel.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <random>
#include <thread>

namespace {

template <typename T> std::unique_ptr<T> openOefening() {
    auto s = std::make_unique<T>();
    s->Laad();
    s->Toon();
    Verwerk();
    return s;
}

// Even rows answered right, odd rows wrong: the check takes both roads.
void vulAntwoorden(frmKlopsel& s) {
    for (int k = 0; k < 10; ++k) {
        for (int v = 1; v <= s.AantalVakken(); ++v) {
            const auto vak = [&](const char* reeks) {
                return s.findChild<QLineEdit*>(ArrayNaam(reeks + QString::number(v), k));
            };
            vak("txtAntwoord")
                ->setText(k % 2 == 0 ? vak("txtOplossing")->text() : QStringLiteral("x"));
        }
    }
}

template <typename T> void paginaVullen(benchmark::State& state) {
    auto s = openOefening<T>();
    for (auto _ : state) {
        if (!s->NieuweOefening()) {
            state.SkipWithError("the word list gave no page");
            break;
        }
    }
}

// The reads alone: ten lines drawn over the whole list, or ten times the
// last line, the longest skip there is.
void woordRegelsLezen(benchmark::State& state) {
    const bool laatste = state.range(0) != 0;
    const QString pad = WoordPad();
    std::mt19937 g(1956);
    std::uniform_int_distribution<int> regel(1, AantalWoorden);
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            GelezenRegel r = LeesWoordRegel(pad, laatste ? AantalWoorden : regel(g));
            if (r.Fout != LeesFout::Geen) {
                state.SkipWithError("word list unreadable");
                return;
            }
            benchmark::DoNotOptimize(r);
        }
    }
}

// "Juist ?" with the sound off and the box answered at once: the check, the
// verdict and the read-rank-write-read cycle of the score file.
template <typename T> void paginaNakijken(benchmark::State& state) {
    auto s = openOefening<T>();
    s->template findChild<QCheckBox*>("chkGeluid")->setChecked(false);
    vulAntwoorden(*s);
    for (auto _ : state) {
        s->cmdJuist_Click();
        // Never the last page of a series: that shows a photo instead.
        if (s->OefeningNr() + 1 == s->AantalOefeningen()) {
            state.PauseTiming();
            s->Laad();
            vulAntwoorden(*s);
            state.ResumeTiming();
        }
    }
    Verwerk();
}

void scoreCyclus(benchmark::State& state) {
    ScoreTabel tabel;
    double score = 0;
    for (auto _ : state) {
        BewaarScore(tabel, QStringLiteral("Bench"), ++score, 1);
    }
    Verwerk();
}

// The write alone: QSaveFile's temporary file, its sync to disk and the rename.
void scoreSchrijven(benchmark::State& state) {
    ScoreTabel tabel;
    LeesScoreBestand(ScorePad(), tabel);
    for (auto _ : state) {
        if (!SchrijfScoreBestand(ScorePad(), tabel)) {
            state.SkipWithError("score file not written");
            break;
        }
    }
}

void gifSnijden(benchmark::State& state) {
    QWidget menu;
    auto* nul = new Plaatje(&menu, QStringLiteral("imgAnimGif(0)"),
                            Twips::Rect(8400, 5160, 3015, 1935), false);
    BeeldReeks frames(nul);
    const QString pad = DataPad("Beeld", "kogels.gif");
    for (auto _ : state) {
        if (!LaadAnimGif(pad, frames)) {
            state.SkipWithError("kogels.gif did not load");
            break;
        }
    }
    state.counters["frames"] = frames.Count();
}

enum class HelpTick { Vol, VolGetoond, Herstart };

// One tick of the help screen at its busiest: the surface full of lines, with
// or without the repaint it asks for; or the tick that ends a pass and starts
// the text again, which reads the help file and paints the gradient anew. The
// text rises to where a timed tick starts through untimed ticks of its own.
void helpFrame(benchmark::State& state, HelpTick soort) {
    frmHelp* help = OpenHelp();
    auto* tmrVeld = help->findChild<QTimer*>("tmrVeld");
    const int hoogte = help->findChild<Tekenvlak*>("picEinde")->Binnenmaat().height();
    // Only the ticks called here count; the screen's own timer stays still.
    tmrVeld->stop();
    Verwerk();
    const double factor = Twips::Factor();
    const int n = help->AantalRegels();
    // The surface is full of lines while the last one is below its bottom.
    const int vol = hoogte - static_cast<int>(18.0 * n * factor);
    const auto eindigtDeDoorloop = [&] {
        const double y = Help::RegelTop(n, help->Verschuiving(), factor) / factor;
        return Help::MoetHerstarten(Help::KleurVoorHoogte(y), y, n, n);
    };
    for (auto _ : state) {
        if (soort == HelpTick::Herstart || help->Verschuiving() < vol) {
            state.PauseTiming();
            if (soort == HelpTick::Herstart) {
                while (!eindigtDeDoorloop()) {
                    help->tmrVeld_Timer();
                }
            } else {
                help->Laad();
                tmrVeld->stop();
                while (help->Verschuiving() > 0) {
                    help->tmrVeld_Timer();
                }
            }
            state.ResumeTiming();
        }
        help->tmrVeld_Timer();
        // A restart puts the block back below the surface before the tick's last step.
        if (soort == HelpTick::Herstart && help->Verschuiving() != hoogte - 1) {
            state.SkipWithError("the text did not restart");
            break;
        }
        tmrVeld->stop();
        if (soort == HelpTick::VolGetoond) {
            QCoreApplication::processEvents();
        }
    }
    SluitAlleHelpSchermen();
    Verwerk();
}

// A MIDI file that plays nothing for minutes: it keeps the device open
// without adding sound of its own.
QByteArray stilleMidi() {
    // One rest of 0x7FFFFF ticks at 480 ticks a quarter, then the end of the track.
    const QByteArray spoor = QByteArray::fromHex("FFFFFF7F") + QByteArray::fromHex("FF2F00");
    return QByteArray::fromHex("4D546864000000060000000101E0") + "MTrk" +
           QByteArray::fromHex("00000007") + spoor;
}

// From the call until the first sound reaches the output: SDL's disk driver
// writes what it would send to a sound card into a file, at a card's pace,
// and a second thread watches that file. With nothing playing before, the
// call opens the device first; with a silent tune playing it is open already.
void geluidVertraging(benchmark::State& state, bool alOpen) {
    QTemporaryDir map;
    const QString uitvoer = map.filePath("uit.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(uitvoer));
    const std::unique_ptr<Audio> audio = MaakSdlAudio();
    audio->Open();
    if (alOpen) {
        const QString pad = map.filePath("stil.mid");
        QFile midi(pad);
        if (!midi.open(QIODevice::WriteOnly) || midi.write(stilleMidi()) < 0) {
            state.SkipWithError("no tune to play");
            return;
        }
        midi.close();
        audio->ZetBestand(pad);
        audio->Speel();
    }
    const QByteArray effect = MaakWav(50);
    for (auto _ : state) {
        // The device is closed between sounds: the driver starts a new file.
        if (!alOpen) {
            QFile::remove(uitvoer);
        }
        const qint64 begin = QFileInfo(uitvoer).size();
        const auto start = std::chrono::steady_clock::now();
        std::atomic<bool> klaar{false};
        std::chrono::steady_clock::time_point gehoord{};
        std::thread wachter([&] {
            while (!klaar) {
                QFile uit(uitvoer);
                if (uit.open(QIODevice::ReadOnly) && uit.seek(begin) &&
                    uit.readAll().count('\0') < uit.size() - begin) {
                    gehoord = std::chrono::steady_clock::now();
                    return;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        audio->SpeelGeluid(effect);
        klaar = true;
        wachter.join();
        if (gehoord == std::chrono::steady_clock::time_point{}) {
            state.SkipWithError("the effect never reached the output");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(gehoord - start).count());
    }
    if (audio->SpeelToestand() != (alOpen ? Audio::Speelt : Audio::Gestopt)) {
        state.SkipWithError("the music is not as it should be");
    }
    qputenv("SDL_AUDIODRIVER", "dummy");
}

// Every figure in microseconds of wall-clock time; the CPU time comes beside it.
void klok(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->UseRealTime();
}

} // namespace

BENCHMARK(paginaVullen<frmKlopsel1>)->Name("NieuweOefening/1")->Apply(klok);
BENCHMARK(paginaVullen<frmKlopsel2>)->Name("NieuweOefening/2")->Apply(klok);
BENCHMARK(woordRegelsLezen)
    ->Name("LeesWoordRegel10")
    ->ArgName("laatste")
    ->Arg(0)
    ->Arg(1)
    ->Apply(klok);
BENCHMARK(paginaNakijken<frmKlopsel1>)->Name("cmdJuist_Click/1")->Apply(klok);
BENCHMARK(paginaNakijken<frmKlopsel2>)->Name("cmdJuist_Click/2")->Apply(klok);
BENCHMARK(scoreCyclus)->Name("ScoreCyclus")->Apply(klok);
BENCHMARK(scoreSchrijven)->Name("SchrijfScoreBestand")->Apply(klok);
BENCHMARK(gifSnijden)->Name("LaadAnimGif")->Apply(klok);
BENCHMARK_CAPTURE(helpFrame, vol, HelpTick::Vol)->Name("tmrVeld_Timer/vol")->Apply(klok);
BENCHMARK_CAPTURE(helpFrame, getoond, HelpTick::VolGetoond)
    ->Name("tmrVeld_Timer/vol_getoond")
    ->Apply(klok);
BENCHMARK_CAPTURE(geluidVertraging, dicht, false)
    ->Name("GeluidVertraging/na_stilte")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
BENCHMARK_CAPTURE(geluidVertraging, open, true)
    ->Name("GeluidVertraging/apparaat_open")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
// Each restart needs a whole pass of untimed ticks first.
BENCHMARK_CAPTURE(helpFrame, herstart, HelpTick::Herstart)
    ->Name("tmrVeld_Timer/herstart")
    ->Iterations(20)
    ->Apply(klok);

int main(int argc, char** argv) {
    ZetOffscreen();
    QApplication app(argc, argv);
    const BenchProgramma programma;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
