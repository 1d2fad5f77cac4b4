/*
 * Command-line entry point for the word list checker. A -h or --help anywhere among the arguments
 * prints the Dutch usage text and exits with 0, before any other argument is looked at. Otherwise
 * the arguments, standard output and the default exceptions path go to VoerUit, whose result
 * becomes the exit code.
 */
#include "Opdrachtregel.h"
#include "Woordcontrole.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

void toonHulp(std::ostream& uit) {
    using namespace klopselwoorden;
    // The limit and default paths are inserted from the constants, so the help text matches what
    // the code uses.
    uit << "gebruik: klopsel-woorden [OPTIES] LIJST\n"
           "         klopsel-woorden --maak WOORDEN [LIJST]\n"
           "\n"
           "Controleert een woordenlijst voor Klopsel voordat de kinderen ermee oefenen.\n"
           "Elke foute regel krijgt een melding: wat er mis is en wat er moet veranderen.\n"
           "De laatste regel zegt of Klopsel de lijst kan gebruiken.\n"
           "\n"
           "Een regel is  woord|aantal|klankgroep1|klankgroep2|klankgroep3|klankgroep4\n"
           "bijvoorbeeld  boodschappen|3|bood|schap|pen|\n"
           "Een woord heeft 1 tot 4 klankgroepen. De lijst mag elk aantal woorden hebben;\n"
           "de eerste "
        << AantalWoorden
        << " regels doen mee. Windows- en Linux-regeleinden zijn\n"
           "allebei goed, met of zonder byte-order mark.\n"
           "\n"
           "Met --maak leest klopsel-woorden gewone woorden, een per regel, en stelt de\n"
           "klankgroepen voor. Het toont elk woord gesplitst; KIJK NA staat bij een woord\n"
           "waarvan de regels niet zeker zijn. Met LIJST erbij wordt de woordenlijst daar\n"
           "bewaard, klaar voor Klopsel.\n"
           "\n"
           "Opties:\n"
           "  --maak                    klankgroepen voorstellen voor gewone woorden\n"
           "  --uitzonderingen BESTAND  woorden die anders gesplitst worden dan de regels\n"
           "  --woordenboek BESTAND     de Nederlandse woordenlijst (standaard "
        << StandaardWoordenboek
        << ")\n"
           "  --patronen BESTAND        de afbreekpatronen (standaard "
        << StandaardPatronen
        << ")\n"
           "  -h, --help                deze uitleg\n"
           "\n"
           "Uitkomst bij controleren: 0 de lijst is goed, 1 er zijn foute regels,\n"
           "2 niets gecontroleerd. Bij --maak: 0 elk woord is zeker gesplitst, 1 een woord\n"
           "is weggelaten of moet nagekeken worden, 2 er is niets gemaakt.\n"
           "Alle meldingen staan op standaarduitvoer.\n"
           "\n"
           "Een lijst in ~/.local/share/klopsel/Data/klopsel.txt gebruikt Klopsel in\n"
           "plaats van de meegeleverde; de lijst van de klas staat in klopsel.conf onder\n"
           "[Woorden] Bestand=.\n";
}

// The reviewed exceptions lie beside the tool in a build tree, and in the
// tool's share folder once installed.
std::string uitzonderingenPad() {
    // /proc/self/exe is resolved to the running program's directory. If that fails, canonical
    // returns an empty path, and the fallback below becomes relative to the current directory.
    std::error_code fout;
    const std::filesystem::path map =
        std::filesystem::canonical("/proc/self/exe", fout).parent_path();
    const std::filesystem::path naast = map / "uitzonderingen.txt";
    // The build-tree location, beside the executable, is preferred whenever that file exists.
    if (std::filesystem::is_regular_file(naast, fout)) {
        return naast.string();
    }
    // Installed layout: for a program in /usr/bin this gives
    // /usr/share/klopsel-woorden/uitzonderingen.txt.
    return (map.parent_path() / "share/klopsel-woorden/uitzonderingen.txt").string();
}

} // namespace

int main(int argc, char** argv) {
    // argv[0], the program's own name, is left out.
    const std::vector<std::string> argumenten(argv + 1, argv + argc);
    const auto vraagtHulp = [](const std::string& a) { return a == "-h" || a == "--help"; };
    if (std::any_of(argumenten.begin(), argumenten.end(), vraagtHulp)) {
        toonHulp(std::cout);
        return 0;
    }
    // Only standard output is passed, which matches the help text: every message goes there.
    return klopselwoorden::VoerUit(argumenten, std::cout, uitzonderingenPad());
}
