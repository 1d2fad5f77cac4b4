#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The results log: one record for every marked page, appended to
// resultaten.csv in the folder of the score file, so a class that shares its
// top ten also shares its log. It is CSV (RFC 4180, UTF-8, a header row) that
// a spreadsheet opens as it is:
//
//   Tijdstip,Naam,Oefening,Pagina,Punten,Maximum,Fouten
//   2025-03-14T10:23:45+01:00,"Sanne",1,3,16,20,"zonnebril=zon-ne-bri-l (zon-ne-bril); boom=2 (1)"
//
// Fouten lists each word answered wrong as word=typed (right), joined by "; ".
// Inside it a backslash escapes the characters \ ; = ( ) of a word or an
// answer, so whatever a child types reads back as typed.

// A word of the page answered wrong, with what was typed and what is right.
// Exercise 1 gives the boxes joined by "-" (SplitsingTekst), exercise 2 the
// number as typed and the right count.
struct FoutWoord {
    QString Woord;
    QString Antwoord;
    QString Oplossing;
    bool operator==(const FoutWoord&) const = default;
};

struct Resultaat {
    QDateTime Tijdstip;
    QString Naam;
    int Oefening = 1;
    int Pagina = 0;
    int Punten = 0;
    int Maximum = 0;
    QList<FoutWoord> Fouten;
    bool operator==(const Resultaat&) const = default;
};

// A page has ten words, so each wrong word costs a tenth of the page's maximum.
constexpr int WoordenPerPagina = 10;

// The log's path: resultaten.csv beside the score file at `scorePad`.
QString ResultatenPad(const QString& scorePad);

// The record of one marked page, stamped with the local time and its offset.
Resultaat MaakResultaat(const QString& naam, int oefening, int pagina, int punten, int maximum,
                        const QList<FoutWoord>& fouten,
                        const QDateTime& tijdstip = QDateTime::currentDateTime());
// Exercise 1's boxes as one text: joined by "-", the empty boxes after the
// last filled one left out ("zon", "ne", "bril", "" gives zon-ne-bril).
QString SplitsingTekst(const QStringList& vakjes);

// The Fouten field, and the list read back from it (nothing when it is damaged).
QString FoutenTekst(const QList<FoutWoord>& fouten);
std::optional<QList<FoutWoord>> LeesFoutenTekst(const QString& tekst);

// The first line of a new log: a byte-order mark, so spreadsheets that guess
// the encoding take UTF-8, and the column names, with CR LF.
QByteArray ResultatenKop();
// One record as a line with its CR LF; the text fields are always quoted.
QByteArray ResultaatRegel(const Resultaat& r);

// Appends one record in a single write, creating the folder and the file (with
// its header) when needed. A last line left without its line end by a writer
// that was killed gets one first, so that damage stays on its own line. False
// when the log could not be written; the caller goes on either way.
bool VoegResultaatToe(const QString& pad, const Resultaat& r);
// The same for a record's line (ResultaatRegel) into a log whose folder
// exists. Anything but a plain file of its own in the log's place is refused,
// and a write that fails part-way is taken back; `waarom` says why, in Dutch.
bool VoegResultaatRegelToe(const QString& pad, QByteArrayView regel, QString* waarom = nullptr);
