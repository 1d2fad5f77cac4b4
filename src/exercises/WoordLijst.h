#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The word list: one line per word, `Woord|AantalKlankgroepen|Klankgroep1|..|Klankgroep4`.
// At most its first 956 lines take part.
constexpr int AantalWoorden = 956;
// A word and four klankgroepen fit a screen row in far less; a longer line is
// not a word-list line, and reading it whole could cost the child's computer
// gigabytes (a huge file without line ends).
constexpr int MaxRegelBytes = 1000;
// A word has at most this many klankgroepen: a row has four boxes.
constexpr int MaxKlankgroepen = 4;

enum class LeesFout { Geen, BestandOntbreekt, TeWeinigRegels, TeLangeRegel };

struct GelezenRegel {
    LeesFout Fout = LeesFout::Geen;
    QStringList Velden;
};

// Cuts a line at every "|": no quoting, no trimming, empty fields count.
QStringList SnijRegel(const QString& regel);

// Reads line n (from 1) of the file at `pad` and cuts it into fields. Nothing
// is cached: every call opens and closes the file. A line of more than
// MaxRegelBytes among the first n ends the read (TeLangeRegel).
GelezenRegel LeesWoordRegel(const QString& pad, int n);

// One line of a word list's bytes, without its line end.
struct RuweRegel {
    QByteArray Tekst;
    // Longer than MaxRegelBytes: the list ends here, Tekst is empty.
    bool TeLang = false;
};
// The first `maximum` lines of a word list's bytes: a byte-order mark at the start dropped,
// lines ended by CR LF or LF, a last line without a line end counted. A line over
// MaxRegelBytes ends the list: whatever follows cannot be trusted to be a word list.
QList<RuweRegel> KnipWoordLijst(const QByteArray& inhoud, int maximum);

// Why a line cannot be used in both exercises, in plain Dutch for a teacher;
// empty when it can. The exercises and the checker share this judgement, so a
// list the checker passes is one the program plays.
QString WoordRegelFout(const QStringList& velden);

// What a line must hold to be played: the delivered list only needs the fields
// its exercise takes; a teacher's list must be whole for both exercises.
enum class RegelEis { Oefening1, Oefening2, Leerkracht };

struct WoordLijstLezing {
    // The lines that take part, cut into fields; blank lines are passed over.
    QList<QStringList> Regels;
    // Why the list cannot be used, empty when it can; FoutRegel is the line
    // at fault, 0 when the fault is the whole list's.
    QString Fout;
    int FoutRegel = 0;
};

// The lines of a list given as the file's bytes (UTF-8 with or without a
// byte-order mark, or Windows-1252; CR LF or LF). Lines after line 956 do not
// take part; a line over MaxRegelBytes makes the list unusable.
WoordLijstLezing LeesWoordLijstTekst(const QByteArray& inhoud, RegelEis eis);
// The same for the file at `pad`, read as a regular file, never blocking and
// never more than what 956 lines of MaxRegelBytes can hold.
WoordLijstLezing LeesWoordLijst(const QString& pad, RegelEis eis);

// The list the exercises play from, after the lookup order of WoordLijstPlekken().
struct GekozenWoordLijst {
    QString Pad;
    QList<QStringList> Regels;
    // Why a teacher's list earlier in the order was passed over, one Dutch
    // line each that also names the list used instead.
    QStringList Overgeslagen;
    // Why not even the delivered list can be used; empty when Regels is filled.
    QString Fout;
};
GekozenWoordLijst KiesWoordLijst(RegelEis eis);
// Says each line of Overgeslagen on standard error, each once per run.
void MeldOvergeslagen(const GekozenWoordLijst& lijst);

// The word list's path below the data root.
QString WoordPad();

// Draws a line number 1..n of a list whose words are `woorden`, each equally
// likely, drawing again while the drawn word is already on the page more often
// than some other word of the list; so no word comes twice on a page of a list
// of ten or more words, and a short list fills a page as evenly as it can.
int TrekWoord(const QStringList& woorden, const QStringList& opPagina);

// Draws a line number 1..956, each equally likely.
int TrekRegelnummer();
