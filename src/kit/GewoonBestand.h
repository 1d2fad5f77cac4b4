#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>
#include <sys/types.h>

class QFile;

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

// Opens `bestand` (by its file name) for reading when its target is a regular
// file, for a reader that goes through it line by line; false, and `waarom`
// (when given) says why, otherwise. Never blocks on a FIFO or a device.
bool OpenGewoonBestand(QFile& bestand, QString* waarom = nullptr);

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

// Appends `tekst` to `pad` in one write, making the file when it is missing
// (with the mode ModusVoorNieuwBestand gives). An empty file first gets
// `kop`; a last line left without its line end (by a writer that was killed)
// first gets "\r\n", so that damage stays on its own line. A `pad` that is
// not a regular file of its own (a link, a FIFO, a folder) is refused and
// left untouched. A write that fails part-way (a full disk) is taken back,
// so the file is as it was; `waarom` says why in Dutch.
bool VoegToeAanGewoonBestand(const QString& pad, QByteArrayView tekst, QByteArrayView kop = {},
                             QString* waarom = nullptr);

// Gives a file this process just made (a lock) the mode a new file in its
// folder gets, so every member of a class can take it over. A link or
// anything but a regular file of this user is left alone.
void MaakDeelbaar(const QString& pad);

// A file descriptor that closes itself, whichever way its scope ends.
class EigenFd {
public:
    explicit EigenFd(int fd = -1) : fd_(fd) {}
    ~EigenFd();
    EigenFd(const EigenFd&) = delete;
    EigenFd& operator=(const EigenFd&) = delete;
    int Nummer() const { return fd_; }

private:
    int fd_;
};

// The calls through which these functions change files. The program uses the
// system's; a different one stands for a disk that fills up part-way or a
// share whose renames are slow or hang.
class Bestandssysteem {
public:
    virtual ~Bestandssysteem() = default;
    // As write(2): the number of bytes written, or -1 with errno set.
    virtual ssize_t Schrijf(int fd, const char* data, size_t aantal);
    // As rename(2): 0, or -1 with errno set.
    virtual int Hernoem(const char* van, const char* naar);
};

// The file system in use; the system's until another is put in place.
Bestandssysteem& HuidigBestandssysteem();
// Puts `systeem` in place, before any file step runs.
void ZetBestandssysteem(std::unique_ptr<Bestandssysteem> systeem);
