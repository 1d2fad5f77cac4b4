#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;

// The hidden music host: it holds the player and the number of the chosen tune
// (`txtMuziek`), shared by every screen. It is never shown.
class frmMuziek : public QWidget {
    Q_OBJECT
public:
    frmMuziek();
    ~frmMuziek() override;
    void Laad();

    // The number of the chosen tune, as the music frame's option buttons write it.
    QString MuziekNr() const;
    void ZetMuziekNr(const QString& nummer);

private:
    QLineEdit* txtMuziek_;
};

// The one host of the run, or null before start-up created it.
frmMuziek* MuziekHost();

// The tune file of a tune number 1..8 (8 is the start-up tune); "" for others.
QString MuziekBestand(int nummer);

void StartMuziek();
void MuziekAanUit();
void SpeelKeuze();
