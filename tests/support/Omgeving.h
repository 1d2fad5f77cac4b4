#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QtGlobal>

// Sets an environment variable for as long as it lives, then puts back what
// was there, or unsets it when it was not set. A guard, not a restore at the
// end of a test, which an assertion that stops the test would skip.
class OmgevingsVariabele {
public:
    OmgevingsVariabele(const char* naam, const QByteArray& waarde)
        : naam_(naam), was_(qEnvironmentVariableIsSet(naam)), oud_(qgetenv(naam)) {
        qputenv(naam_, waarde);
    }
    OmgevingsVariabele(const char* naam, const QString& waarde)
        : OmgevingsVariabele(naam, waarde.toLocal8Bit()) {}
    OmgevingsVariabele(const char* naam, const char* waarde)
        : OmgevingsVariabele(naam, QByteArray(waarde)) {}
    ~OmgevingsVariabele() {
        if (was_) {
            qputenv(naam_, oud_);
        } else {
            qunsetenv(naam_);
        }
    }
    OmgevingsVariabele(const OmgevingsVariabele&) = delete;
    OmgevingsVariabele& operator=(const OmgevingsVariabele&) = delete;

private:
    const char* naam_;
    bool was_;
    QByteArray oud_;
};

// The environment of a program a test starts: no display, no sound device, and
// none of the machine's own settings and data folders, with `thuis` as home.
inline QProcessEnvironment Omgeving(const QString& thuis) {
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert("QT_QPA_PLATFORM", "offscreen");
    omgeving.insert("SDL_AUDIODRIVER", "dummy");
    omgeving.insert("HOME", thuis);
    omgeving.insert("XDG_CONFIG_HOME", thuis + "/.config");
    omgeving.insert("XDG_CONFIG_DIRS", thuis + "/etc-xdg");
    omgeving.remove("XDG_DATA_HOME");
    return omgeving;
}
