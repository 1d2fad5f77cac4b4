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

// The program draws from exactly this many lines.
inline constexpr int kAantalRegels = AantalWoorden;
// The exceptions file stays small enough to be reviewed by hand.
inline constexpr int kMaxUitzonderingen = 30;

inline constexpr const char* kStandaardWoordenboek = "/usr/share/dict/dutch";

enum class Soort {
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
    Regeltal,   // list not exactly kAantalRegels lines long
};

struct Bevinding {
    int regel = 0;
    std::string tekst;
    Soort soort{};
    std::string reden;
};

// "<line number>: <line>: <reason>", as a teacher sees it.
std::string formatteer(const Bevinding& bevinding);

using Woordenboek = std::unordered_set<std::string>;
// Word -> reason why its split has breaks the patterns do not make.
using Uitzonderingen = std::map<std::string, std::string>;

// False when the file cannot be read.
bool laadWoordenboek(const std::string& pad, Woordenboek& woordenboek);

// Reads "word|reason" lines; blank lines and lines starting with '#' are comments.
// Returns the problems found (each reported with its line); an empty result means usable.
std::vector<Bevinding> leesUitzonderingen(std::string_view inhoud, Uitzonderingen& uitzonderingen);

struct Hulpbronnen {
    const Woordenboek& woordenboek;
    const Afbreekpatronen& patronen;
    const Uitzonderingen& uitzonderingen;
    const Woordbreedte& breedte;
};

struct Uitslag {
    std::vector<Bevinding> fouten;                      // in line order
    std::vector<std::string> ongebruikteUitzonderingen; // listed words that needed no exception
};

// Checks a whole list given as the raw bytes of the file.
Uitslag controleerLijst(std::string_view inhoud, const Hulpbronnen& bronnen,
                        int verwachtAantal = kAantalRegels);

// The whole file as raw bytes; nothing when it cannot be read.
std::optional<std::string> leesBestand(const std::string& pad);

} // namespace klopselwoorden
