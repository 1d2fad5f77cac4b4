#pragma once

#include "Resultaten.h"

#include <QDate>
#include <QList>
#include <QString>

// A results log as a class would leave it: school days over some weeks, each
// child practising on some of them a series of pages of one exercise, with the
// mistakes children make (syllables run together or cut in the wrong place, a
// count one off). Most children do well, a few clearly need help and one
// improves. Seeded, so the same settings give the same log.
struct KlasInstelling {
    int Kinderen = 25;
    int Weken = 4;
    double OefenKans = 0.5; // chance that a child practises on a school day
    int PaginasPerSessie = 10;
    QDate Tot = QDate::currentDate();
    quint32 Zaad = 2025;
};

// Words and their syllables from a word list in the program's format.
QList<Resultaat> MaakKlasLog(const KlasInstelling& instelling, const QString& woordLijst);

// The log as a file would hold it: the header and one line a record.
QByteArray KlasLogTekst(const QList<Resultaat>& log);
