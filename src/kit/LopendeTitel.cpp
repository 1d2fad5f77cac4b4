/*
 * Runs a screen's scrolling title. LaadTekst captures the caption, each timer tick rotates it
 * through DraaiTitel and writes it back, and Start and Stop switch the timer. LaadTekst must come
 * before Start.
 */
#include "LopendeTitel.h"

#include "Tekst.h"

#include <QTimer>
#include <QWidget>

LopendeTitel::LopendeTitel(QWidget* scherm)
    : QObject(scherm), scherm_(scherm), tmrTitel_(new QTimer(this)) {
    tmrTitel_->setObjectName(QStringLiteral("tmrTitel"));
    tmrTitel_->setInterval(600);
    connect(tmrTitel_, &QTimer::timeout, this, &LopendeTitel::tmrTitel_Timer);
}

void LopendeTitel::LaadTekst() {
    // It reads the title as shown now, so called while the timer runs it would capture an already
    // rotated caption.
    titelTekst_ = QString(30, QLatin1Char(' ')) + scherm_->windowTitle();
}

void LopendeTitel::Start() {
    tmrTitel_->start();
}

void LopendeTitel::Stop() {
    tmrTitel_->stop();
}

void LopendeTitel::tmrTitel_Timer() {
    titelTekst_ = DraaiTitel(titelTekst_);
    scherm_->setWindowTitle(titelTekst_);
}
