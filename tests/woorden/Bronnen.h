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

inline const Woordenboek& Boek() {
    static const Woordenboek boek = [] {
        Woordenboek b;
        if (!LaadWoordenboek(StandaardWoordenboek, b)) {
            ADD_FAILURE() << "woordenboek ontbreekt: " << StandaardWoordenboek;
        }
        return b;
    }();
    return boek;
}

inline const Afbreekpatronen& Patronen() {
    static const std::unique_ptr<Afbreekpatronen> p = Afbreekpatronen::Laad(StandaardPatronen);
    if (!p) {
        throw std::runtime_error(std::string("afbreekpatronen ontbreken: ") + StandaardPatronen);
    }
    return *p;
}

inline const Lettermaat& Maat() {
    static const std::unique_ptr<Lettermaat> m = [] {
        std::string gevonden;
        auto maat = Lettermaat::Laad(gevonden);
        if (!maat) {
            throw std::runtime_error("lettertype Arial ontbreekt, gevonden: " + gevonden);
        }
        return maat;
    }();
    return *m;
}

// A file the tests read whole: a missing one fails the test instead of reading as empty.
inline std::string Bestand(const std::string& pad) {
    const std::optional<std::string> inhoud = LeesBestand(pad);
    if (!inhoud) {
        throw std::runtime_error("bestand ontbreekt: " + pad);
    }
    return *inhoud;
}

} // namespace klopselwoorden::test
