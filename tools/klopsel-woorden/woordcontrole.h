#pragma once

// Checks the word list that the exercises draw from: format, spelling, one vowel group per
// klankgroep, agreement with the Dutch hyphenation patterns, and room on the screen. A wrong
// split would teach a child a wrong rule, so every line has to prove itself here.

#include "WoordLijst.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

struct _HyphenDict;

namespace klopselwoorden {

// The program draws from exactly this many lines.
inline constexpr int kAantalRegels = AantalWoorden;
// The exceptions file stays small enough to be reviewed by hand.
inline constexpr int kMaxUitzonderingen = 30;

inline constexpr const char* kStandaardWoordenboek = "/usr/share/dict/dutch";
inline constexpr const char* kStandaardPatronen = "/usr/share/hyphen/hyph_nl_NL.dic";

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

// The Dutch hyphenation patterns, loaded through libhyphen.
class Afbreekpatronen {
public:
    // Null when the file cannot be read as patterns.
    static std::unique_ptr<Afbreekpatronen> laad(const std::string& pad);
    ~Afbreekpatronen();
    Afbreekpatronen(const Afbreekpatronen&) = delete;
    Afbreekpatronen& operator=(const Afbreekpatronen&) = delete;

    // Positions p (1 .. size-1) where the patterns split the word between word[p-1] and word[p].
    std::vector<int> breuken(std::string_view woord) const;

private:
    explicit Afbreekpatronen(_HyphenDict* dict) : dict_(dict) {}
    _HyphenDict* dict_;
};

// How wide a word stands on an exercise screen, in pixels at layout factor 1 (800 x 600).
class Woordbreedte {
public:
    virtual ~Woordbreedte() = default;
    virtual int pixels(std::string_view woord) const = 0;
};

// Measures in the exercise screens' own word font, through Qt on the offscreen platform, so
// the checker needs no display.
class Lettermaat final : public Woordbreedte {
public:
    // Null when the system lacks Arial and its metric twin Liberation Sans; `gevonden` then
    // names the family the system would have drawn with instead (empty when this process
    // cannot measure fonts at all).
    static std::unique_ptr<Lettermaat> laad(std::string& gevonden);
    ~Lettermaat() override;
    Lettermaat(const Lettermaat&) = delete;
    Lettermaat& operator=(const Lettermaat&) = delete;

    // Where the word's label or its ink ends, whichever is further right.
    int pixels(std::string_view woord) const override;

private:
    struct Maat;
    explicit Lettermaat(std::unique_ptr<Maat> maat);
    std::unique_ptr<Maat> maat_;
};

// Pixels at layout factor 1 from a word's left edge to its row's first answer box, taken
// from the exercise screens' layout.
int ruimteVoorWoord();
// A word leaves at least this many pixels (at layout factor 1) before the first box, so its
// last letter never touches the box's edge.
inline constexpr int kWitVoorVak = 6;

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

// The command line: prints bad lines to uit, problems with the tool's own input to fout.
// Returns 0 when every line is good, 1 when any is bad, 2 for a usage error or unreadable input.
int voerUit(const std::vector<std::string>& argumenten, std::ostream& uit, std::ostream& fout,
            const std::string& standaardUitzonderingen);

} // namespace klopselwoorden
