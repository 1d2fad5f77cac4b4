#include "Woordcontrole.h"

#include "Klankregels.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace klopselwoorden {

namespace {

constexpr int AantalVelden = 6;
constexpr int MaxKlankgroepen = 4;

struct Lijstregel {
    int Nummer;
    std::string Tekst;
    bool Crlf;
};

// Splits raw bytes into lines on LF, remembering whether each line ended in CR LF.
// A last line without any terminator is kept and marked as not ended properly.
std::vector<Lijstregel> knipRegels(std::string_view inhoud) {
    std::vector<Lijstregel> regels;
    std::size_t begin = 0;
    int nummer = 1;
    while (begin < inhoud.size()) {
        const std::size_t lf = inhoud.find('\n', begin);
        if (lf == std::string_view::npos) {
            regels.push_back({nummer, std::string(inhoud.substr(begin)), false});
            break;
        }
        std::string_view ruw = inhoud.substr(begin, lf - begin);
        const bool crlf = !ruw.empty() && ruw.back() == '\r';
        if (crlf) {
            ruw.remove_suffix(1);
        }
        regels.push_back({nummer, std::string(ruw), crlf});
        begin = lf + 1;
        ++nummer;
    }
    return regels;
}

std::vector<std::string> knipVelden(const std::string& regel) {
    std::vector<std::string> velden;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t streep = regel.find('|', begin);
        velden.push_back(regel.substr(begin, streep - begin));
        if (streep == std::string::npos) {
            return velden;
        }
        begin = streep + 1;
    }
}

