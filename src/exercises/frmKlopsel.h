#pragma once

#include "Besturing.h"
#include "Scherm.h"
#include "ScoreTabel.h"
#include "Werkbalk.h"

#include <QTimer>
#include <array>

// An exercise screen: ten words a page, "Juist ?" marks the page, "Volgende"
// brings the next, and a series of 10, 20 or 30 pages ends with a photo.
// Exercise 1 asks the syllables of each word, exercise 2 how many there are.
class frmKlopsel : public Scherm {
    Q_OBJECT
public:
    // `soort` is 1 or 2: the exercise this screen runs.
    explicit frmKlopsel(int soort);

    // Starts a series. Runs at creation and again when the settings close.
    void Laad() override;
    // Fills a new page; false (after a message, back to the menu) when the
    // word list cannot give a row.
    bool NieuweOefening();
    void VolgendeOfEinde();
    // Marks the page: points, sound, picture, the solutions, then the top ten.
    void cmdJuist_Click();
    void cmdVolgende_Click();
    // Asks whether to show the top ten, then closes the screen either way.
    void imgSluiten_Click();

    // The state a screen keeps from its Load until it is closed.
    int OefeningSoort;
    int AantalOefeningen = 10;
    int OefeningNr = 0;
    int Punten = 0;
    int PaginaPunten = 0;
    QByteArray GoedGeluid;
    QByteArray FoutGeluid;
    int Regelnummer = 0;
    QString Woordpad;
    int FotoNr = 0;
    QString OplossingTekst;
    ScoreTabel Scores;

    // Boxes per row: four in exercise 1, one in exercise 2.
    int AantalVakken() const { return OefeningSoort == 1 ? 4 : 1; }

    Label* lblVraag1;
    Label* lblVraag2;
    std::array<Label*, 10> lblWoord{};
    std::array<std::array<QLineEdit*, 4>, 10> txtAntwoord{};
    std::array<std::array<QLineEdit*, 4>, 10> txtOplossing{};
    QPushButton* cmdJuist;
    QPushButton* cmdVolgende;
    Plaatje* imgControle;
    Plaatje* imgGoed;
    Plaatje* imgFout;
    Label* lbl1;
    Label* lblScore;
    Label* lbl2;
    Label* lblMaxScore;
    Plaatje* img01;
    Plaatje* img02 = nullptr;
    Werkbalk* werkbalk;

protected:
    void SluitVerzoek() override;

private:
    void maakVragen();
    void maakRijen();
    void maakOnderkant();
    void KiesWoord();
    bool LaadRij(int k);
    void WoordenlijstFout(const QString& reden);
    void ToonPagina(bool zichtbaar);

    class LopendeTitel* titel_;
};

class frmKlopsel1 : public frmKlopsel {
    Q_OBJECT
public:
    frmKlopsel1() : frmKlopsel(1) {}
};

class frmKlopsel2 : public frmKlopsel {
    Q_OBJECT
public:
    frmKlopsel2() : frmKlopsel(2) {}
};

// The file of a series-end photo 1..8.
QString FotoBestand(int fotoNr);
