#include "MenuAnimatie.h"

#include "AnimGif.h"
#include "DataPad.h"

#include <algorithm>

MenuAnimatie::MenuAnimatie(QWidget* menu, BeeldReeks* imgAnimGif, QLineEdit* txtAnimGif)
    : QObject(menu), imgAnimGif_(imgAnimGif), txtAnimGif_(txtAnimGif),
      tmrAnimGif_(new QTimer(menu)) {
    setObjectName("MenuAnimatie");
    tmrAnimGif_->setObjectName("tmrAnimGif");
    tmrAnimGif_->setInterval(0);
    connect(tmrAnimGif_, &QTimer::timeout, this, &MenuAnimatie::tmrAnimGif_Timer);
}

void MenuAnimatie::Start() {
    // The splitter processes events while it loads; no tick may reach the
    // elements it is replacing.
    zetInterval(0);
    txtAnimGif_->setText(DataPad("Beeld", "kogels.gif"));
    if (LaadAnimGif(txtAnimGif_->text(), *imgAnimGif_)) {
        zetInterval(imgAnimGif_->Element(0)->Tag);
    }
    huidigFrame_ = 0;
    verbergExtra();
}

void MenuAnimatie::tmrAnimGif_Timer() {
    // LaatsteFrame is global; never step past the elements this array holds.
    const int laatste = std::min<int>(LaatsteFrame, imgAnimGif_->Count() - 1);
    if (huidigFrame_ < laatste) {
        imgAnimGif_->Element(huidigFrame_)->hide();
        ++huidigFrame_;
        Plaatje* nu = imgAnimGif_->Element(huidigFrame_);
        nu->show();
        zetInterval(nu->Tag);
        return;
    }
    toonAlleenEerste();
}

void MenuAnimatie::toonAlleenEerste() {
    huidigFrame_ = 0;
    verbergExtra();
    imgAnimGif_->Element(0)->show();
    zetInterval(imgAnimGif_->Element(0)->Tag);
}

void MenuAnimatie::verbergExtra() {
    for (int i = 1; i < imgAnimGif_->Count(); ++i) {
        imgAnimGif_->Element(i)->hide();
    }
}

// Display times above 65535 ms are kept as they are: QTimer takes them, and a
// frame the picture asks to show for minutes is shown for minutes.
void MenuAnimatie::zetInterval(int ms) {
    tmrAnimGif_->setInterval(ms);
    if (ms > 0) {
        tmrAnimGif_->start();
    } else {
        tmrAnimGif_->stop();
    }
}
