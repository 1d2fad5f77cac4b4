#pragma once

#include <QString>
#include <functional>

// Several copies of the program, on one computer or on the computers of a class
// sharing a network folder, read, change and rewrite the same files. A lock
// file beside such a file ("<bestand>.lock") makes each read-change-write one
// step: while one copy holds it, the others wait.

// How long a copy waits for the lock before it gives up, in milliseconds: a
// child marking a page must not wait longer than a moment.
constexpr int SlotWachttijd = 3000;
// A lock older than this is taken over, in milliseconds: what a computer that
// was switched off while holding it leaves behind. A lock left by a process of
// this computer that no longer runs is taken over at once. Far longer than any
// step holds the lock.
constexpr int SlotVerouderd = 10000;

// Runs `stap` while holding the lock beside `bestand`, whose folder must exist.
// True when it ran; false when the lock could not be made or stayed taken for
// SlotWachttijd, and then `waarom` (when given) says why in a few words.
bool OnderBestandSlot(const QString& bestand, const std::function<void()>& stap,
                      QString* waarom = nullptr);
