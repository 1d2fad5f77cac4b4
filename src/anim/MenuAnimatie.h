#pragma once

#include "BeeldReeks.h"

#include <QLineEdit>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdint>

// The menu's animation: "kogels.gif" cut into the elements of `imgAnimGif`,
// shown one at a time, each for its own display time, round and round.
// The menu builds imgAnimGif(0) and txtAnimGif, owns the BeeldReeks, and calls
// Start() from its Load. The timer `tmrAnimGif` is a child of the menu.
class MenuAnimatie : public QObject {
    Q_OBJECT
public:
    MenuAnimatie(QWidget* menu, BeeldReeks* imgAnimGif, QLineEdit* txtAnimGif);

    // Loads the animation and sets it going. When the picture cannot be loaded
    // its message has been shown and the animation stays off; the menu works on.
    void Start();
    // Steps to the next frame: the Timer of tmrAnimGif.
    void tmrAnimGif_Timer();

private:
    // An interval of 0 stops the timer.
    void zetInterval(int ms);
    void toonAlleenEerste();
    void verbergExtra();

    BeeldReeks* imgAnimGif_;
    QLineEdit* txtAnimGif_;
    QTimer* tmrAnimGif_;
    std::int32_t huidigFrame_ = 0;
};
