#include "Signalen.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// [0] is written by the handler, [1] read by the event loop.
int g_pijp[2] = {-1, -1};
// The first signal that asked the program to end; 0 before.
volatile sig_atomic_t g_signaal = 0;

void bijSignaal(int signaal) {
    // Only async-signal-safe calls here: one byte into the pipe wakes the loop.
    const int bewaard = errno;
    const char teken = 1;
    [[maybe_unused]] const auto n = ::write(g_pijp[0], &teken, 1);
    if (g_signaal == 0) {
        g_signaal = signaal;
        ::alarm(EindeUiterlijk);
    }
    errno = bewaard;
}

// The program did not end in time: a file step hangs on a share that is
// gone, or the loop never runs again. It ends as it would without a handler.
void bijAlarm(int) {
    ::signal(g_signaal, SIG_DFL);
    ::raise(g_signaal);
}

// Runs `f` inside the event loop. A signal may come while the program is still
// starting, before its loop runs; ending then would be forgotten when the loop
// starts, so it waits for the loop.
void inDeLus(const std::function<void()>& f) {
    if (QThread::currentThread()->loopLevel() > 0) {
        f();
        return;
    }
    QTimer::singleShot(10, QCoreApplication::instance(), [f] { inDeLus(f); });
}
} // namespace

void EindigBijSignaal(std::function<void()> einde) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pijp) != 0) {
        return;
    }
    auto* melder =
        new QSocketNotifier(g_pijp[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(melder, &QSocketNotifier::activated, melder,
                     [melder, einde = std::move(einde)] {
                         char tekens[16];
                         while (::read(g_pijp[1], tekens, sizeof tekens) > 0) {
                         }
                         // A second signal while the program is already ending changes nothing.
                         melder->setEnabled(false);
                         inDeLus(einde);
                     });

    struct sigaction actie = {};
    actie.sa_handler = bijSignaal;
    sigemptyset(&actie.sa_mask);
    // Interrupted file calls resume instead of failing half-way.
    actie.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &actie, nullptr);
    sigaction(SIGINT, &actie, nullptr);
    actie.sa_handler = bijAlarm;
    sigaction(SIGALRM, &actie, nullptr);
}