bool alleenKleineLetters(std::string_view tekst) {
    return std::all_of(tekst.begin(), tekst.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string metStrepen(std::string_view woord, const std::vector<int>& breuken) {
    std::string uit;
    std::size_t vorige = 0;
    for (const int breuk : breuken) {
        uit.append(woord.substr(vorige, breuk - vorige)).push_back('-');
        vorige = breuk;
    }
    uit.append(woord.substr(vorige));
    return uit;
}

std::string grens(std::string_view woord, int breuk) {
    return std::string(woord.substr(0, breuk)) + "|" + std::string(woord.substr(breuk));
}

class Controleur {
public:
    explicit Controleur(const Hulpbronnen& bronnen) : bronnen_(bronnen) {}

    void regel(const Lijstregel& regel);
    Lijstverslag verslag(int aantalRegels, int verwachtAantal,
                         const std::vector<Lijstregel>& regels);

private:
    void meld(const Lijstregel& regel, Foutsoort soort, std::string reden) {
        fouten_.push_back({regel.Nummer, regel.Tekst, soort, std::move(reden)});
    }
    bool vorm(const Lijstregel& regel, const std::vector<std::string>& velden);
    void klinkers(const Lijstregel& regel, const std::vector<std::string>& klankgroepen);
    void patronen(const Lijstregel& regel, const std::string& woord,
                  const std::vector<std::string>& klankgroepen);
    void breedte(const Lijstregel& regel, const std::string& woord);

    const Hulpbronnen& bronnen_;
    std::vector<Bevinding> fouten_;
    std::map<std::string, int> eersteRegel_;
    std::set<std::string> gebruikt_;
};

void Controleur::regel(const Lijstregel& regel) {
    if (!regel.Crlf) {
        meld(regel, Foutsoort::Regeleinde,
             "de regel eindigt niet op CR LF: sla de lijst op met Windows-regeleinden");
    }
    if (regel.Tekst.empty()) {
        meld(regel, Foutsoort::LegeRegel, "lege regel: haal hem weg of zet er een woord op");
        return;
    }
    const std::vector<std::string> velden = knipVelden(regel.Tekst);
    if (!vorm(regel, velden)) {
        return;
    }
    const std::string& woord = velden[0];
    std::vector<std::string> klankgroepen;
    for (int i = 2; i < AantalVelden && !velden[i].empty(); ++i) {
        klankgroepen.push_back(velden[i]);
    }
    const auto [plek, nieuw] = eersteRegel_.emplace(woord, regel.Nummer);
    if (!nieuw) {
        meld(regel, Foutsoort::Dubbel,
             "dubbel: '" + woord + "' staat al op regel " + std::to_string(plek->second) +
                 ": kies een ander woord");
    }
    if (!bronnen_.Boek.contains(woord)) {
        meld(regel, Foutsoort::Spelling,
             "'" + woord +
                 "' staat niet in de Nederlandse woordenlijst: verbeter de spelling of kies "
                 "een ander woord");
    }
    klinkers(regel, klankgroepen);
    if (const auto reden = Twijfel(woord, klankgroepen)) {
        meld(regel, Foutsoort::Twijfel, *reden);
    }
    patronen(regel, woord, klankgroepen);
    breedte(regel, woord);
}

// Format of one line. False when the line is too broken for the word checks to make sense.
bool Controleur::vorm(const Lijstregel& regel, const std::vector<std::string>& velden) {
    if (static_cast<int>(velden.size()) != AantalVelden) {
        meld(regel, Foutsoort::Velden,
             "heeft " + std::to_string(velden.size()) +
                 " velden, er horen er 6 te zijn "
                 "(woord|aantal|klankgroep1|klankgroep2|klankgroep3|klankgroep4)");
        return false;
    }
    for (int i = 0; i < AantalVelden; ++i) {
        if (i != 1 && !alleenKleineLetters(velden[i])) {
            meld(regel, Foutsoort::Tekens,
                 "'" + velden[i] +
                     "' mag alleen kleine letters a tot en met z bevatten "
                     "(geen hoofdletters, accenten, spaties of andere tekens)");
            return false;
        }
    }
    if (velden[0].empty()) {
        meld(regel, Foutsoort::Tekens,
             "het woord ontbreekt: zet het woord vooraan, voor de eerste |");
        return false;
    }
    const std::string& aantal = velden[1];
    const bool aantalGoed =
        aantal.size() == 1 && aantal[0] >= '1' && aantal[0] <= '0' + MaxKlankgroepen;
    if (!aantalGoed) {
        meld(regel, Foutsoort::Aantal,
             "het aantal klankgroepen '" + aantal + "' moet 1, 2, 3 of 4 zijn");
        return false;
    }
    int gevuld = 0;
    for (int i = 2; i < AantalVelden; ++i) {
        if (velden[i].empty()) {
            continue;
        }
        if (i - 2 != gevuld) {
            meld(regel, Foutsoort::Gat,
                 "lege klankgroep voor klankgroep '" + velden[i] +
                     "': de klankgroepen moeten aansluiten");
            return false;
        }
        ++gevuld;
    }
    if (gevuld != aantal[0] - '0') {
        meld(regel, Foutsoort::Aantal,
             "het aantal is " + aantal + ", maar er staan " + std::to_string(gevuld) +
                 " klankgroepen: maak die twee gelijk");
        return false;
    }
    std::string samen;
    for (int i = 2; i < AantalVelden; ++i) {
        samen += velden[i];
    }
    if (samen != velden[0]) {
        meld(regel, Foutsoort::Samen,
             "de klankgroepen samen geven '" + samen + "' en niet '" + velden[0] +
                 "': verbeter het woord of de klankgroepen");
        return false;
    }
    return true;
}

void Controleur::klinkers(const Lijstregel& regel, const std::vector<std::string>& klankgroepen) {
    for (const std::string& groep : klankgroepen) {
        const int n = Klinkergroepen(groep);
        if (n == 0) {
            meld(regel, Foutsoort::Klinkers,
                 "klankgroep '" + groep +
                     "' heeft geen klinker: voeg hem bij een klankgroep ernaast");
        } else if (n > 1) {
            meld(regel, Foutsoort::Klinkers,
                 "klankgroep '" + groep + "' heeft " + std::to_string(n) +
                     " klinkergroepen, er hoort er precies 1 in: splits hem");
        }
    }
}

void Controleur::patronen(const Lijstregel& regel, const std::string& woord,
                          const std::vector<std::string>& klankgroepen) {
    const std::vector<int> patroon = bronnen_.Patronen.Breuken(woord);
    std::vector<int> splitsing;
    int plek = 0;
    for (std::size_t k = 0; k + 1 < klankgroepen.size(); ++k) {
        plek += static_cast<int>(klankgroepen[k].size());
        splitsing.push_back(plek);
    }
    const std::string voorbeeld = metStrepen(woord, patroon);
    for (const int breuk : patroon) {
        if (std::find(splitsing.begin(), splitsing.end(), breuk) == splitsing.end()) {
            meld(regel, Foutsoort::Patronen,
                 "de afbreekpatronen splitsen " + voorbeeld + ", maar de grens " +
                     grens(woord, breuk) + " ontbreekt: splits het woord daar ook");
        }
    }
    // The patterns never cut off a lone vowel at either end (o-ma, ra-di-o).
    const int eersteKlinkers =
        AlleenKlinkers(klankgroepen.front()) ? static_cast<int>(klankgroepen.front().size()) : -1;
    const int laatsteKlinkers = AlleenKlinkers(klankgroepen.back())
                                    ? static_cast<int>(woord.size() - klankgroepen.back().size())
                                    : -1;
    for (const int breuk : splitsing) {
        const bool doorPatronen = std::find(patroon.begin(), patroon.end(), breuk) != patroon.end();
        if (doorPatronen || breuk == eersteKlinkers || breuk == laatsteKlinkers) {
            continue;
        }
        if (bronnen_.Uitgezonderd.contains(woord)) {
            gebruikt_.insert(woord);
            continue;
        }
        meld(regel, Foutsoort::Patronen,
             "de grens " + grens(woord, breuk) + " komt niet uit de afbreekpatronen (" + voorbeeld +
                 ") en het woord staat niet bij de uitzonderingen: verbeter de splitsing of "
                 "kies een ander woord");
    }
}

void Controleur::breedte(const Lijstregel& regel, const std::string& woord) {
    const int pixels = bronnen_.Breedte.Pixels(woord);
    const int plaats = RuimteVoorWoord() - WitVoorVak;
    if (pixels > plaats) {
        meld(regel, Foutsoort::Breedte,
             "'" + woord + "' is op het scherm " + std::to_string(pixels) +
                 " beeldpunten breed, maar voor het eerste vakje is maar plaats voor " +
                 std::to_string(plaats) + ": kies een korter woord");
    }
}

Lijstverslag Controleur::verslag(int aantalRegels, int verwachtAantal,
                                 const std::vector<Lijstregel>& regels) {
    if (aantalRegels != verwachtAantal) {
        const std::string reden = "de lijst heeft " + std::to_string(aantalRegels) +
                                  " regels, er horen er precies " + std::to_string(verwachtAantal) +
                                  " te zijn: vul de lijst aan of haal regels weg";
        if (aantalRegels > verwachtAantal) {
            const Lijstregel& eersteTeVeel = regels[verwachtAantal];
            fouten_.push_back(
                {eersteTeVeel.Nummer, eersteTeVeel.Tekst, Foutsoort::Regeltal, reden});
        } else {
            fouten_.push_back({aantalRegels + 1, "", Foutsoort::Regeltal, reden});
        }
    }
    std::stable_sort(fouten_.begin(), fouten_.end(),
                     [](const Bevinding& a, const Bevinding& b) { return a.Regel < b.Regel; });
    Lijstverslag uitslag{fouten_, {}};
    for (const auto& [woord, reden] : bronnen_.Uitgezonderd) {
        if (!gebruikt_.contains(woord)) {
            uitslag.OngebruikteUitzonderingen.push_back(woord);
        }
    }
    return uitslag;
}

} // namespace

std::optional<std::string> LeesBestand(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream inhoud;
    inhoud << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(inhoud).str();
}

std::string Formatteer(const Bevinding& bevinding) {
    return std::to_string(bevinding.Regel) + ": " + bevinding.Tekst + ": " + bevinding.Reden;
}

bool LaadWoordenboek(const std::string& pad, Woordenboek& woordenboek) {
    const std::optional<std::string> inhoud = LeesBestand(pad);
    if (!inhoud) {
        return false;
    }
    woordenboek.reserve(woordenboek.size() + 500000);
    std::istringstream regels(*inhoud);
    std::string regel;
    while (std::getline(regels, regel)) {
        if (!regel.empty() && regel.back() == '\r') {
            regel.pop_back();
        }
        woordenboek.insert(regel);
    }
    return true;
}

std::vector<Bevinding> LeesUitzonderingen(std::string_view inhoud, Uitzonderingen& uitzonderingen) {
    std::vector<Bevinding> fouten;
    for (const Lijstregel& regel : knipRegels(inhoud)) {
        const std::string& tekst = regel.Tekst;
        if (tekst.empty() || tekst.front() == '#') {
            continue;
        }
        const std::size_t streep = tekst.find('|');
        const std::string woord = tekst.substr(0, streep);
        const std::string reden = streep == std::string::npos ? "" : tekst.substr(streep + 1);
        if (woord.empty() || !alleenKleineLetters(woord)) {
            fouten.push_back({regel.Nummer, tekst, Foutsoort::Tekens,
                              "hoort 'woord|reden' te zijn, met het woord in kleine letters"});
        } else if (reden.find_first_not_of(' ') == std::string::npos) {
            fouten.push_back({regel.Nummer, tekst, Foutsoort::Velden, "de reden ontbreekt"});
        } else if (!uitzonderingen.emplace(woord, reden).second) {
            fouten.push_back(
                {regel.Nummer, tekst, Foutsoort::Dubbel, "'" + woord + "' staat er al"});
        } else if (static_cast<int>(uitzonderingen.size()) > MaxUitzonderingen) {
            fouten.push_back({regel.Nummer, tekst, Foutsoort::Regeltal,
                              "meer dan " + std::to_string(MaxUitzonderingen) +
                                  " uitzonderingen: kies liever een ander woord"});
        }
    }
    return fouten;
}

Lijstverslag ControleerLijst(std::string_view inhoud, const Hulpbronnen& bronnen,
                             int verwachtAantal) {
    const std::vector<Lijstregel> regels = knipRegels(inhoud);
    Controleur controleur(bronnen);
    for (const Lijstregel& regel : regels) {
        controleur.regel(regel);
    }
    return controleur.verslag(static_cast<int>(regels.size()), verwachtAantal, regels);
}

} // namespace klopselwoorden
