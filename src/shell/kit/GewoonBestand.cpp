/*
 * Reads and writes files only when they are regular, calling POSIX directly so that a write never
 * follows a link and an open never blocks. Writing goes through a temporary file from mkostemp
 * beside the target: it is filled, synced, closed and renamed over the target, and then the folder
 * is synced; leftovers of killed writers are swept first. Errors travel as errno values until
 * FoutTekst turns them into Dutch clauses, and mislukt stores such a clause in the optional
 * waarom.
 */
#include "GewoonBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A temporary file left this long by a writer is the remains of one that was
// killed: no write holds one for more than a moment.
constexpr time_t VerlatenNa = 10 * 60;

// Reached only for a mode that is not a regular file, so anything that is not a link, folder, FIFO
// or socket is described as a device.
QString soortZin(mode_t modus) {
    const char* soort = S_ISLNK(modus)    ? "een symbolische koppeling"
                        : S_ISDIR(modus)  ? "een map"
                        : S_ISFIFO(modus) ? "een FIFO (pijp)"
                        : S_ISSOCK(modus) ? "een socket"
                                          : "een apparaat";
    return QStringLiteral("het is %1, geen gewoon bestand").arg(QLatin1String(soort));
}

// Closes `fd` and keeps the first error that happened.
int sluit(int fd, int fout) {
    if (::close(fd) != 0 && fout == 0) {
        fout = errno;
    }
    return fout;
}

unsigned int huidigeUmask() {
    // Asking the kernel leaves the umask alone; setting it to read it back
    // would change it for a moment for every thread of the process.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& regel : status.readAll().split('\n')) {
            if (regel.startsWith("Umask:")) {
                bool goed = false;
                // The line reads like "Umask:\t0022": the six characters of the label are skipped
                // and the rest is parsed as octal, giving 18 for 0022.
                const unsigned int waarde = regel.mid(6).trimmed().toUInt(&goed, 8);
                if (goed) {
                    return waarde;
                }
            }
        }
    }
    // Used where /proc cannot be read: umask returns the old value while setting 022, and the
    // second call puts the old value back.
    const mode_t oud = ::umask(022);
    ::umask(oud);
    return oud;
}

void ruimVerlatenOp(const QFileInfo& doel) {
    // mkostemp replaces XXXXXX with six letters or digits, so only names of exactly that form
    // after "<target>." are taken for temporary files.
    static const QRegularExpression patroon(QStringLiteral("^[A-Za-z0-9]{6}$"));
    const QString voorvoegsel = doel.fileName() + QLatin1Char('.');
    const QDir map = doel.dir();
    const time_t nu = std::time(nullptr);
    for (const QString& naam : map.entryList({voorvoegsel + QStringLiteral("??????")},
                                             QDir::Files | QDir::Hidden | QDir::System)) {
        if (!patroon.match(naam.mid(voorvoegsel.size())).hasMatch()) {
            continue;
        }
        const QByteArray pad = QFile::encodeName(map.filePath(naam));
        struct stat st {};
        // lstat keeps a link or folder of that name from being removed, and only files untouched
        // for more than ten minutes go, so a writer busy right now keeps its file.
        if (::lstat(pad.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
            nu - st.st_mtime > VerlatenNa) {
            ::unlink(pad.constData());
        }
    }
}

// Writes all of `inhoud` to `fd`; 0 or the error number.
int schrijfAlles(int fd, QByteArrayView inhoud) {
    qsizetype gedaan = 0;
    while (gedaan < inhoud.size()) {
        const ssize_t n = ::write(fd, inhoud.data() + gedaan, size_t(inhoud.size() - gedaan));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes makes no progress; it is reported as a full disk so that the loop
        // cannot spin.
        if (n <= 0) {
            return n < 0 ? errno : ENOSPC;
        }
        gedaan += n;
    }
    return 0;
}

bool mislukt(QString* waarom, const QString& reden) {
    if (waarom) {
        *waarom = reden;
    }
    return false;
}
} // namespace

QString FoutTekst(int foutNummer) {
    switch (foutNummer) {
    case ENOSPC:
        return QStringLiteral("de schijf is vol");
    case EDQUOT:
        return QStringLiteral("de schijfruimte van deze gebruiker is op");
    case EACCES:
    case EPERM:
        return QStringLiteral("geen toestemming");
    case ENOENT:
        return QStringLiteral("de map of het bestand bestaat niet");
    case ENOTDIR:
        return QStringLiteral("een deel van het pad is geen map");
    case EISDIR:
        return QStringLiteral("het is een map");
    case EROFS:
        return QStringLiteral("de schijf is alleen te lezen");
    case EIO:
        return QStringLiteral("de schijf gaf een lees- of schrijffout");
    case ELOOP:
        return QStringLiteral("het pad loopt via een symbolische koppeling");
    case ENAMETOOLONG:
        return QStringLiteral("de naam is te lang");
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENOTCONN:
    case ESTALE:
        return QStringLiteral("de netwerkmap is niet bereikbaar");
    case EFBIG:
        return QStringLiteral("het bestand is te groot");
    default:
        return QStringLiteral("systeemfout %1").arg(foutNummer);
    }
}

