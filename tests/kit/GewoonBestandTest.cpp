/*
 * Exercises the regular-file helpers. Writing is expected to refuse symbolic links, FIFOs and
 * folders without touching them. Reading follows links, refuses FIFOs and devices, and caps the
 * bytes read, reporting truncation. A new file's mode follows the folder's group-writable bit and
 * the umask, while a replaced file keeps its mode. A write cut short leaves the old file and no
 * leftovers. Stale sibling files whose names have the writer's temporary-name shape are removed
 * during a later write.
 */
#include "GewoonBestand.h"
#include "Bestanden.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray pad(const QTemporaryDir& map, const char* naam) {
    // POSIX calls need the path in the local 8-bit encoding.
    return QFile::encodeName(map.filePath(QString::fromLatin1(naam)));
}

QByteArray inhoudVan(const QString& pad) {
    QFile f(pad);
    // A marker instead of an empty array makes a failed read show up plainly in a mismatch.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<onleesbaar>");
}

mode_t modusVan(const QByteArray& pad) {
    struct stat st {};
    // `lstat` does not follow links, so a link's own mode is read; masking with 07777 keeps
    // permission, setuid, setgid and sticky bits, and 0 means the call failed.
    return ::lstat(pad.constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}
} // namespace

// In place of the file a classmate may put a link to someone else's file, a
// FIFO that blocks, a folder: each is refused, and nothing it points at changes.
TEST(GewoonBestand, VreemdeBestandenWordenGeweigerdZonderIetsAanTeRaken) {
    QTemporaryDir map;
    const QString doel =
        SchrijfBestand(map.filePath(QStringLiteral("werkstuk.txt")), "mijn werkstuk");
    ASSERT_EQ(::symlink(QFile::encodeName(doel).constData(), pad(map, "koppeling").constData()), 0);
    ASSERT_EQ(::mkfifo(pad(map, "pijp").constData(), 0644), 0);
    ASSERT_TRUE(QDir(map.path()).mkdir(QStringLiteral("map")));

    struct Geval {
        const char* Naam;
        const char* Reden;
    };
    // Each case gives the name and the substring the refusal reason must contain, both from
    // `GeenGewoonBestand` and from a failed write.
    for (const Geval& g : {Geval{"koppeling", "symbolische koppeling"}, Geval{"pijp", "FIFO"},
                           Geval{"map", "een map"}}) {
        const QString p = map.filePath(QString::fromLatin1(g.Naam));
        EXPECT_TRUE(GeenGewoonBestand(p).contains(QLatin1String(g.Reden))) << g.Naam;
        QString waarom;
        EXPECT_FALSE(SchrijfGewoonBestand(p, "top tien", &waarom)) << g.Naam;
        EXPECT_TRUE(waarom.contains(QLatin1String(g.Reden))) << g.Naam << waarom.toStdString();
    }
    EXPECT_EQ(inhoudVan(doel), "mijn werkstuk");
    // Four entries: `werkstuk.txt`, `koppeling`, `pijp` and `map`. None was replaced, and no
    // temporary file was left; `QDir::System` is needed for the FIFO to be listed.
    EXPECT_EQ(
        QDir(map.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
        4);

    // Reading follows a link to a regular file, but never waits on a FIFO.
    QString waarom;
    EXPECT_EQ(LeesGewoonBestand(map.filePath(QStringLiteral("koppeling")), 100), "mijn werkstuk");
    EXPECT_FALSE(LeesGewoonBestand(map.filePath(QStringLiteral("pijp")), 100, &waarom));
    EXPECT_TRUE(waarom.contains(QLatin1String("FIFO")));
    // `/dev/zero` never ends, so a device must be refused, with a reason mentioning "apparaat",
    // rather than read up to the cap.
    EXPECT_FALSE(LeesGewoonBestand(QStringLiteral("/dev/zero"), 100, &waarom));
    EXPECT_TRUE(waarom.contains(QLatin1String("apparaat")));
    EXPECT_FALSE(LeesGewoonBestand(map.filePath(QStringLiteral("weg")), 100, &waarom));
}

TEST(GewoonBestand, LezenStoptBijHetMaximumEnZegtDatHetAfgekaptIs) {
    QTemporaryDir map;
    const QString p = map.filePath(QStringLiteral("lijst.txt"));
    ASSERT_TRUE(SchrijfGewoonBestand(p, "0123456789"));
    // Starting at true proves the call itself clears the flag when the whole file fits.
    bool afgekapt = true;
    EXPECT_EQ(LeesGewoonBestand(p, 10, nullptr, &afgekapt), "0123456789");
    EXPECT_FALSE(afgekapt);
    // A cap of 4 on the 10-byte file returns the first four bytes and sets the flag.
    EXPECT_EQ(LeesGewoonBestand(p, 4, nullptr, &afgekapt), "0123");
    EXPECT_TRUE(afgekapt);
}

// A class folder is group-writable: what one child's account makes there,
// the next child's account must be able to replace, whatever the umask.
TEST(GewoonBestand, ModusVolgtDeMapEnBlijftBijVervangen) {
    // A folder that does not exist gives no group-write bit to follow, so only the umask applies:
    // 0666 with 022 removed is 0644.
    EXPECT_EQ(ModusVoorNieuwBestand(QStringLiteral("/nergens"), 022), 0644u);
    QTemporaryDir map;
    // A setgid, group-writable class folder.
    ASSERT_EQ(::chmod(QFile::encodeName(map.path()).constData(), 02775), 0);
    // Expected values: umask 022 gives 0664. Umask 0 still gives 0664, so others never get write.
    // Umask 077 gives 0660, so group keeps read-write while others lose read.
    EXPECT_EQ(ModusVoorNieuwBestand(map.path(), 022), 0664u);
    EXPECT_EQ(ModusVoorNieuwBestand(map.path(), 0), 0664u) << "never writable for others";
    EXPECT_EQ(ModusVoorNieuwBestand(map.path(), 077), 0660u);

    // Fixes the umask the real creation sees; it is restored before the expectations so a failure
    // cannot leak it.
    const mode_t oudeUmask = ::umask(022);
    const QString p = map.filePath(QStringLiteral("scores1.dat"));
    ASSERT_TRUE(SchrijfGewoonBestand(p, "een"));
    EXPECT_EQ(modusVan(QFile::encodeName(p)), 0664u);
    ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0640), 0);
    // Replacing after chmod 0640 must keep 0640 rather than recompute 0664.
    ASSERT_TRUE(SchrijfGewoonBestand(p, "twee"));
    ::umask(oudeUmask);
    EXPECT_EQ(modusVan(QFile::encodeName(p)), 0640u);
    EXPECT_EQ(inhoudVan(p), "twee");
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files).size(), 1) << "no temporary file stays";
}

