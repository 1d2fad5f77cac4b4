#pragma once

#include <QProcessEnvironment>
#include <QString>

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
