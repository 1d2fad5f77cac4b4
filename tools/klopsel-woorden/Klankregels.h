#pragma once

// The sound rules of Dutch a klankgroep must follow: one vowel group each, and the kinds of
// words whose split a school may tap otherwise.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klopselwoorden {

// The number of vowel groups in a text: a, e, i, o, u and the j of "ij", with "ie", "oe",
// "ooi", "aai", "oei", "eeu", "ieu" each a single group; the w of "uw" is a consonant.
int Klinkergroepen(std::string_view tekst);
// True when every letter belongs to a vowel group.
bool AlleenKlinkers(std::string_view tekst);
// Why a word and its klankgroepen are doubtful and kept out of the list, or nothing when the
// split is certain.
std::optional<std::string> Twijfel(const std::string& woord,
                                   const std::vector<std::string>& klankgroepen);

} // namespace klopselwoorden
