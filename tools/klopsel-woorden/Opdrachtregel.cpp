/*
 * Runs the word-list tool from its arguments. leesOpties turns them into Opties, and VoerUit then
 * hands these to maak, which proposes klankgroepen for plain words and may write the list, or to
 * controleer, which checks a list against the dictionary, the hyphenation patterns, the exceptions
 * and the word font's widths. Every message goes to the one stream `uit`, including each failure
 * to read an input. The exit codes follow one scheme throughout: 2 when the arguments are wrong or
 * an input cannot be loaded, 1 when the work was done but something needs attention, 0 when all is
 * good.
 */
#include "Opdrachtregel.h"

#include "GewoonBestand.h"
#include "Tekst.h"
#include "Voorstel.h"
#include "Woordcontrole.h"

#include <QString>

#include <memory>
#include <optional>
#include <ostream>
#include <set>

namespace klopselwoorden {

namespace {

// Printed after each argument error, and on its own when the number of files does not fit the
// mode.
constexpr const char* Gebruik =
    "gebruik: klopsel-woorden [--uitzonderingen BESTAND] [--woordenboek BESTAND] "
    "[--patronen BESTAND] LIJST\n"
    "         klopsel-woorden --maak WOORDEN [LIJST]\n";

// A list or a file of words is read no further than the lines that take part can reach.
constexpr qint64 MaxLijstBytes = static_cast<qint64>(AantalWoorden) * (MaxRegelBytes + 2) + 1;

// The dictionary and patterns start at their system files. UitzonderingenGekozen separates a file
// given with --uitzonderingen from the default that VoerUit passes in.
struct Opties {
    std::string Woordenboek = StandaardWoordenboek;
    std::string Patronen = StandaardPatronen;
    std::string Uitzonderingen;
    bool UitzonderingenGekozen = false;
    bool Maak = false;
    std::vector<std::string> Bestanden;
};

// Walks the arguments once. An option that takes a file consumes the next argument whatever it is,
// so `--patronen --maak` names the patterns file "--maak". When an option is repeated, the last
// one wins. A lone "-" counts as a file. Returns null after printing why.
std::optional<Opties> leesOpties(const std::vector<std::string>& argumenten, std::ostream& uit,
                                 const std::string& standaardUitzonderingen) {
    Opties opties;
    opties.Uitzonderingen = standaardUitzonderingen;
    for (std::size_t i = 0; i < argumenten.size(); ++i) {
        const std::string& arg = argumenten[i];
        const bool metWaarde =
            arg == "--uitzonderingen" || arg == "--woordenboek" || arg == "--patronen";
        if (metWaarde) {
            if (i + 1 == argumenten.size()) {
                uit << "Na " << arg << " hoort een bestand.\n" << Gebruik;
                return std::nullopt;
            }
            const std::string& waarde = argumenten[++i];
            if (arg == "--uitzonderingen") {
                opties.Uitzonderingen = waarde;
                opties.UitzonderingenGekozen = true;
            } else if (arg == "--woordenboek") {
                opties.Woordenboek = waarde;
            } else {
                opties.Patronen = waarde;
            }
        } else if (arg == "--maak") {
            opties.Maak = true;
        } else if (arg.starts_with("-") && arg != "-") {
            uit << "Onbekende optie " << arg << ".\n" << Gebruik;
            return std::nullopt;
        } else {
            opties.Bestanden.push_back(arg);
        }
    }
    const std::size_t n = opties.Bestanden.size();
    // With --maak there must be one or two files (the words, then the list to write); otherwise
    // exactly one list. `--maak a b c` is refused with only the usage text.
    if (opties.Maak ? (n < 1 || n > 2) : n != 1) {
        uit << Gebruik;
        return std::nullopt;
    }
    return opties;
}

// The read stops at MaxLijstBytes, and `wat` names the file in the message next to the reason the
// reader gave.
std::optional<std::string> leesLijst(const std::string& pad, const char* wat, std::ostream& uit) {
    QString waarom;
    const std::optional<QByteArray> inhoud =
        LeesGewoonBestand(QString::fromStdString(pad), MaxLijstBytes, &waarom);
    if (!inhoud) {
        uit << "Kan " << wat << " " << pad << " niet lezen: " << waarom.toStdString() << ".\n";
        return std::nullopt;
    }
    return inhoud->toStdString();
}

std::unique_ptr<Afbreekpatronen> laadPatronen(const Opties& opties, std::ostream& uit) {
    std::unique_ptr<Afbreekpatronen> patronen = Afbreekpatronen::Laad(opties.Patronen);
    if (!patronen) {
        uit << "Kan de afbreekpatronen " << opties.Patronen << " niet lezen (pakket hyphen-nl).\n";
    }
    return patronen;
}

bool laadBoek(const Opties& opties, Woordenboek& boek, std::ostream& uit) {
    if (!LaadWoordenboek(opties.Woordenboek, boek)) {
        uit << "Kan het woordenboek " << opties.Woordenboek << " niet lezen (pakket wdutch).\n";
        return false;
    }
    return true;
}

// The word file and the patterns are both tried, so each can report its own failure. The
// dictionary is loaded only when both succeeded, because || stops at the first true operand.
int maak(const Opties& opties, std::ostream& uit) {
    const std::optional<std::string> woorden = leesLijst(opties.Bestanden[0], "de woorden", uit);
    Woordenboek boek;
    const std::unique_ptr<Afbreekpatronen> patronen = laadPatronen(opties, uit);
    if (!woorden || !patronen || !laadBoek(opties, boek, uit)) {
        return 2;
    }
    const MaakVerslag verslag = MaakLijst(QByteArray::fromStdString(*woorden), *patronen, &boek);
    for (const std::string& regel : verslag.Meldingen) {
        uit << regel << "\n";
    }
    if (opties.Bestanden.size() == 2) {
        QString waarom;
        const QString pad = QString::fromStdString(opties.Bestanden[1]);
        // On a write failure the proposals have already been printed, yet the exit code is still
        // 2.
        if (!SchrijfGewoonBestand(pad, verslag.Lijst, &waarom)) {
            uit << "De lijst is niet bewaard in " << opties.Bestanden[1] << ": "
                << waarom.toStdString() << ".\n";
            return 2;
        }
        const qsizetype n = verslag.Lijst.count('\n');
        uit << "Bewaard in " << opties.Bestanden[1] << ": " << n << (n == 1 ? " woord" : " woorden")
            << ".\n";
    }
    // Gives 1 when any word was not split for sure, even though the list was written.
    return verslag.Zeker == verslag.Totaal ? 0 : 1;
}

// Stops with 2 at the first input that cannot be loaded, in this order: list, patterns,
// dictionary, font, exceptions. Only after that is the list checked.
int controleer(const Opties& opties, std::ostream& uit) {
    const std::optional<std::string> lijst = leesLijst(opties.Bestanden[0], "de woordenlijst", uit);
    if (!lijst) {
        return 2;
    }
    Woordenboek woordenboek;
    const std::unique_ptr<Afbreekpatronen> patronen = laadPatronen(opties, uit);
    if (!patronen || !laadBoek(opties, woordenboek, uit)) {
        return 2;
    }
    std::string lettertype;
    const std::unique_ptr<Lettermaat> lettermaat = Lettermaat::Laad(lettertype);
    // Widths are measured in Arial or Liberation Sans, so without either the check cannot run.
    if (!lettermaat) {
        uit << "Kan het lettertype Arial niet vinden (gevonden: '" << lettertype
            << "'); installeer het pakket fonts-liberation.\n";
        return 2;
    }
    Uitzonderingen uitzonderingen;
    const std::optional<std::string> uitzonderingenTekst = LeesBestand(opties.Uitzonderingen);
    // A missing default exceptions file is no error and leaves the exceptions empty, but a file
    // the user named must be readable.
    if (!uitzonderingenTekst && opties.UitzonderingenGekozen) {
        uit << "Kan de uitzonderingen " << opties.Uitzonderingen << " niet lezen.\n";
        return 2;
    }
    if (uitzonderingenTekst) {
        const std::vector<Bevinding> fouten =
            LeesUitzonderingen(*uitzonderingenTekst, uitzonderingen);
        for (const Bevinding& f : fouten) {
            uit << opties.Uitzonderingen << ":" << Formatteer(f) << "\n";
        }
        // Any faulty line in the exceptions ends the run with 2 before the list is checked.
        if (!fouten.empty()) {
            return 2;
        }
    }
    const Lijstverslag verslag =
        ControleerLijst(*lijst, {woordenboek, *patronen, uitzonderingen, *lettermaat});
    for (const Bevinding& f : verslag.Fouten) {
        uit << Formatteer(f) << "\n";
    }
    // Only a file of exceptions someone chose is theirs to tidy.
    if (opties.UitzonderingenGekozen) {
        for (const std::string& woord : verslag.OngebruikteUitzonderingen) {
            uit << "Let op: de uitzondering voor '" << woord << "' is niet nodig.\n";
        }
    }
    // Lines after AantalWoorden are ignored and only mentioned, so they do not change the exit
    // code.
    if (verslag.MeerDan956) {
        uit << "Na regel " << AantalWoorden << " staan nog regels; die doen niet mee.\n";
    }
    const std::size_t fout = verslag.Fouten.size();
    // There are three endings: the list is not usable, the list is usable but has faulty lines, or
    // the list is good.
    if (!verslag.Bruikbaar()) {
        uit << "De lijst kan nog niet gebruikt worden: "
            << (verslag.Woorden == 0 ? "er staat geen woord in. "
                                     : "Klopsel oefent dan met de meegeleverde lijst. ")
            << "Verbeter eerst de regels hierboven.\n";
    } else if (fout > 0) {
        // One of the two pieces is always empty, giving either "1 regel moet" or, for example, "3
        // regels moeten".
        uit << "Klopsel kan de lijst gebruiken, maar " << (fout == 1 ? "1 regel moet" : "")
            << (fout == 1 ? "" : std::to_string(fout) + " regels moeten")
            << " nog verbeterd worden: zie hierboven.\n";
    } else {
        uit << "De lijst is goed: Klopsel kan hem gebruiken (" << verslag.Woorden
            << (verslag.Woorden == 1 ? " woord" : " woorden") << ").\n";
    }
    // Gives 0 only when no line is faulty and the list is usable; a usable list with faults gives
    // 1.
    return fout == 0 && verslag.Bruikbaar() ? 0 : 1;
}

} // namespace

// When the arguments cannot be parsed, the result is 2 and neither mode runs.
int VoerUit(const std::vector<std::string>& argumenten, std::ostream& uit,
            const std::string& standaardUitzonderingen) {
    const std::optional<Opties> opties = leesOpties(argumenten, uit, standaardUitzonderingen);
    if (!opties) {
        return 2;
    }
    return opties->Maak ? maak(*opties, uit) : controleer(*opties, uit);
}

} // namespace klopselwoorden
