// Soak run: marks thousands of pages on one exercise screen and runs the help
// screen for thousands of ticks, and reports the resident memory on the way.
// A screen a child keeps open all morning must not grow.
//
// klopsel_soak [--paginas N] [--ticks N] [--json FILE]

#include "BenchSteun.h"
#include "frmHelp.h"
#include "frmKlopsel.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>
#include <malloc.h>
#include <random>

namespace {

// Resident memory once the allocator has handed its free pages back: without
// that, a freed photo of several megabytes lingers in the figure or not,
// depending on where the heap happened to put it, and hides the trend.
long rssInGebruik() {
    malloc_trim(0);
    return RssKb();
}

struct Punt {
    int Stap;
    long RssKb;
};

QJsonObject verslag(const char* naam, const std::vector<Punt>& punten, int opwarmen, long piekKb) {
    QJsonArray reeks;
    long opgewarmd = punten.front().RssKb;
    for (const Punt& p : punten) {
        reeks.append(QJsonArray{p.Stap, static_cast<double>(p.RssKb)});
        if (p.Stap <= opwarmen) {
            opgewarmd = p.RssKb;
        }
    }
    const long na = punten.back().RssKb;
    std::printf("%s: %d steps\n", naam, punten.back().Stap);
    for (const Punt& p : punten) {
        std::printf("  after %6d  RSS %7ld kB\n", p.Stap, p.RssKb);
    }
    std::printf("  growth after warm-up (step %d -> %d): %ld kB; peak %ld kB\n", opwarmen,
                punten.back().Stap, na - opgewarmd, piekKb);
    return {{"stappen", punten.back().Stap},
            {"opwarmen", opwarmen},
            {"rss_voor_kb", static_cast<double>(punten.front().RssKb)},
            {"rss_opgewarmd_kb", static_cast<double>(opgewarmd)},
            {"rss_na_kb", static_cast<double>(na)},
            {"groei_kb", static_cast<double>(na - opgewarmd)},
            {"piek_kb", static_cast<double>(piekKb)},
            {"reeks", reeks}};
}

// A child's answers: each box right, wrong or left empty at random.
void beantwoord(frmKlopsel& s, std::mt19937& g) {
    std::uniform_int_distribution<int> keuze(0, 2);
    for (int k = 0; k < 10; ++k) {
        for (int v = 1; v <= s.AantalVakken(); ++v) {
            const auto vak = [&](const char* reeks) {
                return s.findChild<QLineEdit*>(ArrayNaam(reeks + QString::number(v), k));
            };
            const int c = keuze(g);
            vak("txtAntwoord")
                ->setText(c == 0   ? vak("txtOplossing")->text()
                          : c == 1 ? QStringLiteral("klop")
                                   : QString());
        }
    }
}

// The doubles keep every box and sound they were given. Emptied after each page,
// their records never count as the screen's growth. Returns the boxes shown.
int leegOpnames(BenchProgramma& programma) {
    const int berichten = static_cast<int>(programma.Dialogen.Berichten.size());
    programma.Dialogen.Berichten.clear();
    programma.Audio.Geluiden.clear();
    programma.Audio.Handelingen.clear();
    return berichten;
}

// Marks `paginas` pages on one exercise 1 screen. At the end of every series the
// settings' restart (the screen's Load) begins the next one, as a child would.
QJsonObject soakOefening(BenchProgramma& programma, int paginas, int& berichten) {
    std::mt19937 g(2000);
    auto s = std::make_unique<frmKlopsel1>();
    s->Laad();
    s->Toon();
    Verwerk();
    const int stap = std::max(1, paginas / 8);
    std::vector<Punt> punten{{0, rssInGebruik()}};
    for (int p = 1; p <= paginas; ++p) {
        beantwoord(*s, g);
        s->cmdJuist_Click();
        Verwerk();
        if (s->findChild<QPushButton*>("cmdVolgende")->isEnabled()) {
            s->cmdVolgende_Click();
        } else {
            s->Laad();
        }
        Verwerk();
        berichten += leegOpnames(programma);
        if (p % stap == 0 || p == paginas) {
            punten.push_back({p, rssInGebruik()});
        }
    }
    if (s->IsOntladen()) {
        std::fprintf(stderr, "the exercise screen closed itself\n");
        std::exit(1);
    }
    return verslag("exercise screen, pages marked", punten, 2 * stap, PiekKb());
}

// Ticks the help screen `ticks` times, with the repaint each tick asks for; the
// text restarts every pass, which reads the help file again.
QJsonObject soakHelp(int ticks) {
    frmHelp* help = OpenHelp();
    Verwerk();
    const int stap = std::max(1, ticks / 8);
    std::vector<Punt> punten{{0, rssInGebruik()}};
    for (int t = 1; t <= ticks; ++t) {
        help->tmrVeld_Timer();
        Verwerk();
        if (t % stap == 0 || t == ticks) {
            punten.push_back({t, rssInGebruik()});
        }
    }
    SluitAlleHelpSchermen();
    Verwerk();
    return verslag("help screen, ticks", punten, 2 * stap, PiekKb());
}

} // namespace

int main(int argc, char** argv) {
    ZetOffscreen();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const auto getal = [&](const QString& naam, int standaard) {
        const qsizetype i = args.indexOf(naam);
        return i >= 0 && i + 1 < args.size() ? args[i + 1].toInt() : standaard;
    };
    const qsizetype json = args.indexOf("--json");
    BenchProgramma programma;

    int berichten = 0;
    QJsonObject uit;
    uit["oefening"] = soakOefening(programma, getal("--paginas", 2000), berichten);
    uit["help"] = soakHelp(getal("--ticks", 10000));
    uit["berichten"] = berichten;
    std::printf("message boxes answered: %d\n", berichten);
    if (json >= 0 && json + 1 < args.size()) {
        QFile f(args[json + 1]);
        if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(uit).toJson()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[json + 1]));
            return 1;
        }
    }
    return 0;
}
