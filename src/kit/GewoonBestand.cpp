#include "GewoonBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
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
                const unsigned int waarde = regel.mid(6).trimmed().toUInt(&goed, 8);
                if (goed) {
                    return waarde;
                }
            }
        }
    }
    const mode_t oud = ::umask(022);
    ::umask(oud);
    return oud;
}

void ruimVerlatenOp(const QFileInfo& doel) {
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
        const ssize_t n = HuidigBestandssysteem().Schrijf(fd, inhoud.data() + gedaan,
                                                          size_t(inhoud.size() - gedaan));
        if (n < 0 && errno == EINTR) {
            continue;
        }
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

// Links the unnamed file `fd` into its folder under `patroon` with its six X's
// made unique; 0 or the error number.
int geefNaam(int fd, QByteArray& patroon) {
    static const char tekens[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray bron = "/proc/self/fd/" + QByteArray::number(fd);
    for (int poging = 0; poging < 100; ++poging) {
        for (qsizetype i = patroon.size() - 6; i < patroon.size(); ++i) {
            patroon[i] = tekens[QRandomGenerator::global()->bounded(int(sizeof tekens - 1))];
        }
        if (::linkat(AT_FDCWD, bron.constData(), AT_FDCWD, patroon.constData(),
                     AT_SYMLINK_FOLLOW) == 0) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

std::unique_ptr<Bestandssysteem>& bestandssysteem() {
    static std::unique_ptr<Bestandssysteem> systeem = std::make_unique<Bestandssysteem>();
    return systeem;
}

// Opens an existing regular file of its own for appending, or makes it; never
// follows a link and never waits on a FIFO. The descriptor, or -1 with why.
int openVoorToevoegen(const QByteArray& naam, const QString& map, QString* waarom) {
    constexpr int Vlaggen = O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::open(naam.constData(), Vlaggen);
    if (fd < 0 && errno == ENOENT) {
        const mode_t modus = ModusVoorNieuwBestand(map, huidigeUmask());
        fd = ::open(naam.constData(), Vlaggen | O_CREAT | O_EXCL, modus);
        // The umask took its share at creation; the group gets its own back.
        if (fd >= 0) {
            ::fchmod(fd, modus);
        }
    }
    if (fd < 0) {
        const int fout = errno;
        struct stat st {};
        const bool vreemd = ::lstat(naam.constData(), &st) == 0 && !S_ISREG(st.st_mode);
        mislukt(waarom, vreemd ? soortZin(st.st_mode) : FoutTekst(fout));
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        mislukt(waarom, soortZin(st.st_mode));
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

EigenFd::~EigenFd() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

ssize_t Bestandssysteem::Schrijf(int fd, const char* data, size_t aantal) {
    return ::write(fd, data, aantal);
}

int Bestandssysteem::Hernoem(const char* van, const char* naar) {
    return ::rename(van, naar);
}

Bestandssysteem& HuidigBestandssysteem() {
    return *bestandssysteem();
}

void ZetBestandssysteem(std::unique_ptr<Bestandssysteem> systeem) {
    bestandssysteem() = std::move(systeem);
}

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
        return errno == ENOENT ? QString() : FoutTekst(errno);
    }
    return S_ISREG(st.st_mode) ? QString() : soortZin(st.st_mode);
}

namespace {
// A descriptor for reading `pad` when its target is a regular file, -1 (and
// `waarom`) otherwise; `st` gets what fstat says of it.
int openGewoon(const QString& pad, struct stat& st, QString* waarom) {
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    const int fd =
        ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        mislukt(waarom, FoutTekst(errno));
        return -1;
    }
    const bool bekeken = ::fstat(fd, &st) == 0;
    if (!bekeken || !S_ISREG(st.st_mode)) {
        const QString reden = bekeken ? soortZin(st.st_mode) : FoutTekst(errno);
        ::close(fd);
        mislukt(waarom, reden);
        return -1;
    }
    return fd;
}
} // namespace

bool OpenGewoonBestand(QFile& bestand, QString* waarom) {
    struct stat st {};
    const int fd = openGewoon(bestand.fileName(), st, waarom);
    if (fd < 0) {
        return false;
    }
    if (!bestand.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        mislukt(waarom, bestand.errorString());
        return false;
    }
    return true;
}

std::optional<QByteArray> LeesGewoonBestand(const QString& pad, qint64 maximum, QString* waarom,
                                            bool* afgekapt) {
    struct stat st {};
    const int fd = openGewoon(pad, st, waarom);
    if (fd < 0) {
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

    // The new file stays without a name until it is whole, so a writer that
    // is killed while writing leaves nothing behind; only where the file
    // system cannot do that does it get its temporary name at once.
    QByteArray tijdelijk = doelNaam + ".XXXXXX";
    bool naamloos = true;
    int fd = ::open(QFile::encodeName(doel.absolutePath()).constData(),
                    O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        naamloos = false;
        fd = ::mkostemp(tijdelijk.data(), O_CLOEXEC);
    }
    if (fd < 0) {
        return mislukt(waarom, FoutTekst(errno));
    }
    const mode_t modus = bestaat ? (oud.st_mode & 0777u & ~0002u)
                                 : ModusVoorNieuwBestand(doel.absolutePath(), huidigeUmask());
    // The group is kept where this user may set it. Where it may not, the
    // file still gets written: in a class folder with the setgid bit the new
    // file has the folder's group anyway, and a page is worth more than a group.
    if (bestaat && oud.st_gid != ::getegid()) {
        [[maybe_unused]] const int gezet = ::fchown(fd, uid_t(-1), oud.st_gid);
    }
    int fout = ::fchmod(fd, modus) == 0 ? 0 : errno;
    if (fout == 0) {
        fout = schrijfAlles(fd, inhoud);
    }
    if (fout == 0 && ::fsync(fd) != 0) {
        fout = errno;
    }
    bool genoemd = !naamloos;
    if (fout == 0 && naamloos) {
        fout = geefNaam(fd, tijdelijk);
        genoemd = fout == 0;
    }
    fout = sluit(fd, fout);
    if (fout == 0 &&
        HuidigBestandssysteem().Hernoem(tijdelijk.constData(), doelNaam.constData()) != 0) {
        fout = errno;
    }
    if (fout != 0) {
        if (genoemd) {
            ::unlink(tijdelijk.constData());
        }
        return mislukt(waarom, FoutTekst(fout));
    }
    // The rename itself reaches the disk with the folder.
    const int mapFd = ::open(QFile::encodeName(doel.absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mapFd >= 0) {
        ::fsync(mapFd);
        ::close(mapFd);
    }
    return true;
}

bool VoegToeAanGewoonBestand(const QString& pad, QByteArrayView tekst, QByteArrayView kop,
                             QString* waarom) {
    const QFileInfo doel(pad);
    const int fd =
        openVoorToevoegen(QFile::encodeName(doel.absoluteFilePath()), doel.absolutePath(), waarom);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    int fout = ::fstat(fd, &st) == 0 ? 0 : errno;
    QByteArray geheel;
    if (fout == 0 && st.st_size == 0) {
        geheel = kop.toByteArray();
    } else if (fout == 0) {
        char laatste = 0;
        if (::pread(fd, &laatste, 1, st.st_size - 1) != 1) {
            fout = errno != 0 ? errno : EIO;
        } else if (laatste != '\n') {
            geheel = "\r\n";
        }
    }
    geheel += tekst;
    if (fout == 0) {
        fout = schrijfAlles(fd, geheel);
        // Half a line is no record: the file goes back to what it held.
        if (fout != 0) {
            [[maybe_unused]] const int terug = ::ftruncate(fd, st.st_size);
        }
    }
    if (fout == 0 && ::fsync(fd) != 0) {
        fout = errno;
    }
    fout = sluit(fd, fout);
    return fout == 0 || mislukt(waarom, FoutTekst(fout));
}

void MaakDeelbaar(const QString& pad) {
    const QFileInfo doel(pad);
    const int fd = ::open(QFile::encodeName(doel.absoluteFilePath()).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
        ::fchmod(fd, ModusVoorNieuwBestand(doel.absolutePath(), huidigeUmask()));
    }
    ::close(fd);
}
