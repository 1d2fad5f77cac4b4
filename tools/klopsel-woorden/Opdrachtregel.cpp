#include "Opdrachtregel.h"

#include "Woordcontrole.h"

#include <memory>
#include <optional>
#include <ostream>
#include <set>

namespace klopselwoorden {

namespace {

constexpr const char* Gebruik =
    "gebruik: klopsel-woorden [--uitzonderingen BESTAND] [--woordenboek BESTAND] "
    "[--patronen BESTAND] LIJST\n";

} // namespace

int VoerUit(const std::vector<std::string>& argumenten, std::ostream& uit, std::ostream& fout,
            const std::string& standaardUitzonderingen) {
    std::string woordenboekPad = StandaardWoordenboek;
    std::string patronenPad = StandaardPatronen;
    std::string uitzonderingenPad = standaardUitzonderingen;
    bool uitzonderingenGekozen = false;
    std::vector<std::string> lijsten;
    for (std::size_t i = 0; i < argumenten.size(); ++i) {
        const std::string& arg = argumenten[i];
        const bool metWaarde =
            arg == "--uitzonderingen" || arg == "--woordenboek" || arg == "--patronen";
        if (metWaarde) {
            if (i + 1 == argumenten.size()) {
                fout << arg << " mist een bestand\n" << Gebruik;
                return 2;
            }
            const std::string& waarde = argumenten[++i];
            if (arg == "--uitzonderingen") {
                uitzonderingenPad = waarde;
                uitzonderingenGekozen = true;
            } else if (arg == "--woordenboek") {
                woordenboekPad = waarde;
            } else {
                patronenPad = waarde;
            }
        } else if (arg.starts_with("-") && arg != "-") {
            fout << "onbekende optie " << arg << "\n" << Gebruik;
            return 2;
        } else {
            lijsten.push_back(arg);
        }
    }
    if (lijsten.size() != 1) {
        fout << Gebruik;
        return 2;
    }
    const std::optional<std::string> lijst = LeesBestand(lijsten[0]);
    if (!lijst) {
        fout << "kan de woordenlijst " << lijsten[0] << " niet lezen\n";
        return 2;
    }
    Woordenboek woordenboek;
    if (!LaadWoordenboek(woordenboekPad, woordenboek)) {
        fout << "kan het woordenboek " << woordenboekPad << " niet lezen (pakket wdutch)\n";
        return 2;
    }
    const std::unique_ptr<Afbreekpatronen> patronen = Afbreekpatronen::Laad(patronenPad);
    if (!patronen) {
        fout << "kan de afbreekpatronen " << patronenPad << " niet lezen (pakket hyphen-nl)\n";
        return 2;
    }
    std::string lettertype;
    const std::unique_ptr<Lettermaat> lettermaat = Lettermaat::Laad(lettertype);
    if (!lettermaat) {
        fout << "kan het lettertype Arial niet vinden (gevonden: '" << lettertype
             << "'); installeer het pakket fonts-liberation\n";
        return 2;
    }
    Uitzonderingen uitzonderingen;
    const std::optional<std::string> uitzonderingenTekst = LeesBestand(uitzonderingenPad);
    if (!uitzonderingenTekst && uitzonderingenGekozen) {
        fout << "kan de uitzonderingen " << uitzonderingenPad << " niet lezen\n";
        return 2;
    }
    if (!uitzonderingenTekst) {
        fout << "let op: geen uitzonderingen gevonden (" << uitzonderingenPad << ")\n";
    } else {
        const std::vector<Bevinding> fouten =
            LeesUitzonderingen(*uitzonderingenTekst, uitzonderingen);
        for (const Bevinding& f : fouten) {
            fout << uitzonderingenPad << ":" << Formatteer(f) << "\n";
        }
        if (!fouten.empty()) {
            return 2;
        }
    }
    const Lijstverslag uitslag =
        ControleerLijst(*lijst, {woordenboek, *patronen, uitzonderingen, *lettermaat});
    for (const Bevinding& f : uitslag.Fouten) {
        uit << Formatteer(f) << "\n";
    }
    for (const std::string& woord : uitslag.OngebruikteUitzonderingen) {
        fout << "let op: de uitzondering voor '" << woord << "' wordt niet gebruikt\n";
    }
    std::set<int> fouteRegels;
    for (const Bevinding& f : uitslag.Fouten) {
        fouteRegels.insert(f.Regel);
    }
    if (fouteRegels.empty()) {
        fout << "alle regels zijn goed\n";
        return 0;
    }
    fout << fouteRegels.size() << (fouteRegels.size() == 1 ? " foute regel\n" : " foute regels\n");
    return 1;
}

} // namespace klopselwoorden
