#pragma once

#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `schrijf`, which writes until it is stopped, in a child process and
// kills it in the middle: once the child says it has started and `begonnen`
// holds (at most ten seconds later), after `wacht` microseconds more. Checks
// that the kill ended it. Only for a test binary without other threads, where
// fork() is safe.
inline void DoodTijdensSchrijven(
    const std::function<void()>& schrijf, useconds_t wacht,
    const std::function<bool()>& begonnen = [] { return true; }) {
    // The wait is measured from the writer's own start, not from fork(),
    // whose delay grows with the machine's load.
    int bericht[2];
    ASSERT_EQ(pipe(bericht), 0);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        close(bericht[0]);
        const char start = 's';
        (void)!write(bericht[1], &start, 1);
        schrijf();
        _exit(0);
    }
    close(bericht[1]);
    char start = 0;
    ASSERT_EQ(read(bericht[0], &start, 1), 1);
    close(bericht[0]);
    QElapsedTimer gestart;
    gestart.start();
    while (!begonnen() && gestart.elapsed() < 10000) {
        usleep(50);
    }
    usleep(wacht);
    kill(kind, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}
