/*
 * Sets up, as root, a folder that one group shares, and points the computer-wide settings file at
 * it. VoerUit checks the command line, the group, root and the settings folder. An Inrichting then
 * runs its steps in a fixed order. Vooraf only checks and changes nothing. Map makes or adjusts
 * the folder and keeps it open. Bestand makes or adjusts each file of KlasBestanden through that
 * open descriptor. Instellingen writes the two path keys. Every step returns an empty string when
 * it is done, or a Dutch reason, and the first reason stops the run.
 */
#include "Klasmap.h"

#include "GewoonBestand.h"
#include "Instellingbestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace klopselklas {

namespace {

// Names inside the class folder: ScoreNaam and LogNaam are made by Bestand, while ScoreNaam and
// WoordenNaam become the values Instellingen writes; WoordenNaam is only named there, never
// created.
const QString ScoreNaam = QStringLiteral("scores1.dat");
const QString LogNaam = QStringLiteral("resultaten.csv");
const QString WoordenNaam = QStringLiteral("klopsel.txt");
// The files the tool makes in the class folder, with what they are called in its output.
const std::pair<QString, QString> KlasBestanden[] = {{QStringLiteral("Scorebestand"), ScoreNaam},
                                                     {QStringLiteral("Logboek"), LogNaam}};
// Owner may write, everyone may enter and read, so every account can pass through the folders
// above the class folder and the settings file.
constexpr mode_t OuderRechten = 0755;
// Every account reads the computer's settings.
constexpr mode_t InstellingLeesbaar = 0444;
// Room for any settings file an administrator writes; more is no settings file.
constexpr qint64 MaxInstellingGrootte = 1 << 20;

// Written to the error stream after an unknown option or a wrong number of arguments.
const char* const Gebruik =
    "gebruik: klopsel-klas MAP GROEP   (meer uitleg: klopsel-klas --help)\n";

// POSIX calls take the bytes of the local file-name encoding; main refuses any argument that does
// not encode back to the bytes it came from, so these bytes name what was typed.
QByteArray naarSysteem(const QString& pad) {
    return QFile::encodeName(pad);
}

// Only the permission bits, as four octal digits padded with zeros: 02770 gives "2770" and 0660
// gives "0660".
QString rechtenTekst(mode_t rechten) {
    return QStringLiteral("%1").arg(rechten & 07777, 4, 8, QLatin1Char('0'));
}

// Falls back to the number when the account has no passwd entry, so the output is never empty.
QString gebruikerNaam(uid_t uid) {
    const passwd* p = getpwuid(uid);
    return p ? QString::fromLocal8Bit(p->pw_name) : QString::number(uid);
}

// Same fallback for a group without a group entry.
QString groepNaam(gid_t gid) {
    const group* g = getgrgid(gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(gid);
}

// True for any Unicode control character (category Cc), such as a newline or a tab; VoerUit
// refuses such a folder name because it would break the one-line messages and the settings line.
bool heeftBesturingsteken(const QString& tekst) {
    return std::any_of(tekst.begin(), tekst.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The folder of the settings file, found the way the program looks for the
// computer's settings: the first folder of $XDG_CONFIG_DIRS, else /etc/xdg.
std::optional<QString> instellingMap(QString* waarom) {
    // Empty parts are skipped, so an unset variable, "" or "::" gives no folders and falls back to
    // /etc/xdg; "/opt/x:/etc/xdg" gives /opt/x.
    const QStringList mappen =
        qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (mappen.isEmpty()) {
        return QStringLiteral("/etc/xdg");
    }
    // A relative first entry is refused rather than skipped, so the tool writes no settings file
    // relative to its own working folder.
    if (!QDir::isAbsolutePath(mappen.first())) {
        *waarom = QStringLiteral("De eerste map van XDG_CONFIG_DIRS, %1, is geen volledig pad.")
                      .arg(Aangehaald(mappen.first()));
        return std::nullopt;
    }
    // cleanPath drops a trailing slash and resolves "..": "/etc/xdg/" becomes "/etc/xdg", so the
    // appended "/klopsel/klopsel.conf" joins with a single slash.
    return QDir::cleanPath(mappen.first());
}

// Every folder of `pad` that is missing, made readable for everyone, so that
// every account can reach what lies below (whatever root's umask).
QString maakMappen(const QString& pad) {
    // Grows one part at a time from the root: for "/srv/klas" it is "/srv", then "/srv/klas". An
    // empty path or "/" makes no parts and returns empty.
    QString deel;
    for (const QString& naam : pad.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        deel += QLatin1Char('/') + naam;
        struct stat st {};
        // stat follows links, so a link to a folder counts as a folder. A folder already there is
        // kept as it is; its mode is not touched.
        if (::stat(naarSysteem(deel).constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                return QStringLiteral("%1 is geen map.").arg(Aangehaald(deel));
            }
            continue;
        }
        // Any stat error but ENOENT stops the run. EEXIST from mkdir is accepted when another
        // process made the folder first. chmod is needed because VoerUit sets the umask to 077,
        // which would cut mkdir's 0755 down to 0700.
        if (errno != ENOENT ||
            (::mkdir(naarSysteem(deel).constData(), OuderRechten) != 0 && errno != EEXIST) ||
            ::chmod(naarSysteem(deel).constData(), OuderRechten) != 0) {
            return QStringLiteral("De map %1 kan niet gemaakt worden: %2.")
                .arg(Aangehaald(deel), FoutTekst(errno));
        }
    }
    // Empty: every part now exists and is a folder.
    return {};
}

// Used twice: by Vooraf on the lstat of the path, and by Map on the descriptor it actually opened.
QString stickyZin(const QString& map) {
    return QStringLiteral(
               "De klasmap %1 heeft het sticky-bit (t): daarin mag een kind een bestand van een "
               "klasgenoot niet vervangen, dus na het eerste kind kan niemand de top tien nog "
               "bijwerken. Haal het weg met chmod -t %1 of kies een andere map.")
        .arg(Aangehaald(map));
}

// What a folder already in place must be before the tool touches it.
QString controleerBestaandeMap(const QString& map, const struct stat& st) {
    // The caller uses lstat, so a link is seen as a link and not as what it points to; it is
    // refused rather than followed.
    if (S_ISLNK(st.st_mode)) {
        return QStringLiteral("De klasmap %1 is een symbolische koppeling; geef de map op waar "
                              "hij naar wijst.")
            .arg(Aangehaald(map));
    }
    if (!S_ISDIR(st.st_mode)) {
        return QStringLiteral("%1 bestaat al en is geen map.").arg(Aangehaald(map));
    }
    // A sticky folder refuses even when its owner, group and mode are otherwise right, because Map
    // would keep that bit.
    if (st.st_mode & S_ISVTX) {
        return stickyZin(map);
    }
    return {};
}

// What happened to a folder or file, for its line of output: `nu` says how it
// is now ("root, groep klas, rechten 2770").
QString wasTekst(bool gemaakt, const struct stat& voor, const struct stat& na, const QString& nu) {
    // A new item always reads "gemaakt". Otherwise owner, group and all permission bits are
    // compared. For example, root, group root, 0755 before and root, group klas, 02770 after gives
    // "aangepast naar ... (was: root, groep root, rechten 0755)".
    if (gemaakt) {
        return QStringLiteral("gemaakt (%1)").arg(nu);
    }
    if (voor.st_uid == na.st_uid && voor.st_gid == na.st_gid &&
        (voor.st_mode & 07777) == (na.st_mode & 07777)) {
        return QStringLiteral("was al goed (%1)").arg(nu);
    }
    return QStringLiteral("aangepast naar %1 (was: %2, groep %3, rechten %4)")
        .arg(nu, gebruikerNaam(voor.st_uid), groepNaam(voor.st_gid), rechtenTekst(voor.st_mode));
}

// Gives the open file or folder `fd` its owner, group and mode where they differ.
bool zetEigenaarEnRechten(int fd, uid_t eigenaar, gid_t groep, mode_t rechten, struct stat& na) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return false;
    }
    // -1 follows the fchown convention for "keep the owner"; Bestand passes it for a file that was
    // already there.
    const uid_t nieuweEigenaar = eigenaar == static_cast<uid_t>(-1) ? st.st_uid : eigenaar;
    if (st.st_uid != nieuweEigenaar || st.st_gid != groep) {
        // fchown may clear the set-group-ID bit: the mode is looked at after it.
        if (::fchown(fd, nieuweEigenaar, groep) != 0 || ::fstat(fd, &st) != 0) {
            return false;
        }
    }
    // The whole 07777 is compared, so for the folder the setgid bit of 02770 must match too; the
    // mode is set only when it differs.
    if ((st.st_mode & 07777) != rechten && ::fchmod(fd, rechten) != 0) {
        return false;
    }
    // na is read after all changes, so wasTekst compares against the real end state and not
    // against what was asked for.
    return ::fstat(fd, &na) == 0;
}

// Holds the output stream, the cleaned absolute folder path, the group's name and id, and the open
// folder descriptor. Map fills that descriptor and Bestand uses it, so Bestand may only run after
// Map has succeeded.
class Inrichting {
public:
    // groepNaam is the name as typed and is used only in messages; groep is the id that is
    // applied.
    Inrichting(QTextStream& uit, QString map, QString groepNaam, gid_t groep)
        : uit_(uit), map_(std::move(map)), groepNaam_(std::move(groepNaam)), groep_(groep) {}

    // Checks what must be right before anything is changed; empty when all is.
    QString Vooraf(const QString& instellingPad) {
        struct stat st {};
        // A missing folder passes, since Map makes it. A folder already there has itself and each
        // of its files checked now, so a refusal here leaves everything unchanged.
        if (::lstat(naarSysteem(map_).constData(), &st) == 0) {
            if (QString waarom = controleerBestaandeMap(map_, st); !waarom.isEmpty()) {
                return waarom;
            }
            for (const auto& [soort, naam] : KlasBestanden) {
                const QString pad = QDir(map_).filePath(naam);
                if (QString waarom = controleerKlasBestand(pad); !waarom.isEmpty()) {
                    return QStringLiteral("%1 %2 %3").arg(soort, Aangehaald(pad), waarom);
                }
            }
        } else if (errno != ENOENT) {
            return QStringLiteral("De klasmap %1 is niet te bekijken: %2.")
                .arg(Aangehaald(map_), FoutTekst(errno));
        }
        // The settings file is checked last, whether the folder existed or not.
        return controleerInstellingBestand(instellingPad);
    }

    QString Map() {
        // The parents are made first, with 0755, so the class folder has somewhere to go.
        if (QString waarom = maakMappen(QFileInfo(map_).path()); !waarom.isEmpty()) {
            return waarom;
        }
        const QByteArray pad = naarSysteem(map_);
        // Private until its group and mode are set.
        const bool gemaakt = ::mkdir(pad.constData(), 0700) == 0;
        // EEXIST means the folder was already there; it is adopted only after the checks on the
        // opened descriptor below.
        if (!gemaakt && errno != EEXIST) {
            return QStringLiteral("De klasmap %1 kan niet gemaakt worden: %2.")
                .arg(Aangehaald(map_), FoutTekst(errno));
        }
        // O_DIRECTORY and O_NOFOLLOW make the open fail if the path became a link or a non-folder
        // since Vooraf. Bestand's openat works relative to this descriptor, so the files land in
        // this exact folder even if the path is swapped.
        mapFd_ = std::make_unique<EigenFd>(
            ::open(pad.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat voor {};
        // The message carries the errno of whichever of open or fstat failed.
        if (mapFd_->Nummer() < 0 || ::fstat(mapFd_->Nummer(), &voor) != 0) {
            return QStringLiteral("De klasmap %1 is niet te openen: %2.")
                .arg(Aangehaald(map_), FoutTekst(errno));
        }
        // Checked again on what was opened: the folder may have changed since.
        if (voor.st_mode & S_ISVTX) {
            return stickyZin(map_);
        }
        struct stat na {};
        // Owner 0 makes root the owner, with the group and MapRechten as the header describes.
        if (!zetEigenaarEnRechten(mapFd_->Nummer(), 0, groep_, MapRechten, na)) {
            return QStringLiteral("De klasmap %1 kan niet aan de groep %2 gegeven worden: %3.")
                .arg(Aangehaald(map_), Aangehaald(groepNaam_), FoutTekst(errno));
        }
        // Describes the intended state for the output, next to the state before from wasTekst.
        const QString nu =
            QStringLiteral("root, groep %1, rechten %2").arg(groepNaam_, rechtenTekst(MapRechten));
        uit_ << QStringLiteral("Klasmap %1: %2.\n")
                    .arg(Aangehaald(map_), wasTekst(gemaakt, voor, na, nu));
        return {};
    }

    // An empty file `naam` in the class folder, or the one there, for the group.
    QString Bestand(const QString& soort, const QString& naam) {
        // pad serves only the messages; all file operations go through openat and fstatat relative
        // to mapFd_.
        const QString pad = QDir(map_).filePath(naam);
        const QByteArray n = naarSysteem(naam);
        const int map = mapFd_->Nummer();
        // O_CREAT with O_EXCL creates only a file that is absent and never opens an existing one
        // this way. The new file starts as 0600 under the 077 umask until its group and mode are
        // set. Read-only access is enough for fchown and fchmod.
        EigenFd fd(::openat(map, n.constData(),
                            O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        const bool gemaakt = fd.Nummer() >= 0;
        struct stat voor {};
        if (!gemaakt) {
            // Any error but EEXIST stops the run; EEXIST means there is a file to adopt.
            if (errno != EEXIST) {
                return QStringLiteral("%1 %2 kan niet gemaakt worden: %3.")
                    .arg(soort, Aangehaald(pad), FoutTekst(errno));
            }
            // The path is checked again, then its inode is recorded without following links, so
            // the open below can be compared with what was checked.
            if (QString waarom = controleerKlasBestand(pad); !waarom.isEmpty()) {
                return QStringLiteral("%1 %2 %3").arg(soort, Aangehaald(pad), waarom);
            }
            if (::fstatat(map, n.constData(), &voor, AT_SYMLINK_NOFOLLOW) != 0) {
                return QStringLiteral("%1 %2 is niet te bekijken: %3.")
                    .arg(soort, Aangehaald(pad), FoutTekst(errno));
            }
        }
        // Opened without blocking, and only what was checked: a FIFO or a device
        // put there since is never opened for real.
        EigenFd bestaand(
            gemaakt ? -1
                    : ::openat(map, n.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        // Whichever descriptor is open: the new file's or the existing one's.
        const int f = gemaakt ? fd.Nummer() : bestaand.Nummer();
        struct stat nu {};
        // Refused if the opened object is not a regular file, has a second hard link (handing it
        // to the group would hand that name over too), or has a different inode or device than the
        // one checked, which means it was swapped in between.
        if (f < 0 || ::fstat(f, &nu) != 0 || !S_ISREG(nu.st_mode) || nu.st_nlink > 1 ||
            (!gemaakt && (nu.st_ino != voor.st_ino || nu.st_dev != voor.st_dev))) {
            return QStringLiteral("%1 %2 is niet te openen of veranderde terwijl het werd "
                                  "bekeken; probeer het opnieuw.")
                .arg(soort, Aangehaald(pad));
        }
        if (gemaakt) {
            // A new file has no earlier state; wasTekst reports it as made in any case.
            voor = nu;
        }
        struct stat na {};
        // A file a child made keeps its owner; root owns what is made here.
        if (!zetEigenaarEnRechten(f, gemaakt ? 0 : static_cast<uid_t>(-1), groep_, BestandRechten,
                                  na)) {
            return QStringLiteral("%1 %2 kan niet aan de groep %3 gegeven worden: %4.")
                .arg(soort, Aangehaald(pad), Aangehaald(groepNaam_), FoutTekst(errno));
        }
        // The owner comes from na, the real owner after the change: for a file a child made, that
        // child's account name.
        const QString zo =
            QStringLiteral("%1, groep %2, rechten %3")
                .arg(gebruikerNaam(na.st_uid), groepNaam_, rechtenTekst(BestandRechten));
        uit_ << QStringLiteral("%1 %2: %3.\n")
                    .arg(soort, Aangehaald(pad), wasTekst(gemaakt, voor, na, zo));
        return {};
    }

    // Makes the settings folders, reads the current text, sets the two keys, checks the result as
    // the INI reader sees it, writes only on a change, then makes the file readable for all.
    QString Instellingen(const QString& pad) {
        if (QString waarom = maakMappen(QFileInfo(pad).path()); !waarom.isEmpty()) {
            return waarom;
        }
        // A missing file means an empty old text, so the keys are set into nothing, and the output
        // says "geschreven".
        const bool bestaat = QFileInfo::exists(pad);
        QByteArray oud;
        if (bestaat) {
            QString waarom;
            bool afgekapt = false;
            // Read with a 1 << 20 byte limit (1 MiB); afgekapt reports a larger file, which is
            // refused rather than cut off and rewritten.
            const auto inhoud = LeesGewoonBestand(pad, MaxInstellingGrootte, &waarom, &afgekapt);
            if (!inhoud || afgekapt) {
                return QStringLiteral("Het instellingenbestand %1 is niet te lezen: %2.")
                    .arg(Aangehaald(pad),
                         afgekapt ? QStringLiteral("het is groter dan 1 MB") : waarom);
            }
            oud = *inhoud;
        }
        // Scores/Bestand points at the folder's scores1.dat and Woorden/Bestand at its
        // klopsel.txt, each as a full path under the cleaned folder.
        const QList<InstellingSleutel> sleutels{
            {QStringLiteral("Scores"), QStringLiteral("Bestand"), QDir(map_).filePath(ScoreNaam)},
            {QStringLiteral("Woorden"), QStringLiteral("Bestand"),
             QDir(map_).filePath(WoordenNaam)}};
        // The new text is only a candidate until controleerInstellingTekst accepts it; nothing is
        // written before that.
        const QByteArray nieuw = ZetSleutels(oud, sleutels);
        if (QString waarom = controleerInstellingTekst(oud, nieuw, sleutels); !waarom.isEmpty()) {
            return QStringLiteral("Het instellingenbestand %1 is niet bijgewerkt: %2.")
                .arg(Aangehaald(pad), waarom);
        }
        QString waarom;
        // Written only when the text changed, so a second run with the same folder leaves the file
        // untouched.
        if (nieuw != oud && !SchrijfGewoonBestand(pad, nieuw, &waarom)) {
            return QStringLiteral("Het instellingenbestand %1 is niet geschreven: %2.")
                .arg(Aangehaald(pad), waarom);
        }
        // Every account must read it, or the class setting holds for no child.
        struct stat st {};
        // All three read bits of 0444 must be set. chmod adds the missing ones to the current
        // permission bits, so 0600 becomes 0644.
        const bool leesbaar = ::stat(naarSysteem(pad).constData(), &st) == 0 &&
                              (st.st_mode & InstellingLeesbaar) == InstellingLeesbaar;
        if (!leesbaar &&
            ::chmod(naarSysteem(pad).constData(), (st.st_mode & 07777) | InstellingLeesbaar) != 0) {
            return QStringLiteral("Het instellingenbestand %1 is niet voor iedereen leesbaar te "
                                  "maken: %2.")
                .arg(Aangehaald(pad), FoutTekst(errno));
        }
        // "waren al goed" only when both the text and the read bits were already right; otherwise
        // "bijgewerkt" for a file that existed, even if only its mode changed, and "geschreven"
        // for a new one.
        const QString wat = nieuw == oud && leesbaar ? QStringLiteral("waren al goed")
                            : bestaat                ? QStringLiteral("bijgewerkt")
                                                     : QStringLiteral("geschreven");
        uit_ << QStringLiteral("Instellingen %1: %2.\n").arg(Aangehaald(pad), wat);
        return {};
    }

private:
    // An empty reason passes, and so does the ENOTDIR text. In that case a part of the path is not
    // a folder, and maakMappen in Instellingen reports that part later.
    static QString controleerInstellingBestand(const QString& pad) {
        const QString waarom = GeenGewoonBestand(pad);
        if (waarom.isEmpty() || waarom == FoutTekst(ENOTDIR)) {
            return {};
        }
        return QStringLiteral("Het instellingenbestand %1 kan niet bijgewerkt worden: %2. Zet er "
                              "een gewoon bestand neer.")
            .arg(Aangehaald(pad), waarom);
    }

    // Why a file in the class folder cannot be handed to the group; empty when
    // it can (or is not there).
    static QString controleerKlasBestand(const QString& pad) {
        // After GeenGewoonBestand passes, lstat is used so the link count is that of the name
        // itself.
        QString waarom = GeenGewoonBestand(pad);
        struct stat st {};
        // Root gives it to the group: a second name elsewhere would give that away too.
        if (waarom.isEmpty() && ::lstat(naarSysteem(pad).constData(), &st) == 0 &&
            st.st_nlink > 1) {
            waarom = QStringLiteral("het heeft nog een naam elders (een harde koppeling)");
        }
        return waarom.isEmpty() ? QString()
                                : QStringLiteral("kan niet gebruikt worden: %1. Haal het weg, dan "
                                                 "maakt klopsel-klas een nieuw, leeg bestand.")
                                      .arg(waarom);
    }

    // The new text must give the program exactly the class's paths and leave
    // every other setting as it was, read the way the program reads it.
    static QString controleerInstellingTekst(const QByteArray& oud, const QByteArray& nieuw,
                                             const QList<InstellingSleutel>& sleutels) {
        // Old and new text are written to a private temporary folder and read back with QSettings
        // in INI format, so the comparison uses that reader's parsing and not the raw bytes.
        QTemporaryDir tijdelijk;
        const QString oudPad = tijdelijk.filePath(QStringLiteral("oud.conf"));
        const QString nieuwPad = tijdelijk.filePath(QStringLiteral("nieuw.conf"));
        QFile o(oudPad);
        QFile n(nieuwPad);
        if (!tijdelijk.isValid() || !o.open(QIODevice::WriteOnly) || o.write(oud) != oud.size() ||
            !n.open(QIODevice::WriteOnly) || n.write(nieuw) != nieuw.size()) {
            return QStringLiteral("er was geen tijdelijke map om het na te lezen");
        }
        o.close();
        n.close();
        const QSettings voor(oudPad, QSettings::IniFormat);
        const QSettings na(nieuwPad, QSettings::IniFormat);
        QStringList anders;
        // Each of the tool's keys must read back as exactly its path; for example, a Bestand left
        // at an older folder would put "Scores/Bestand" in the list.
        for (const InstellingSleutel& s : sleutels) {
            const QString sleutel = s.Groep + QLatin1Char('/') + s.Naam;
            if (na.value(sleutel).toString() != s.Waarde) {
                anders << sleutel;
            }
        }
        // Every other key of the old text must read the same in the new text; keys the tool sets
        // itself are skipped here.
        for (const QString& sleutel : voor.allKeys()) {
            const bool eigen = std::any_of(sleutels.begin(), sleutels.end(), [&](const auto& s) {
                return s.Groep + QLatin1Char('/') + s.Naam == sleutel;
            });
            if (!eigen && na.value(sleutel) != voor.value(sleutel)) {
                anders << sleutel;
            }
        }
        return anders.isEmpty() ? QString()
                                : QStringLiteral("het zou %1 anders lezen dan bedoeld")
                                      .arg(anders.join(QStringLiteral(", ")));
    }

    QTextStream& uit_;
    const QString map_;
    const QString groepNaam_;
    const gid_t groep_;
    // Null until Map has run; Bestand uses it without a check, so the order in VoerUit matters.
    std::unique_ptr<EigenFd> mapFd_;
};

} // namespace

// Quotes, backslashes and newlines are escaped with a backslash, and every other control character
// as \x with two hex digits, which is enough for all of category Cc. For example, a"b gives "a\"b"
// and a tab gives \x09.
QString Aangehaald(const QString& pad) {
    QString uit = QStringLiteral("\"");
    for (const QChar c : pad) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            uit += QLatin1Char('\\') + c;
        } else if (c == QLatin1Char('\n')) {
            uit += QStringLiteral("\\n");
        } else if (c.category() == QChar::Other_Control) {
            uit += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            uit += c;
        }
    }
    return uit + QLatin1Char('"');
}

// The help text names /etc/xdg; VoerUit uses the first folder of XDG_CONFIG_DIRS instead when that
// is set.
QString Hulp() {
    return QStringLiteral(
        "gebruik: klopsel-klas MAP GROEP\n"
        "\n"
        "Richt een klasmap in voor Klopsel. Alle kinderen van de groep GROEP delen daar\n"
        "een top tien (scores1.dat), een logboek van de nagekeken pagina's\n"
        "(resultaten.csv) en de woordenlijst die de leerkracht voor de klas bewaart\n"
        "(klopsel.txt). Draai het als root, bijvoorbeeld:\n"
        "\n"
        "    sudo klopsel-klas /srv/klas/klopsel klas\n"
        "\n"
        "Wat het doet:\n"
        "  - Het maakt de map MAP, met eigenaar root, groep GROEP en rechten 2770: de\n"
        "    groep mag er lezen en schrijven, elk nieuw bestand erin krijgt de groep\n"
        "    GROEP (setgid), en anderen kunnen er niet in kijken, want het logboek noemt\n"
        "    de kinderen en hun fouten. Ontbrekende mappen erboven krijgen rechten 0755.\n"
        "  - Het maakt een leeg scorebestand MAP/scores1.dat (een lege top tien) en een\n"
        "    leeg logboek MAP/resultaten.csv, met groep GROEP en rechten 0660. Staan ze\n"
        "    er al, dan houden ze hun inhoud en krijgen ze alleen die groep en rechten.\n"
        "  - Het schrijft in /etc/xdg/klopsel/klopsel.conf:\n"
        "        [Scores]\n"
        "        Bestand=MAP/scores1.dat\n"
        "        [Woorden]\n"
        "        Bestand=MAP/klopsel.txt\n"
        "    Zo gebruikt elk account van de computer de klasmap. Andere instellingen in\n"
        "    dat bestand blijven staan. Staat XDG_CONFIG_DIRS in de omgeving, dan komt\n"
        "    het bestand in de eerste map daarvan in plaats van /etc/xdg, net waar\n"
        "    Klopsel het zoekt.\n"
        "\n"
        "Nog eens draaien kan altijd: wat al goed is, blijft zoals het is.\n"
        "\n"
        "Het weigert, met een zin die zegt waarom, en verandert dan niets:\n"
        "  - als MAP geen volledig pad is (begin bij /);\n"
        "  - als de groep GROEP niet bestaat (maak hem met: groupadd GROEP);\n"
        "  - als het niet als root draait;\n"
        "  - als MAP het sticky-bit heeft (zoals /tmp): daarin mag een kind een bestand\n"
        "    van een klasgenoot niet vervangen, dus na het eerste kind kan niemand de\n"
        "    top tien nog bijwerken (haal het weg met chmod -t MAP);\n"
        "  - als MAP, het scorebestand of het logboek een symbolische koppeling is, of\n"
        "    geen map of gewoon bestand.\n"
        "\n"
        "Zet daarna de kinderen en de leerkracht in de groep (adduser NAAM GROEP); wie\n"
        "al is aangemeld, meldt zich daarna opnieuw aan.\n"
        "\n"
        "Uitkomst: 0 klaar, 1 geweigerd of mislukt, 2 verkeerd gebruik.\n"
        "Zie ook: klopsel.conf(5), klopsel-klas(8).\n");
}

// The checks run in order: help wins even beside other arguments, then options, count, folder
// name, group, root and settings folder. Only after all of these does anything change.
int VoerUit(const QStringList& argumenten, QTextStream& uit, QTextStream& fout) {
    if (argumenten.contains(QStringLiteral("-h")) ||
        argumenten.contains(QStringLiteral("--help"))) {
        uit << Hulp();
        return Klaar;
    }
    // Any argument starting with '-', a lone "-" included, counts as an option; a valid folder
    // starts with '/', so none is lost.
    for (const QString& arg : argumenten) {
        if (arg.startsWith(QLatin1Char('-'))) {
            fout << QStringLiteral("klopsel-klas: onbekende optie %1\n").arg(Aangehaald(arg))
                 << Gebruik;
            return VerkeerdGebruik;
        }
    }
    if (argumenten.size() != 2) {
        fout << Gebruik;
        return VerkeerdGebruik;
    }
    const QString& map = argumenten[0];
    const QString& groepArg = argumenten[1];
    // Flushing uit first keeps the steps already done ahead of the reason when both streams go to
    // one terminal.
    const auto weiger = [&](const QString& waarom, int code) {
        // What was done comes before the reason it stopped.
        uit.flush();
        fout << QStringLiteral("klopsel-klas: ") << waarom << QLatin1Char('\n');
        return code;
    };
    // A newline in the path would split an output line and the settings line that holds the path.
    if (heeftBesturingsteken(map)) {
        return weiger(QStringLiteral("De klasmap %1 bevat een regeleinde of een ander "
                                     "besturingsteken; kies een gewone naam.")
                          .arg(Aangehaald(map)),
                      VerkeerdGebruik);
    }
    if (!map.startsWith(QLatin1Char('/'))) {
        return weiger(QStringLiteral("De klasmap %1 is geen volledig pad: begin bij /, zoals "
                                     "/srv/klas/klopsel.")
                          .arg(Aangehaald(map)),
                      VerkeerdGebruik);
    }
    // "/srv//klas/../klas/" becomes "/srv/klas"; "/.." and "/./" become "/" and are refused below.
    const QString schoon = QDir::cleanPath(map);
    if (schoon == QLatin1String("/")) {
        return weiger(QStringLiteral("De hoofdmap / kan geen klasmap zijn; kies een map als "
                                     "/srv/klas/klopsel."),
                      VerkeerdGebruik);
    }
    // An empty group name is never looked up. The group is checked before root, so a run without
    // root still reports a missing group.
    const group* g = groepArg.isEmpty() ? nullptr : getgrnam(groepArg.toLocal8Bit().constData());
    if (!g) {
        return weiger(QStringLiteral("De groep %1 bestaat niet. Maak hem eerst (groupadd %2) en "
                                     "zet de kinderen en de leerkracht erin (adduser NAAM %2).")
                          .arg(Aangehaald(groepArg), groepArg),
                      Geweigerd);
    }
    const gid_t groep = g->gr_gid;
    // The effective id counts, so a run through sudo passes.
    if (::geteuid() != 0) {
        return weiger(QStringLiteral("Dit moet als root draaien (bijvoorbeeld met sudo): "
                                     "alleen root kan de klasmap aan de groep %1 geven en de "
                                     "instellingen van de computer schrijven.")
                          .arg(Aangehaald(groepArg)),
                      Geweigerd);
    }
    QString waarom;
    const std::optional<QString> configMap = instellingMap(&waarom);
    if (!configMap) {
        return weiger(waarom, Geweigerd);
    }
    // For example, "/etc/xdg/klopsel/klopsel.conf" when XDG_CONFIG_DIRS is unset.
    const QString instellingPad = *configMap + QStringLiteral("/klopsel/klopsel.conf");

    // Every file made here is made with its mode set explicitly; the umask
    // only keeps the moment before that private.
    ::umask(077);
    // Gets the cleaned path, so the settings file holds the same form of the path as the output.
    Inrichting inrichting(uit, schoon, groepArg, groep);
    // Each step runs only while no reason has been returned. Vooraf changes nothing, while a later
    // failure can leave earlier steps done; a second run keeps those and finishes the rest.
    waarom = inrichting.Vooraf(instellingPad);
    if (waarom.isEmpty()) {
        waarom = inrichting.Map();
    }
    for (const auto& [soort, naam] : KlasBestanden) {
        if (waarom.isEmpty()) {
            waarom = inrichting.Bestand(soort, naam);
        }
    }
    if (waarom.isEmpty()) {
        waarom = inrichting.Instellingen(instellingPad);
    }
    if (!waarom.isEmpty()) {
        return weiger(waarom, Geweigerd);
    }
    // The group membership is left to the administrator; the tool itself changes no accounts.
    uit << QStringLiteral("Klaar. Zet de kinderen en de leerkracht in de groep %1 (adduser NAAM "
                          "%2); wie al is aangemeld, meldt zich daarna opnieuw aan.\n")
               .arg(Aangehaald(groepArg), groepArg);
    return Klaar;
}

} // namespace klopselklas
