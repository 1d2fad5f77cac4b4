#pragma once

#include <QString>
#include <cstdint>

// The kind of a wrong answer, worked out from the word, what the child typed
// and the right answer, so the teacher knows what to explain. Plain logic.
enum class FoutSoort : std::uint8_t {
    Leeg,                  // nothing typed
    LettersAnders,         // exercise 1: letters changed, added or left out
    TeWeinigKlankgroepen,  // exercise 1: the right letters in too few klankgroepen
    TeVeelKlankgroepen,    // exercise 1: the right letters in too many
    TussenMedeklinkers,    // exercise 1: a border between two consonants missed or moved
    KlinkergroepGesplitst, // exercise 1: a border inside a group of vowels (zo-on, bi-jl)
    GrensVerschoven,       // exercise 1: the right number, a border elsewhere
    TeldeTeVeel,           // exercise 2: a number above the right count
    TeldeTeWeinig,         // exercise 2: a number below it
    GeenGetal,             // exercise 2: not written as a plain number (" 3", "03", "drie")
};
constexpr int AantalFoutSoorten = 10;

// Exercise 1 gives the split joined by "-" (zon-ne-bril), exercise 2 the count.
FoutSoort SoortVan(int oefening, const QString& antwoord, const QString& oplossing);

// What the teacher reads: a short Dutch description of the kind.
QString SoortTekst(FoutSoort soort);
