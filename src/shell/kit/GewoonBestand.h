#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// Files in a folder that others can write (a class folder on a share, a
// user's data folder) may be replaced by anything: a symbolic link to someone
// else's file, a FIFO that blocks whoever opens it, a device that never ends,
// a folder. These functions touch only regular files, never follow a link when
// they write, never block on opening, and say in Dutch why they refused.

// Empty when `pad` is a regular file (not a symbolic link) or does not exist;
// otherwise why it cannot be used, as a clause that follows the file's name
// ("het is een symbolische koppeling, geen gewoon bestand").
QString GeenGewoonBestand(const QString& pad);

// The content of `pad`, whose target must be a regular file, at most `maximum`
// bytes of it; `afgekapt` (when given) tells whether the file held more.
// Nothing when the file is missing, cannot be opened or is not a regular file,
// and then `waarom` (when given) says why. Never blocks on a FIFO or a device.
std::optional<QByteArray> LeesGewoonBestand(const QString& pad, qint64 maximum,
                                            QString* waarom = nullptr, bool* afgekapt = nullptr);

// Replaces `pad` by `inhoud` in one step: a new file beside it is written in
// full, checked, flushed to disk and then renamed over `pad`, so a reader sees
// either the old file or the new one. On any failure (a full disk, a short
// write, no permission) the old file stays whole, the new one is removed and
// `waarom` says why. A `pad` that exists but is not a regular file is refused
// and left untouched.
// Modes: an existing file keeps its mode and group; a new file in a
// group-writable folder is readable and writable for the group whatever the
// umask, so every member of a class can replace it later. Nothing is ever made
// writable for others.
// Temporary files of an earlier writer that was killed, older than ten
// minutes, are removed on the way.
bool SchrijfGewoonBestand(const QString& pad, QByteArrayView inhoud, QString* waarom = nullptr);

// The mode a file created now in `map` should get, given the process's umask:
// the umask's choice, plus read and write for the group when the folder is
// group-writable; never writable for others.
unsigned int ModusVoorNieuwBestand(const QString& map, unsigned int umask);

// The Dutch words for a system error number ("de schijf is vol" for ENOSPC),
// for messages that say why a file step failed.
QString FoutTekst(int foutNummer);
