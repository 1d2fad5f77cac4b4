#pragma once

#include "WoordenBlad.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The page "Woorden" of the teacher's window: type or paste this week's words, see the
// klankgroepen the rules propose in boxes that can be changed, see at once which words cannot
// be used and why, and save the list for the whole class or for this account only.
class WoordenPagina final : public QWidget {
    Q_OBJECT
public:
    explicit WoordenPagina(QWidget* ouder = nullptr);
    ~WoordenPagina() override;

    // Why the children do not practise with a teacher's list now (one line each); empty
    // when they do or when there is none.
    QString Melding() const;

    // Loads the list the children practise with now into the page, to change it.
    void OpenLijstInGebruik();
    // False (and the reason on the page) when a word cannot be used or the file not written.
    bool BewaarVoorKlas();
    bool BewaarVoorMij();

private:
    void woordenGewijzigd();
    void vulTabel();
    void celGewijzigd(int rij, int kolom);
    void toonRij(int rij);
    void toonInGebruik();
    bool bewaar(const QString& pad, const QString& voorWie);

    struct Bronnen;
    std::unique_ptr<Bronnen> bronnen_;
    std::unique_ptr<WoordenBlad> blad_;
    QString melding_;
    QLabel* lblMelding_;
    QLabel* lblInGebruik_;
    QPlainTextEdit* txtWoorden_;
    QTableWidget* tblWoorden_;
    QLabel* lblBewaard_;
    QPushButton* cmdBewaarKlas_;
    QPushButton* cmdBewaarMij_;
    QPushButton* cmdOpenLijst_;
    bool vullen_ = false;
};
