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
    uit << "gebruik: klopsel-woorden [OPTIES] LIJST\n"
           "\n"
           "Controleert een woordenlijst voor Klopsel voordat de kinderen ermee oefenen.\n"
           "Elke foute regel wordt getoond met zijn regelnummer en wat er moet veranderen;\n"
           "de laatste regel zegt of Klopsel de lijst kan gebruiken.\n"
           "\n"
           "Een regel is  woord|aantal|klankgroep1|klankgroep2|klankgroep3|klankgroep4\n"
           "bijvoorbeeld  boodschappen|3|bood|schap|pen|\n"
           "De lijst heeft precies "
        << AantalWoorden
        << " regels, elk afgesloten met CR LF.\n"
           "\n"
           "Opties:\n"
           "  --uitzonderingen BESTAND  woorden die anders splitsen dan de afbreekpatronen\n"
           "  --woordenboek BESTAND     de Nederlandse woordenlijst (standaard "
        << StandaardWoordenboek
        << ")\n"
           "  --patronen BESTAND        de afbreekpatronen (standaard "
        << StandaardPatronen
        << ")\n"
           "  -h, --help                deze uitleg\n"
           "\n"
           "Uitkomst: 0 de lijst is goed, 1 er zijn foute regels, 2 niets gecontroleerd.\n"
           "Een goede lijst in ~/.local/share/klopsel/Data/klopsel.txt gebruikt Klopsel\n"
           "in plaats van de meegeleverde.\n";
}

// The reviewed exceptions lie beside the tool in a build tree, and in the
// tool's share folder once installed.
std::string uitzonderingenPad() {
    std::error_code fout;
    const std::filesystem::path map =
        std::filesystem::canonical("/proc/self/exe", fout).parent_path();
    const std::filesystem::path naast = map / "uitzonderingen.txt";
    if (std::filesystem::is_regular_file(naast, fout)) {
        return naast.string();
    }
    return (map.parent_path() / "share/klopsel-woorden/uitzonderingen.txt").string();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> argumenten(argv + 1, argv + argc);
    const auto vraagtHulp = [](const std::string& a) { return a == "-h" || a == "--help"; };
    if (std::any_of(argumenten.begin(), argumenten.end(), vraagtHulp)) {
        toonHulp(std::cout);
        return 0;
    }
    const int uitkomst =
        klopselwoorden::VoerUit(argumenten, std::cout, std::cerr, uitzonderingenPad());
    if (uitkomst == 0) {
        std::cout << "De lijst is goed: Klopsel kan hem gebruiken.\n";
    } else if (uitkomst == 1) {
        std::cout
            << "De lijst kan nog niet gebruikt worden: verbeter eerst de foute regels hierboven.\n";
    }
    return uitkomst;
}
