#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Points the XDG data folders at a test's own for as long as it lives, then
// puts back the empty ones the shared main() gave the whole run.
class XdgMappen {
public:
    XdgMappen(const QString& home, const QStringList& dirs)
        : home_(qgetenv("XDG_DATA_HOME")), dirs_(qgetenv("XDG_DATA_DIRS")) {
        qputenv("XDG_DATA_HOME", home.toLocal8Bit());
        qputenv("XDG_DATA_DIRS", dirs.join(QLatin1Char(':')).toLocal8Bit());
    }
    ~XdgMappen() {
        qputenv("XDG_DATA_HOME", home_);
        qputenv("XDG_DATA_DIRS", dirs_);
    }
    XdgMappen(const XdgMappen&) = delete;
    XdgMappen& operator=(const XdgMappen&) = delete;

private:
    QByteArray home_;
    QByteArray dirs_;
};
