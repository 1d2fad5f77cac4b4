#pragma once

#include <QObject>
#include <QString>

class QTimer;
class QWidget;

// The scrolling window title of the menu and the exercise screens: the
// caption with 30 spaces before it, rotated one character every 600 ms by the
// timer "tmrTitel". The screen decides when it runs.
class LopendeTitel final : public QObject {
    Q_OBJECT
public:
    explicit LopendeTitel(QWidget* scherm);

    // The step of a screen's Load: 30 spaces before the caption of this moment.
    void LaadTekst();
    void Start();
    void Stop();
    // One tick: the first character moves to the end, and that is the caption.
    void tmrTitel_Timer();
    const QString& TitelTekst() const { return titelTekst_; }

private:
    QWidget* scherm_;
    QTimer* tmrTitel_;
    QString titelTekst_;
};
