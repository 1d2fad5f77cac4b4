#pragma once

// Checks a word list before the children practise with it: whether Klopsel can use each line
// at all, then spelling, the split the rules give, doubtful words and room on the screen. A
// wrong split would teach a child a wrong rule, so every line has to prove itself here. Each
// faulty line gets one message, its most important, in words a teacher uses.

#include "Afbreekpatronen.h"
#include "Lettermaat.h"
#include "WoordLijst.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace klopselwoorden {

// The exceptions file stays small enough to be reviewed by hand.
inline constexpr int MaxUitzonderingen = 30;

inline constexpr const char* StandaardWoordenboek = "/usr/share/dict/dutch";

// Most important first: a line is reported for the first of these it has.
enum class Foutsoort {
    Vorm,      // Klopsel cannot use the line (and so not the list)
    Tekens,    // signs other than letters, or a capital
    Spelling,  // word not in the Dutch word list
    Splitsing, // klankgroepen other than the rules give
    Twijfel,   // a kind of word whose split is not certain
    Breedte,   // word runs up to or under the first answer box
    Dubbel,    // word already on an earlier line
};

struct Bevinding {
    int Regel = 0;
    std::string Tekst;
    Foutsoort Soort{};
    std::string Reden;
};

// "<line number>: <line>: <reason>", as a teacher sees it.
std::string Formatteer(const Bevinding& bevinding);

using Woordenboek = std::unordered_set<std::string>;
// Word -> reason why its split has breaks the rules do not make.
using Uitzonderingen = std::map<std::string, std::string>;

// False when the file cannot be read.
bool LaadWoordenboek(const std::string& pad, Woordenboek& woordenboek);

// Reads "word|reason" lines; blank lines and lines starting with '#' are comments.
// Returns the problems found (each reported with its line); an empty result means usable.
std::vector<Bevinding> LeesUitzonderingen(std::string_view inhoud, Uitzonderingen& uitzonderingen);

struct Hulpbronnen {
    const Woordenboek& Boek;
    const Afbreekpatronen& Patronen;
    const Uitzonderingen& Uitgezonderd;
    const Woordbreedte& Breedte;
};

struct Lijstverslag {
    std::vector<Bevinding> Fouten;                      // at most one a line, in line order
    std::vector<std::string> OngebruikteUitzonderingen; // listed words that needed no exception
    int Woorden = 0;                                    // lines that hold a word and take part
    bool MeerDan956 = false;                            // lines after the first 956 left out
    // Klopsel plays the list: it has a word and no line of the kind Vorm.
    bool Bruikbaar() const;
};

// Checks a whole list given as the raw bytes of the file, as the program reads it: UTF-8 with
// or without a byte-order mark (or Windows-1252), CR LF or LF, blank lines passed over.
Lijstverslag ControleerLijst(std::string_view inhoud, const Hulpbronnen& bronnen);

// The whole file as raw bytes; nothing when it cannot be read.
std::optional<std::string> LeesBestand(const std::string& pad);

} // namespace klopselwoorden
