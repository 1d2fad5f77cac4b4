/*
 * Keeps the player's name and a guarded pointer to the menu, which ToonMenu shows and raises.
 */
#include "Algemeen.h"

QString SpelerNaam;

namespace {
QPointer<QWidget> g_menu;
}

void ZetMenu(QWidget* menu) {
    g_menu = menu;
}

void ToonMenu() {
    if (g_menu) {
        g_menu->show();
        g_menu->raise();
        g_menu->activateWindow();
    }
}
