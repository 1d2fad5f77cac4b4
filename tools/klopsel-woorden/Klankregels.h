#pragma once

// The sound rules of Dutch a klankgroep must follow: one vowel group each, and the kinds of
// words whose split a school may tap otherwise.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klopselwoorden {

// A vowel sound as written: [Begin, Eind) of the text.
struct Klinker {
    int Begin;
    int Eind;
};
// The vowel sounds of a text, left to right. Vowel letters are a, e, i, o, u, y (a vowel
// unless a vowel follows it, as in yoghurt) and the j of "ij". A run of vowel letters is read
// as the longest Dutch vowels it spells ("aai", "ooi", "oei", "eeu", "ieu", "eau", "aa",
// "ee", "oo", "uu", "ie", "oe", "eu", "ui", "ei", "ij", "au", "ou"); what is left are vowels
// heard apart, each its own sound (pi-a-no, ra-di-o). The w of "uw" is a consonant.
std::vector<Klinker> Klinkers(std::string_view tekst);
// The number of vowel sounds in a text.
int Klinkergroepen(std::string_view tekst);
// True when every letter belongs to a vowel group.
bool AlleenKlinkers(std::string_view tekst);
// Why a word and its klankgroepen are doubtful and kept out of the list, or nothing when the
// split is certain.
std::optional<std::string> Twijfel(const std::string& woord,
                                   const std::vector<std::string>& klankgroepen);

} // namespace klopselwoorden
