#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

// Real accounts and groups of this computer, made for one test and removed
// after it (only root can). Names carry the test's process id, so runs side by
// side never meet.

// Runs a command of the passwd tools; another program holding the lock on
// /etc/passwd makes it fail for a moment, so it is tried a few times.
inline bool Beheer(const QString& opdracht, const QStringList& args) {
    for (int poging = 0; poging < 20; ++poging) {
        QProcess p;
        p.start(opdracht, args);
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit &&
            p.exitCode() == 0) {
            return true;
        }
        QThread::msleep(250);
    }
    return false;
}

inline QString TestNaam(const char* voorvoegsel) {
    return QStringLiteral("%1%2").arg(QLatin1String(voorvoegsel)).arg(::getpid());
}

class TestGroep {
public:
    explicit TestGroep(const char* voorvoegsel = "klopsel-g") : naam_(TestNaam(voorvoegsel)) {
        gemaakt_ = Beheer("groupadd", {naam_});
    }
    ~TestGroep() {
        if (gemaakt_) {
            Beheer("groupdel", {naam_});
        }
    }
    TestGroep(const TestGroep&) = delete;
    TestGroep& operator=(const TestGroep&) = delete;
    bool Gemaakt() const { return gemaakt_; }
    const QString& Naam() const { return naam_; }
    gid_t Gid() const {
        const group* g = getgrnam(naam_.toLocal8Bit().constData());
        return g ? g->gr_gid : static_cast<gid_t>(-1);
    }

private:
    QString naam_;
    bool gemaakt_ = false;
};

// An account with a group of its own and `groep` beside it, as a school makes
// a child's account; it has no home folder of its own.
class TestKind {
public:
    TestKind(const char* voorvoegsel, const QString& groep) : naam_(TestNaam(voorvoegsel)) {
        gemaakt_ = Beheer("useradd", {"-M", "-U", "-G", groep, "-s", "/usr/sbin/nologin", naam_});
    }
    ~TestKind() {
        if (gemaakt_) {
            Beheer("userdel", {naam_});
        }
    }
    TestKind(const TestKind&) = delete;
    TestKind& operator=(const TestKind&) = delete;
    bool Gemaakt() const { return gemaakt_; }
    const QString& Naam() const { return naam_; }
    uid_t Uid() const {
        const passwd* p = getpwnam(naam_.toLocal8Bit().constData());
        return p ? p->pw_uid : static_cast<uid_t>(-1);
    }
    // The command line that runs `programma` as this child with the groups of
    // their login.
    QStringList AlsKind(const QString& programma) const {
        return {"--reuid=" + naam_, "--regid=" + naam_, "--init-groups", "--", programma};
    }

private:
    QString naam_;
    bool gemaakt_ = false;
};
