#pragma once

#include "Resultaten.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// The records of a log in file order. A line that is not a valid record (bad
// CSV, a field that is not a number, a page whose wrong words do not account
// for its missing points, a record cut short) is skipped and counted; header
// lines and blank lines are passed over.
struct ResultatenLezing {
    QList<Resultaat> Resultaten;
    int Overgeslagen = 0;
};
ResultatenLezing LeesResultatenTekst(QByteArrayView inhoud);
// Nothing when the file is missing or cannot be opened.
std::optional<ResultatenLezing> LeesResultatenBestand(const QString& pad);
