#pragma once

#include <functional>

// A logout or `kill` sends SIGTERM, Ctrl+C in a terminal SIGINT. Either one
// ends the program the normal way instead of in the middle of what it does: the
// signal only wakes the event loop, so the step that is running (a score file
// being written) finishes first, and then `einde` runs on the loop.
// Call once, after the application object exists; `einde` runs at most once.
// A program that has not ended EindeUiterlijk seconds after the signal (a file
// step that never returns) is ended by the signal itself.
void EindigBijSignaal(std::function<void()> einde);

// Seconds from the signal to the forced end: far longer than a score step
// takes, lock wait included.
constexpr unsigned EindeUiterlijk = 10;
