#pragma once

// Proposes a word's klankgroepen for a teacher's list, by the rules a school teaches: the
// Dutch hyphenation patterns (which also split compounds at their parts), then every vowel
// sound its own klankgroep, a single consonant between two vowels going with the second
// (o-ma, e-gel, op-e-ten) and of more consonants the last one (uit-je).

#include "Afbreekpatronen.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace klopselwoorden {

struct Voorstel {
    std::string Woord;
    // Empty when the word cannot go into the list (Geweigerd says why).
    std::vector<std::string> Klankgroepen;
    // Why the teacher should look at the split; empty when the rules are sure of it.
    std::string Twijfel;
    std::string Geweigerd;
};

// The places p (1 .. size-1) where the rules split a word of lowercase letters a to z.
// `zeker` turns false when a split rests on a guess (three or more consonants in a row).
std::vector<int> Klankgrenzen(std::string_view woord, const Afbreekpatronen& patronen,
                              bool* zeker = nullptr);

// The proposal for one word as a teacher types it (UTF-8; capitals kept). `boek`, when
// given, marks words it does not hold.
Voorstel StelVoor(std::string_view woord, const Afbreekpatronen& patronen,
                  const std::unordered_set<std::string>* boek = nullptr);

// The line of the word list for a proposal that was not refused: "oma|2|o|ma||".
QString AlsRegel(const Voorstel& voorstel);

struct MaakVerslag {
    // The word list, in the format the program reads (UTF-8, CR LF).
    QByteArray Lijst;
    // One line for each word: its klankgroepen, and why to look at it or why it was left out.
    std::vector<std::string> Meldingen;
    int Zeker = 0;  // words split for sure
    int Totaal = 0; // words read
};
// Proposes a list from plain words, one a line (UTF-8 with or without a byte-order mark,
// CR LF or LF; blank lines and repeated words passed over; of a line of a word list only
// the word is taken). At most 956 words take part.
MaakVerslag MaakLijst(const QByteArray& woorden, const Afbreekpatronen& patronen,
                      const std::unordered_set<std::string>* boek);

// "o-ma": the klankgroepen joined by hyphens.
std::string MetStreepjes(const std::vector<std::string>& klankgroepen);

} // namespace klopselwoorden
