// Start-up measure, taken from outside the process: starts a program on the X
// display in $DISPLAY, waits for the X server to report that a window of that
// process was mapped, and reads the process's peak memory (VmHWM) just before
// ending it. Runs the floor program and the others in turn, a few times each.
//
// klopsel_opstart [--runs N] [--hold-ms MS] [--later-ms MS] [--json FILE] FLOOR PROGRAM...
//   --hold-ms   how long after its first window every program keeps running
//               before its peak memory is read (default 1000)
//   --later-ms  the last program only: read its peak again this long after its
//               window, e.g. when Klopsel's menu is up (default 0: not read)

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

double NuMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long PiekKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string regel;
    while (std::getline(status, regel)) {
        if (regel.rfind("VmHWM:", 0) == 0) {
            return std::strtol(regel.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

long VensterPid(Display* d, Window w) {
    static const Atom netWmPid = XInternAtom(d, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long n = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &n, &rest,
                           &data) == Success &&
        data && n == 1 && format == 32) {
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data) {
        XFree(data);
    }
    return pid;
}

// A started program; once reaped its pid is never signalled again, as it may
// belong to someone else by then.
struct Kind {
    pid_t pid = -1;
    bool klaar = false;

    bool Leeft() {
        if (!klaar && waitpid(pid, nullptr, WNOHANG) != 0) {
            klaar = true;
        }
        return !klaar;
    }

    void Beeindig() {
        if (!Leeft()) {
            return;
        }
        kill(pid, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            if (!Leeft()) {
                return;
            }
            usleep(10000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        klaar = true;
    }
};

// Milliseconds from `start` until a window of `pid` is mapped; nothing when the
// process died or nothing was shown within the time limit.
std::optional<double> WachtOpVenster(Display* d, Kind& kind, double start, double limietMs) {
    for (;;) {
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            const double t = NuMs();
            if (e.type == MapNotify && VensterPid(d, e.xmap.window) == kind.pid) {
                return t - start;
            }
        }
        const double over = start + limietMs - NuMs();
        if (over <= 0 || !kind.Leeft()) {
            return std::nullopt;
        }
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, static_cast<int>(std::min(over, 50.0)) + 1);
    }
}

// Lets the program run on, still reading the display so the server never waits on us.
void Wacht(Display* d, double totMs) {
    while (NuMs() < totMs) {
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
        }
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, static_cast<int>(std::max(1.0, std::min(totMs - NuMs(), 50.0))));
    }
}

struct Meting {
    double tonenMs = 0;
    long piekKb = 0;
    long piekLaterKb = 0;
};

std::optional<Meting> MeetEen(Display* d, const char* programma, double holdMs, double laterMs) {
    XSync(d, True);
    const double start = NuMs();
    std::fflush(nullptr);
    Kind kind{fork()};
    if (kind.pid < 0) {
        return std::nullopt;
    }
    if (kind.pid == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (std::freopen("/dev/null", "w", stdout) == nullptr ||
            std::freopen("/dev/null", "w", stderr) == nullptr) {
            _exit(126);
        }
        execl(programma, programma, static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::optional<double> tonen = WachtOpVenster(d, kind, start, 30000);
    if (!tonen) {
        kind.Beeindig();
        return std::nullopt;
    }
    Meting m;
    m.tonenMs = *tonen;
    Wacht(d, start + *tonen + holdMs);
    m.piekKb = PiekKb(kind.pid);
    if (laterMs > 0) {
        Wacht(d, start + *tonen + laterMs);
        m.piekLaterKb = PiekKb(kind.pid);
    }
    kind.Beeindig();
    return m;
}

double Mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

struct Reeks {
    const char* programma;
    std::vector<double> tonen;
    std::vector<double> piek;
    std::vector<double> piekLater;
};

std::string Lijst(const std::vector<double>& v) {
    std::string s;
    for (double x : v) {
        s += (s.empty() ? "" : ", ") + std::to_string(x);
    }
    return "[" + s + "]";
}

bool SchrijfJson(const char* pad, const std::vector<Reeks>& reeksen, int runs, double holdMs,
                 double laterMs) {
    std::FILE* f = std::fopen(pad, "w");
    if (!f) {
        return false;
    }
    std::fprintf(f, "{\"runs\": %d, \"hold_ms\": %.0f, \"later_ms\": %.0f, \"programmas\": [", runs,
                 holdMs, laterMs);
    for (size_t p = 0; p < reeksen.size(); ++p) {
        const Reeks& r = reeksen[p];
        std::fprintf(f,
                     "%s\n {\"programma\": \"%s\", \"tonen_ms\": %s, \"piek_kb\": %s, "
                     "\"piek_later_kb\": %s}",
                     p ? "," : "", r.programma, Lijst(r.tonen).c_str(), Lijst(r.piek).c_str(),
                     Lijst(r.piekLater).c_str());
    }
    std::fprintf(f, "]}\n");
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 5;
    double holdMs = 1000;
    double laterMs = 0;
    const char* json = nullptr;
    std::vector<Reeks> reeksen;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (a == "--hold-ms" && i + 1 < argc) {
            holdMs = std::atof(argv[++i]);
        } else if (a == "--later-ms" && i + 1 < argc) {
            laterMs = std::atof(argv[++i]);
        } else if (a == "--json" && i + 1 < argc) {
            json = argv[++i];
        } else {
            reeksen.push_back({argv[i], {}, {}, {}});
        }
    }
    if (reeksen.size() < 2 || runs < 1) {
        std::fprintf(
            stderr,
            "usage: %s [--runs N] [--hold-ms MS] [--later-ms MS] [--json FILE] FLOOR PROGRAM...\n",
            argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display (DISPLAY=%s)\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 2;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);

    // One unmeasured start of each first, so all find their libraries in the
    // page cache; then they take turns, so a busy moment hurts all alike.
    for (int run = 0; run <= runs; ++run) {
        for (size_t p = 0; p < reeksen.size(); ++p) {
            Reeks& r = reeksen[p];
            const bool laatste = p + 1 == reeksen.size();
            const std::optional<Meting> m = MeetEen(d, r.programma, holdMs, laatste ? laterMs : 0);
            if (!m) {
                std::fprintf(stderr, "%s showed no window\n", r.programma);
                return 1;
            }
            if (run == 0) {
                continue;
            }
            std::printf("run %d  %-40s shown after %7.1f ms  peak %7ld kB", run, r.programma,
                        m->tonenMs, m->piekKb);
            if (laatste && laterMs > 0) {
                std::printf("  later %7ld kB", m->piekLaterKb);
            }
            std::printf("\n");
            r.tonen.push_back(m->tonenMs);
            r.piek.push_back(static_cast<double>(m->piekKb));
            r.piekLater.push_back(static_cast<double>(m->piekLaterKb));
        }
    }
    XCloseDisplay(d);

    const Reeks& floor = reeksen.front();
    for (const Reeks& r : reeksen) {
        std::printf("median  %-40s %7.1f ms %7.0f kB: start-up x%.2f, memory %+.1f MB\n",
                    r.programma, Mediaan(r.tonen), Mediaan(r.piek),
                    Mediaan(r.tonen) / Mediaan(floor.tonen),
                    (Mediaan(r.piek) - Mediaan(floor.piek)) / 1024.0);
    }
    if (json && !SchrijfJson(json, reeksen, runs, holdMs, laterMs)) {
        std::fprintf(stderr, "cannot write %s\n", json);
        return 1;
    }
    return 0;
}
