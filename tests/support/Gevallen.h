#pragma once

#include <cctype>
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

// The name of each instantiated test: its case's `Wat`, with every character a
// test name cannot hold (a blank, a comma, a byte of UTF-8) made "_".
inline constexpr auto GevalNaam = [](const auto& info) {
    std::string naam = info.param.Wat;
    for (char& c : naam) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return naam;
};
