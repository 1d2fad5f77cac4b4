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

double nuMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long piekKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string regel;
    while (std::getline(status, regel)) {
        if (regel.rfind("VmHWM:", 0) == 0) {
            return std::strtol(regel.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

long vensterPid(Display* d, Window w) {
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
    pid_t Pid = -1;
    bool Klaar = false;

    bool Leeft() {
        if (!Klaar && waitpid(Pid, nullptr, WNOHANG) != 0) {
            Klaar = true;
        }
        return !Klaar;
    }

    void Beeindig() {
        if (!Leeft()) {
            return;
        }
        kill(Pid, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            if (!Leeft()) {
                return;
            }
            usleep(10000);
        }
        kill(Pid, SIGKILL);
        waitpid(Pid, nullptr, 0);
        Klaar = true;
    }
};

// Milliseconds from `start` until a window of `pid` is mapped; nothing when the
// process died or nothing was shown within the time limit.
std::optional<double> wachtOpVenster(Display* d, Kind& kind, double start, double limietMs) {
    for (;;) {
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            const double t = nuMs();
            if (e.type == MapNotify && vensterPid(d, e.xmap.window) == kind.Pid) {
                return t - start;
            }
        }
        const double over = start + limietMs - nuMs();
        if (over <= 0 || !kind.Leeft()) {
            return std::nullopt;
        }
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, static_cast<int>(std::min(over, 50.0)) + 1);
    }
}

// Lets the program run on, still reading the display so the server never waits on us.
void wacht(Display* d, double totMs) {
    while (nuMs() < totMs) {
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
        }
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, static_cast<int>(std::max(1.0, std::min(totMs - nuMs(), 50.0))));
    }
}

struct Meting {
    double TonenMs = 0;
    long PiekKb = 0;
    long PiekLaterKb = 0;
};

std::optional<Meting> meetEen(Display* d, const char* programma, double holdMs, double laterMs) {
    XSync(d, True);
    const double start = nuMs();
    std::fflush(nullptr);
    Kind kind{fork()};
    if (kind.Pid < 0) {
        return std::nullopt;
    }
    if (kind.Pid == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (std::freopen("/dev/null", "w", stdout) == nullptr ||
            std::freopen("/dev/null", "w", stderr) == nullptr) {
            _exit(126);
        }
        execl(programma, programma, static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::optional<double> tonen = wachtOpVenster(d, kind, start, 30000);
    if (!tonen) {
        kind.Beeindig();
        return std::nullopt;
    }
    Meting m;
    m.TonenMs = *tonen;
    wacht(d, start + *tonen + holdMs);
    m.PiekKb = piekKb(kind.Pid);
    if (laterMs > 0) {
        wacht(d, start + *tonen + laterMs);
        m.PiekLaterKb = piekKb(kind.Pid);
    }
    kind.Beeindig();
    return m;
}

double mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

struct Reeks {
    const char* Programma;
    std::vector<double> Tonen;
    std::vector<double> Piek;
    std::vector<double> PiekLater;
};

std::string lijst(const std::vector<double>& v) {
    std::string s;
    for (double x : v) {
        s += (s.empty() ? "" : ", ") + std::to_string(x);
    }
    return "[" + s + "]";
}

bool schrijfJson(const char* pad, const std::vector<Reeks>& reeksen, int runs, double holdMs,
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
                     p ? "," : "", r.Programma, lijst(r.Tonen).c_str(), lijst(r.Piek).c_str(),
                     lijst(r.PiekLater).c_str());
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
            const std::optional<Meting> m = meetEen(d, r.Programma, holdMs, laatste ? laterMs : 0);
            if (!m) {
                std::fprintf(stderr, "%s showed no window\n", r.Programma);
                return 1;
            }
            if (run == 0) {
                continue;
            }
            std::printf("run %d  %-40s shown after %7.1f ms  peak %7ld kB", run, r.Programma,
                        m->TonenMs, m->PiekKb);
            if (laatste && laterMs > 0) {
                std::printf("  later %7ld kB", m->PiekLaterKb);
            }
            std::printf("\n");
            r.Tonen.push_back(m->TonenMs);
            r.Piek.push_back(static_cast<double>(m->PiekKb));
            r.PiekLater.push_back(static_cast<double>(m->PiekLaterKb));
        }
    }
    XCloseDisplay(d);

    const Reeks& floor = reeksen.front();
    for (const Reeks& r : reeksen) {
        std::printf("median  %-40s %7.1f ms %7.0f kB: start-up x%.2f, memory %+.1f MB\n",
                    r.Programma, mediaan(r.Tonen), mediaan(r.Piek),
                    mediaan(r.Tonen) / mediaan(floor.Tonen),
                    (mediaan(r.Piek) - mediaan(floor.Piek)) / 1024.0);
    }
    if (json && !schrijfJson(json, reeksen, runs, holdMs, laterMs)) {
        std::fprintf(stderr, "cannot write %s\n", json);
        return 1;
    }
    return 0;
}
