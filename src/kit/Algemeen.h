#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// Program-wide state: the player's name, set once at start-up.
extern QString SpelerNaam;

// The menu is the hub every other screen returns to. It registers itself here,
// so screens can show it again without knowing its class.
void ZetMenu(QWidget* menu);
void ToonMenu();
