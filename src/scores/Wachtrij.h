#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Pages on their way to a score file and its results log. Every marked page is
// first put here, in the child's own data folder, and taken out once it is in
// both class files: a class folder that cannot be written (permissions, a
// share that is gone, a lock not had in time) costs no page, and the pages
// that wait are delivered in order the next time the files can be written.

struct WachtendePagina {
    QString Id;  // unique, so the page is known again whatever was delivered of it
    QString Pad; // the score file it belongs in; the log lies beside it
    QString Naam;
    double Score = 0;
    int Soort = 0;
    // The page's line for the results log; empty when the log was not kept.
    QByteArray LogRegel;

    // What is delivered. Each part is marked as under way before it is
    // written, with what tells afterwards whether the write got through, so a
    // delivery cut short by a kill is finished and never repeated.
    bool ScoreKlaar = false;
    bool LogKlaar = false;
    bool ScoreBezig = false;
    QByteArray ScoreVoor; // hash of the score file before this page's write
    QByteArray ScoreNa;   // hash of what that write puts there
    bool LogBezig = false;
    qint64 LogVoor = 0; // the log's size before this page's line

    bool operator==(const WachtendePagina&) const = default;
};

// The queue of this user: in the program's own data folder.
QString WachtrijPad();

// The pages in the queue file at `pad`, oldest first; none when it is missing.
// Nothing (and why, in Dutch) when it cannot be read or is damaged: then it
// must not be overwritten.
std::optional<QList<WachtendePagina>> LeesWachtrij(const QString& pad, QString* waarom = nullptr);
// Replaces the queue file in one step, making its folder when needed; an empty
// queue removes the file. False (and why) when it could not be written.
bool SchrijfWachtrij(const QString& pad, const QList<WachtendePagina>& paginas,
                     QString* waarom = nullptr);
