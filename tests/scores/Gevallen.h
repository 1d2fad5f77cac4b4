#pragma once

#include <ostream>
#include <string>

// A case of a parameterised test, named by `Wat` in the test's name and in the
// output of a failure. The case types of these tests derive from it.
struct GenoemdGeval {
    const char* Wat;
};

inline std::ostream& operator<<(std::ostream& os, const GenoemdGeval& g) {
    return os << g.Wat;
}

// The name of each instantiated test: its case's `Wat`.
inline constexpr auto GevalNaam = [](const auto& info) { return std::string(info.param.Wat); };
