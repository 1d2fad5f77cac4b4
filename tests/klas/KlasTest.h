/*
 * Helpers for tests that run klopsel-klas as a separate process. DraaiKlas starts it, optionally
 * through setpriv as another account, with XDG_CONFIG_DIRS pointing at a test folder, and gathers
 * its exit code and output. Toestand and Stat read metadata with lstat, so a test can snapshot a
 * folder before and after a run and compare the two.
 */
#pragma once

#include <QByteArray>
#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <sys/stat.h>

// Runs klopsel-klas with its settings folder in a test's own place.
struct KlasUitkomst {
    // Stays -1 when the process does not finish within the time limit, exits abnormally or cannot
    // start, so it never matches an expected exit code.
    int Code = -1;
    QString Uit;
    QString Fout;
};

inline KlasUitkomst DraaiKlas(const QStringList& args, const QString& configMap,
                              const QStringList& alsGebruiker = {}) {
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert("XDG_CONFIG_DIRS", configMap);
    omgeving.insert("LC_ALL", "C.UTF-8");
    QProcess p;
    p.setProcessEnvironment(omgeving);
    if (alsGebruiker.isEmpty()) {
        p.start(KLOPSEL_KLAS, args);
    } else {
        // The options in alsGebruiker choose the account; "--" ends setpriv's own options, so the
        // program and its arguments are not read as options.
        p.start("setpriv", alsGebruiker + QStringList{"--", KLOPSEL_KLAS} + args);
    }
    KlasUitkomst u;
    if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit) {
        u.Code = p.exitCode();
    }
    u.Uit = QString::fromUtf8(p.readAllStandardOutput());
    u.Fout = QString::fromUtf8(p.readAllStandardError());
    return u;
}

// Everything below `map` with its kind, owner, group, mode, size and times,
// one line each: equal snapshots mean nothing there changed.
inline QStringList Toestand(const QString& map, const QString& behalve = {}) {
    QStringList regels;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        // The check with '/' skips only what lies under behalve, and keeps a neighbour whose name
        // merely starts with the same text.
        if (!behalve.isEmpty() && (pad == behalve || pad.startsWith(behalve + '/'))) {
            continue;
        }
        struct stat st {};
        ::lstat(QFile::encodeName(pad).constData(), &st);
        // Mode is in octal. The inode makes a file replaced by a new one differ even with equal
        // size and times.
        regels << QStringLiteral("%1 %2 %3:%4 %5 %6 %7.%8 %9.%10")
                      .arg(pad)
                      .arg(st.st_mode, 0, 8)
                      .arg(st.st_uid)
                      .arg(st.st_gid)
                      .arg(st.st_size)
                      .arg(st.st_ino)
                      .arg(st.st_mtim.tv_sec)
                      .arg(st.st_mtim.tv_nsec)
                      .arg(st.st_ctim.tv_sec)
                      .arg(st.st_ctim.tv_nsec);
    }
    // Sorted, so the order QDirIterator happens to visit entries in cannot make two equal
    // snapshots differ.
    regels.sort();
    return regels;
}

inline struct stat Stat(const QString& pad) {
    struct stat st {};
    // A path lstat cannot read keeps mode 0, so S_ISDIR and S_ISREG are both false for it.
    st.st_mode = 0;
    ::lstat(QFile::encodeName(pad).constData(), &st);
    return st;
}
