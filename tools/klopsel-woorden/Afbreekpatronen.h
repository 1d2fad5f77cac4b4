#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _HyphenDict;

namespace klopselwoorden {

inline constexpr const char* StandaardPatronen = "/usr/share/hyphen/hyph_nl_NL.dic";

// The Dutch hyphenation patterns, loaded through libhyphen.
class Afbreekpatronen {
public:
    // Null when the file cannot be read as patterns.
    static std::unique_ptr<Afbreekpatronen> Laad(const std::string& pad);
    ~Afbreekpatronen();
    Afbreekpatronen(const Afbreekpatronen&) = delete;
    Afbreekpatronen& operator=(const Afbreekpatronen&) = delete;

    // Positions p (1 .. size-1) where the patterns split the word between word[p-1] and word[p].
    std::vector<int> Breuken(std::string_view woord) const;

private:
    explicit Afbreekpatronen(_HyphenDict* dict) : dict_(dict) {}
    _HyphenDict* dict_;
};

} // namespace klopselwoorden
