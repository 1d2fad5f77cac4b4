#pragma once

#include "DataMap.h"
#include "Dubbels.h"

// What the benchmark and soak programs share beyond the tests' doubles and data
// map: a display-free start, the program set up as on a laptop screen, and the
// resident memory.

// Run first in main(), before the QApplication exists: offscreen unless a
// platform was chosen, and no sound card.
void ZetOffscreen();

// Run once the QApplication exists; the program stays set up for as long as it
// lives: its own style, the layout of a 1920 x 1080 laptop screen, message
// boxes answered at once and sound recorded instead of played, and a data root
// holding a copy of the delivered data, so a run never touches the source tree,
// a child's real top ten or a school's own files.
struct BenchProgramma {
    BenchProgramma();
    ScriptDialogen& Dialogen;
    OpnameAudio& Audio;
    DataMap Data;
};

// Handles the pending events, and deletes the widgets a screen let go of.
void Verwerk();

// Resident set size of this process in kB (VmRSS of /proc/self/status), and its peak (VmHWM).
long RssKb();
long PiekKb();
