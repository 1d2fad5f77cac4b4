#pragma once

// The real Dutch word list, hyphenation patterns and word font, loaded once for all tests: the
// checker's rules only mean something against the data it checks with.

#include "Woordcontrole.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace klopselwoorden::test {

inline const Woordenboek& woordenboek() {
    static const Woordenboek boek = [] {
        Woordenboek b;
        if (!laadWoordenboek(kStandaardWoordenboek, b)) {
            ADD_FAILURE() << "woordenboek ontbreekt: " << kStandaardWoordenboek;
        }
        return b;
    }();
    return boek;
}

inline const Afbreekpatronen& patronen() {
    static const std::unique_ptr<Afbreekpatronen> p = Afbreekpatronen::laad(kStandaardPatronen);
    if (!p) {
        throw std::runtime_error(std::string("afbreekpatronen ontbreken: ") + kStandaardPatronen);
    }
    return *p;
}

inline const Lettermaat& lettermaat() {
    static const std::unique_ptr<Lettermaat> m = [] {
        std::string gevonden;
        auto maat = Lettermaat::laad(gevonden);
        if (!maat) {
            throw std::runtime_error("lettertype Arial ontbreekt, gevonden: " + gevonden);
        }
        return maat;
    }();
    return *m;
}

// A file the tests read whole: a missing one fails the test instead of reading as empty.
inline std::string bestand(const std::string& pad) {
    const std::optional<std::string> inhoud = leesBestand(pad);
    if (!inhoud) {
        throw std::runtime_error("bestand ontbreekt: " + pad);
    }
    return *inhoud;
}

} // namespace klopselwoorden::test
