#pragma once

// Checks the word list that the exercises draw from: format, spelling, one vowel group per
// klankgroep, agreement with the Dutch hyphenation patterns, and room on the screen. A wrong
// split would teach a child a wrong rule, so every line has to prove itself here.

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

enum class Foutsoort {
    Regeleinde, // not ended by CR LF
    LegeRegel,  // blank line
    Tekens,     // characters other than lowercase a to z in word or klankgroep
    Velden,     // not six fields
    Aantal,     // count field not 1 to 4, or not the number of klankgroepen
    Gat,        // empty klankgroep before a filled one
    Samen,      // klankgroepen joined are not the word
    Dubbel,     // word already on an earlier line
    Spelling,   // word not in the Dutch word list
    Klinkers,   // a klankgroep without exactly one vowel group
    Patronen,   // split disagrees with the hyphenation patterns
    Twijfel,    // a kind of word whose split is not certain: kept out of the list
    Breedte,    // word runs up to or under the first answer box
    Regeltal,   // list not exactly AantalWoorden lines long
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
// Word -> reason why its split has breaks the patterns do not make.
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
    std::vector<Bevinding> Fouten;                      // in line order
    std::vector<std::string> OngebruikteUitzonderingen; // listed words that needed no exception
};

// Checks a whole list given as the raw bytes of the file.
Lijstverslag ControleerLijst(std::string_view inhoud, const Hulpbronnen& bronnen,
                             int verwachtAantal = AantalWoorden);

// The whole file as raw bytes; nothing when it cannot be read.
std::optional<std::string> LeesBestand(const std::string& pad);

} // namespace klopselwoorden
