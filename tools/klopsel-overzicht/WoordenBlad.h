#pragma once

#include "Afbreekpatronen.h"
#include "Voorstel.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <string>
#include <unordered_set>

// The words a teacher is putting into a list, each with its klankgroepen: proposed by the
// rules, changed by hand where the teacher knows better, and kept per word while the words
// around it are typed.
class WoordenBlad {
public:
    struct Rij {
        QString Woord;
        std::array<QString, 4> Klankgroepen;
        // Why the rules are not sure of the proposal; empty when they are or the teacher
        // changed the klankgroepen.
        QString Twijfel;
        bool Bewerkt = false;
    };

    // Without patterns nothing is proposed: the teacher types every klankgroep.
    WoordenBlad(const klopselwoorden::Afbreekpatronen* patronen,
                const std::unordered_set<std::string>* boek);

    // The words, one a line (blank lines and repeats passed over, at most 956). A word kept
    // from before keeps its klankgroepen.
    void ZetWoorden(const QString& tekst);
    // A list as it stands in a word-list file: its own klankgroepen, not proposals.
    void LaadLijst(const QList<QStringList>& regels);
    void ZetKlankgroep(int rij, int vak, const QString& tekst);

    const QList<Rij>& Rijen() const { return rijen_; }
    // The words, one a line, as the teacher's box shows them.
    QString Woorden() const;
    // Why row `rij` cannot go into the list, in plain Dutch; empty when it can.
    QString Reden(int rij) const;
    // The first row that cannot go into the list, or -1.
    int EersteFout() const;
    // The list in the format the program reads (UTF-8, CR LF).
    QByteArray AlsBestand() const;

private:
    Rij voorstel(const QString& woord) const;
    QStringList velden(const Rij& rij) const;

    const klopselwoorden::Afbreekpatronen* patronen_;
    const std::unordered_set<std::string>* boek_;
    QList<Rij> rijen_;
    // Every word seen, with what it last held: deleting a word and typing it again keeps an edit.
    QHash<QString, Rij> bekend_;
};
