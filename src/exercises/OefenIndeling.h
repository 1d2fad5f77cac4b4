#pragma once

#include "Twips.h"

#include <array>

// Where the exercise screens put the rows of a page, in twips, and the font of the words.
// The word-list checker measures every word against these same numbers, so a word it
// passes ends before its row's first box.
namespace OefenIndeling {

inline constexpr int WoordLinks = 240;
inline constexpr int RijBoven = 1200;
inline constexpr int RijAfstand = 600;
// Left edges of a row's answer boxes; exercise 2 has only the first.
inline constexpr std::array<int, 4> AntwoordLinks{3240, 5160, 7080, 9000};
inline constexpr std::array<int, 4> OplossingLinks{3840, 5040, 6240, 7440};

// The font of `lblWoord`, at the current layout factor.
inline QFont WoordLetter() {
    return Twips::Letter("Arial", 18, true);
}

} // namespace OefenIndeling
