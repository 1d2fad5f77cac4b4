#include "Afbreekpatronen.h"

#include <hyphen.h>

#include <cstdlib>

namespace klopselwoorden {

std::unique_ptr<Afbreekpatronen> Afbreekpatronen::Laad(const std::string& pad) {
    HyphenDict* dict = hnj_hyphen_load(pad.c_str());
    if (dict == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<Afbreekpatronen>(new Afbreekpatronen(dict));
}

Afbreekpatronen::~Afbreekpatronen() {
    hnj_hyphen_free(dict_);
}

std::vector<int> Afbreekpatronen::Breuken(std::string_view woord) const {
    const int lengte = static_cast<int>(woord.size());
    std::vector<char> streepjes(woord.size() + 5, '0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    // The patterns' own margins apply: they were trained without breaks next to a word's
    // first or last letter, so breaks there would be guesses.
    hnj_hyphen_hyphenate2(dict_, woord.data(), lengte, streepjes.data(), nullptr, &rep, &pos, &cut);
    std::vector<int> uit;
    for (int i = 0; i + 1 < lengte; ++i) {
        if (streepjes[i] & 1) {
            uit.push_back(i + 1);
        }
    }
    if (rep != nullptr) {
        for (int i = 0; i < lengte; ++i) {
            std::free(rep[i]);
        }
    }
    std::free(rep);
    std::free(pos);
    std::free(cut);
    return uit;
}

} // namespace klopselwoorden
