#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

// The hidden music host: it holds the player and the number of the chosen tune
// (`txtMuziek`), shared by every screen. It is never shown.
class frmMuziek : public QWidget {
    Q_OBJECT
public:
    frmMuziek();
    ~frmMuziek() override;
    void Laad();

    QLineEdit* txtMuziek;
};

// The one host of the run, or null before start-up created it.
frmMuziek* MuziekHost();

// The tune file of a tune number 1..8 (8 is the start-up tune); "" for others.
QString TuneBestand(int nummer);

void StartMuziek();
void MuziekAanUit();
void SpeelKeuze();