QString GeenGewoonBestand(const QString& pad) {
    struct stat st {};
    if (::lstat(QFile::encodeName(pad).constData(), &st) != 0) {
        // A missing path gives an empty string, as a regular file does; any other lstat failure
        // gives its Dutch reason.
        return errno == ENOENT ? QString() : FoutTekst(errno);
    }
    return S_ISREG(st.st_mode) ? QString() : soortZin(st.st_mode);
}

std::optional<QByteArray> LeesGewoonBestand(const QString& pad, qint64 maximum, QString* waarom,
                                            bool* afgekapt) {
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    const int fd =
        ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int fout = errno;
        if (waarom) {
            *waarom = FoutTekst(fout);
        }
        return std::nullopt;
    }
    struct stat st {};
    const bool bekeken = ::fstat(fd, &st) == 0;
    // The type is checked on the opened descriptor, not on the path, so what is read is exactly
    // what was checked, even if the path is swapped in between.
    if (!bekeken || !S_ISREG(st.st_mode)) {
        const QString reden = bekeken ? soortZin(st.st_mode) : FoutTekst(errno);
        ::close(fd);
        if (waarom) {
            *waarom = reden;
        }
        return std::nullopt;
    }
    QByteArray inhoud;
    inhoud.reserve(qsizetype(qMin<qint64>(st.st_size, maximum)));
    char blok[65536];
    bool meer = false;
    for (;;) {
        const ssize_t n = ::read(fd, blok, sizeof blok);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int fout = errno;
            ::close(fd);
            if (waarom) {
                *waarom = FoutTekst(fout);
            }
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        // Example: with maximum 100, 80 bytes held and a block of 50 read, 20 bytes are appended,
        // afgekapt becomes true and reading stops.
        const qint64 ruimte = maximum - inhoud.size();
        inhoud.append(blok, qsizetype(qMin<qint64>(n, ruimte)));
        if (n > ruimte) {
            meer = true;
            break;
        }
    }
    ::close(fd);
    if (afgekapt) {
        *afgekapt = meer;
    }
    return inhoud;
}

unsigned int ModusVoorNieuwBestand(const QString& map, unsigned int umask) {
    // Example: umask 022 gives 0644, which becomes 0664 in a group-writable folder; the last mask
    // clears others' write even for umask 0, giving 0664 rather than 0666.
    unsigned int modus = 0666u & ~umask;
    struct stat st {};
    if (::stat(QFile::encodeName(map).constData(), &st) == 0 && (st.st_mode & S_IWGRP)) {
        modus |= 0060u;
    }
    return modus & ~0002u;
}

bool SchrijfGewoonBestand(const QString& pad, QByteArrayView inhoud, QString* waarom) {
    const QFileInfo doel(pad);
    const QByteArray doelNaam = QFile::encodeName(doel.absoluteFilePath());
    struct stat oud {};
    const bool bestaat = ::lstat(doelNaam.constData(), &oud) == 0;
    if (!bestaat && errno != ENOENT) {
        return mislukt(waarom, FoutTekst(errno));
    }
    if (bestaat && !S_ISREG(oud.st_mode)) {
        return mislukt(waarom, soortZin(oud.st_mode));
    }
    ruimVerlatenOp(doel);

    QByteArray tijdelijk = doelNaam + ".XXXXXX";
    // mkostemp creates the file exclusively under a fresh name, so an existing link or file of
    // that name is never opened.
    const int fd = ::mkostemp(tijdelijk.data(), O_CLOEXEC);
    if (fd < 0) {
        return mislukt(waarom, FoutTekst(errno));
    }
    // An existing file keeps its mode without the others' write bit; the new file keeps mkostemp's
    // own mode until fchmod sets this one.
    const mode_t modus = bestaat ? (oud.st_mode & 0777u & ~0002u)
                                 : ModusVoorNieuwBestand(doel.absolutePath(), huidigeUmask());
    // The group is kept where this user may set it. Where it may not, the
    // file still gets written: in a class folder with the setgid bit the new
    // file has the folder's group anyway, and a page is worth more than a group.
    if (bestaat && oud.st_gid != ::getegid()) {
        [[maybe_unused]] const int gezet = ::fchown(fd, uid_t(-1), oud.st_gid);
    }
    // Each later step runs only while fout is still 0, so the first error is the one reported.
    int fout = ::fchmod(fd, modus) == 0 ? 0 : errno;
    if (fout == 0) {
        fout = schrijfAlles(fd, inhoud);
    }
    if (fout == 0 && ::fsync(fd) != 0) {
        fout = errno;
    }
    fout = sluit(fd, fout);
    // rename replaces the target in one step; on any failure the temporary file is unlinked and
    // the target stays as it was.
    if (fout == 0 && ::rename(tijdelijk.constData(), doelNaam.constData()) != 0) {
        fout = errno;
    }
    if (fout != 0) {
        ::unlink(tijdelijk.constData());
        return mislukt(waarom, FoutTekst(fout));
    }
    // The rename itself reaches the disk with the folder.
    const int mapFd = ::open(QFile::encodeName(doel.absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced does not fail the write: the new content is already
    // renamed into place.
    if (mapFd >= 0) {
        ::fsync(mapFd);
        ::close(mapFd);
    }
    return true;
}
