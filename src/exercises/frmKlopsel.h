#pragma once

#include "Besturing.h"
#include "Scherm.h"
#include "ScoreTabel.h"
#include "Werkbalk.h"
#include "WoordLijst.h"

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

    // The state a screen keeps from its Load until it is closed. The program
    // reads none of it from outside: the tests and the benchmarks do.
    int AantalOefeningen() const { return aantalOefeningen_; }
    int OefeningNr() const { return oefeningNr_; }
    int Punten() const { return punten_; }
    int FotoNr() const { return fotoNr_; }
    const QByteArray& GoedGeluid() const { return goedGeluid_; }

    // Boxes per row: four in exercise 1, one in exercise 2.
    int AantalVakken() const { return oefeningSoort_ == 1 ? 4 : 1; }

protected:
    void SluitVerzoek() override;

private:
    void maakVragen();
    void maakRijen();
    void maakOnderkant();
    void KiesWoord();
    void LaadRij(int k);
    void woordenlijstFout(const QString& reden);
    void toonPagina(bool zichtbaar);

    int oefeningSoort_;
    int aantalOefeningen_ = 10;
    int oefeningNr_ = 0;
    int punten_ = 0;
    int paginaPunten_ = 0;
    QByteArray goedGeluid_;
    QByteArray foutGeluid_;
    GekozenWoordLijst lijst_;
    QStringList woorden_;
    QStringList opPagina_;
    int regelnummer_ = 0;
    QString woordpad_;
    int fotoNr_ = 0;
    QString oplossingTekst_;
    ScoreTabel scores_;

    Label* lblVraag1_;
    Label* lblVraag2_;
    std::array<Label*, 10> lblWoord_{};
    std::array<std::array<QLineEdit*, 4>, 10> txtAntwoord_{};
    std::array<std::array<QLineEdit*, 4>, 10> txtOplossing_{};
    QPushButton* cmdJuist_;
    QPushButton* cmdVolgende_;
    Plaatje* imgControle_;
    Plaatje* imgGoed_;
    Plaatje* imgFout_;
    Label* lbl1_;
    Label* lblScore_;
    Label* lbl2_;
    Label* lblMaxScore_;
    Plaatje* img01_;
    Plaatje* img02_ = nullptr;
    Werkbalk* werkbalk_;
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