// A write that stops part-way (a full disk, a quota) must not replace the old
// file. A file-size limit makes the kernel cut the write off after four bytes,
// as a full disk does, for root as for anyone.
TEST(GewoonBestand, AfgebrokenSchrijfslagLaatHetOudeBestandHeel) {
    QTemporaryDir map;
    const QString p = map.filePath(QStringLiteral("scores1.dat"));
    ASSERT_TRUE(SchrijfGewoonBestand(p, "oude top tien"));
    struct rlimit oud {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oud), 0);
    // With `RLIMIT_FSIZE` exceeded the kernel sends `SIGXFSZ`, which would end the test process;
    // ignored, the write fails with an error instead.
    const auto oudSignaal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit klein = oud;
    klein.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    QString waarom;
    const bool geschreven = SchrijfGewoonBestand(p, "een nieuwe, langere top tien", &waarom);
    ::setrlimit(RLIMIT_FSIZE, &oud);
    std::signal(SIGXFSZ, oudSignaal);
    EXPECT_FALSE(geschreven);
    EXPECT_EQ(waarom, QStringLiteral("het bestand is te groot"));
    EXPECT_EQ(inhoudVan(p), "oude top tien");
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files).size(), 1) << "the cut-off file is removed";
}

TEST(GewoonBestand, VerlatenTijdelijkeBestandenWordenOpgeruimd) {
    QTemporaryDir map;
    const QString p = map.filePath(QStringLiteral("scores1.dat"));
    // Two six-character suffixes shaped like temporary names; `.oud-01` also has six characters
    // but contains a hyphen, and the test expects it untouched.
    const QString oud = p + QStringLiteral(".aB3xYz");
    const QString vers = p + QStringLiteral(".Qw12er");
    const QString vreemd = p + QStringLiteral(".oud-01");
    for (const QString& naam : {oud, vers, vreemd}) {
        QFile f(naam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (naam != vers) {
            // Back-dating one hour makes `oud` and `vreemd` stale while `vers` keeps the current
            // time.
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                      QFileDevice::FileModificationTime));
        }
    }
    // Cleanup is expected as a side effect of an ordinary write to the same target.
    ASSERT_TRUE(SchrijfGewoonBestand(p, "rijen"));
    EXPECT_FALSE(QFile::exists(oud));
    EXPECT_TRUE(QFile::exists(vers)) << "a writer may still be busy with it";
    EXPECT_TRUE(QFile::exists(vreemd)) << "not a name of ours";
}
