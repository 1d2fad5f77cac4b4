/*
 * Checks the lines of a Klopsel word list and loads the resources the checks use. A Controleur
 * receives the lines one at a time, in order. It remembers each word's first line, to report
 * repeats, and which exceptions actually excused a split. For each line, fout runs the checks in
 * Foutsoort order and keeps only the first fault. verslag must come after the last regel call,
 * since it lists the exceptions no line needed. ControleerLijst feeds at most AantalWoorden lines
 * and flags whether more followed.
 */
#include "Woordcontrole.h"

#include "Klankregels.h"
#include "Tekst.h"
#include "Voorstel.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace klopselwoorden {

namespace {

struct Lijstregel {
    int Nummer;
    std::string Tekst;
};

// Splits raw bytes into lines on LF, a CR before the LF dropped; a last line without any
// line end counts. Used for the exceptions file.
std::vector<Lijstregel> knipRegels(std::string_view inhoud) {
    std::vector<Lijstregel> regels;
    std::size_t begin = 0;
    int nummer = 1;
    while (begin < inhoud.size()) {
        std::size_t lf = inhoud.find('\n', begin);
        const std::size_t volgende = lf == std::string_view::npos ? inhoud.size() : lf + 1;
        std::string_view ruw = inhoud.substr(begin, volgende - begin);
        // Every trailing CR is stripped, so "a\r\r\n" becomes "a".
        while (!ruw.empty() && (ruw.back() == '\n' || ruw.back() == '\r')) {
            ruw.remove_suffix(1);
        }
        regels.push_back({nummer++, std::string(ruw)});
        begin = volgende;
    }
    return regels;
}

bool alleenKleineLetters(std::string_view tekst) {
    // An empty string passes, so callers that need a word check emptiness themselves.
    return std::all_of(tekst.begin(), tekst.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string utf8(const QString& tekst) {
    return tekst.toStdString();
}

class Controleur {
public:
    explicit Controleur(const Hulpbronnen& bronnen) : bronnen_(bronnen) {}

    void regel(int nummer, const RuweRegel& ruw);
    Lijstverslag verslag();

private:
    std::optional<Bevinding> fout(const QStringList& velden);
    std::optional<std::string> tekens(const QString& woord);
    std::optional<std::string> splitsing(const std::string& woord,
                                         const std::vector<std::string>& klankgroepen,
                                         const Voorstel& voorstel);

    // A reference: the Hulpbronnen and everything it refers to must outlive the Controleur.
    const Hulpbronnen& bronnen_;
    Lijstverslag verslag_;
    // Word → line number of its first fault-free occurrence, quoted in Dubbel messages.
    std::map<std::string, int> eersteRegel_;
    // Exceptions that made an otherwise wrong split acceptable, so verslag can report the rest.
    std::set<std::string> gebruikt_;
};

void Controleur::regel(int nummer, const RuweRegel& ruw) {
    // An overlong line is reported as Vorm with "..." as its text and is not counted as a word.
    if (ruw.TeLang) {
        verslag_.Fouten.push_back(
            {nummer, "...", Foutsoort::Vorm,
             "Deze regel is langer dan " + std::to_string(MaxRegelBytes) +
                 " tekens: dit is geen woordenlijst, of er ontbreken regeleinden"});
        return;
    }
    const QString regel = DecodeerRegel(ruw.Tekst);
    // Blank lines give neither a message nor a count, but they still use up a line number from the
    // caller.
    if (regel.trimmed().isEmpty()) {
        return;
    }
    const QStringList velden = SnijRegel(regel);
    std::optional<Bevinding> bevinding = fout(velden);
    if (!bevinding) {
        const std::string woord = utf8(velden[0]);
        // A word is recorded only when its line has no other fault. An earlier faulty line
        // therefore never makes a later identical line a duplicate.
        const auto [plek, nieuw] = eersteRegel_.emplace(woord, nummer);
        if (!nieuw) {
            bevinding = Bevinding{0,
                                  {},
                                  Foutsoort::Dubbel,
                                  "Dit woord staat al op regel " + std::to_string(plek->second) +
                                      ": kies een ander woord"};
        }
    }
    // Lines of the kind Vorm are not counted as words; lines with any other fault are.
    const bool vorm = bevinding && bevinding->Soort == Foutsoort::Vorm;
    if (!vorm) {
        ++verslag_.Woorden;
    }
    if (bevinding) {
        // fout and the Dubbel case leave the line number and text empty; they are filled here for
        // every finding.
        bevinding->Regel = nummer;
        bevinding->Tekst = utf8(regel);
        verslag_.Fouten.push_back(*bevinding);
    }
}

// The most important fault of a line that is not blank.
std::optional<Bevinding> Controleur::fout(const QStringList& velden) {
    const auto bevinding = [](Foutsoort soort, std::string reden) {
        return std::optional<Bevinding>(Bevinding{0, {}, soort, std::move(reden)});
    };
    // The indexing of velden[0] and velden[2] to velden[5] below is only reached when
    // WoordRegelFout finds no fault in the line.
    const QString vorm = WoordRegelFout(velden);
    if (!vorm.isEmpty()) {
        return bevinding(Foutsoort::Vorm, utf8(vorm));
    }
    if (const auto reden = tekens(velden[0])) {
        return bevinding(Foutsoort::Tekens, *reden);
    }
    const std::string woord = utf8(velden[0]);
    // tekens has already refused capitals, so the lookup uses the word exactly as written.
    if (!bronnen_.Boek.contains(woord)) {
        return bevinding(Foutsoort::Spelling,
                         "'" + woord +
                             "' staat niet in de Nederlandse woordenlijst: kijk de spelling na "
                             "of kies een ander woord");
    }
    std::vector<std::string> klankgroepen;
    // Groups are read from fields 2 to 5 and stop at the first empty field.
    for (int i = 2; i < 6 && !velden[i].isEmpty(); ++i) {
        klankgroepen.push_back(utf8(velden[i]));
    }
    // StelVoor gets no dictionary here, so its Twijfel never repeats the spelling check above.
    const Voorstel voorstel = StelVoor(woord, bronnen_.Patronen);
    if (const auto reden = splitsing(woord, klankgroepen, voorstel)) {
        return bevinding(Foutsoort::Splitsing, *reden);
    }
    // An exception silences a doubt about the word, but this path does not record it in gebruikt_.
    if (!voorstel.Twijfel.empty() && !bronnen_.Uitgezonderd.contains(woord)) {
        return bevinding(Foutsoort::Twijfel, "Kijk dit woord na: " + voorstel.Twijfel +
                                                 ". Kinderen kunnen het anders klappen; kies "
                                                 "liever een ander woord");
    }
    const int pixels = bronnen_.Breedte.Pixels(woord);
    // The word must end at least WitVoorVak pixels before the first box. A width exactly equal to
    // plaats passes.
    const int plaats = RuimteVoorWoord() - WitVoorVak;
    if (pixels > plaats) {
        return bevinding(Foutsoort::Breedte,
                         "Dit woord is te lang voor het scherm: het loopt tot in het eerste "
                         "vakje (" +
                             std::to_string(pixels) + " beeldpunten, er is plaats voor " +
                             std::to_string(plaats) + "): kies een korter woord");
    }
    return std::nullopt;
}

std::optional<std::string> Controleur::tekens(const QString& woord) {
    for (const QChar c : woord) {
        // QChar::isLetter accepts accented letters; only signs, digits and spaces fail here.
        if (!c.isLetter()) {
            return "In '" + utf8(woord) +
                   "' staat een teken dat geen letter is: een woord heeft alleen letters";
        }
    }
    // A word that changes under toLower holds a capital.
    if (woord != woord.toLower()) {
        return "'" + utf8(woord) +
               "' heeft een hoofdletter, die een kind dan ook moet tikken: schrijf het woord "
               "met kleine letters";
    }
    return std::nullopt;
}

// Why the klankgroepen are not the ones the rules give; nothing when they are.
std::optional<std::string> Controleur::splitsing(const std::string& woord,
                                                 const std::vector<std::string>& klankgroepen,
                                                 const Voorstel& voorstel) {
    // Groups must match in number and content; order matters.
    if (voorstel.Klankgroepen == klankgroepen) {
        return std::nullopt;
    }
    // A reviewed exception may add breaks; the ones the patterns make stay required.
    if (bronnen_.Uitgezonderd.contains(woord) && alleenKleineLetters(woord)) {
        std::set<int> gesplitst;
        int plek = 0;
        for (const std::string& groep : klankgroepen) {
            plek += static_cast<int>(groep.size());
            gesplitst.insert(plek);
        }
        const std::vector<int> patroon = bronnen_.Patronen.Breuken(woord);
        const bool alles = std::all_of(patroon.begin(), patroon.end(),
                                       [&](int b) { return gesplitst.contains(b); });
        if (alles) {
            gebruikt_.insert(woord);
            return std::nullopt;
        }
    }
    // For a word StelVoor refuses, its refusal reason is the message.
    if (voorstel.Klankgroepen.empty()) {
        return voorstel.Geweigerd;
    }
    const std::string regels = MetStreepjes(voorstel.Klankgroepen);
    const std::string hier = MetStreepjes(klankgroepen);
    // When the rules themselves are unsure, the message asks for a check instead of stating the
    // right split.
    if (!voorstel.Twijfel.empty()) {
        return "Kijk de klankgroepen na: de regels geven " + regels + " en niet " + hier +
               ", maar zijn er niet zeker van (" + voorstel.Twijfel + ")";
    }
    return "De klankgroepen zijn " + regels + " en niet " + hier + ": verbeter de klankgroepen";
}

Lijstverslag Controleur::verslag() {
    // Runs over every loaded exception, so it must follow the last regel call to be complete.
    for (const auto& [woord, reden] : bronnen_.Uitgezonderd) {
        if (!gebruikt_.contains(woord)) {
            verslag_.OngebruikteUitzonderingen.push_back(woord);
        }
    }
    return verslag_;
}

} // namespace

std::optional<std::string> LeesBestand(const std::string& pad) {
    // Binary mode keeps the bytes as they are, so CR LF survives for the line checks.
    std::ifstream in(pad, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream inhoud;
    inhoud << in.rdbuf();
    // A read error after opening yields nothing rather than a partial file.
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
    // Reserving room ahead avoids repeated rehashing while a large dictionary is inserted line by
    // line.
    woordenboek.reserve(woordenboek.size() + 500000);
    std::istringstream regels(*inhoud);
    std::string regel;
    while (std::getline(regels, regel)) {
        // A CR is stripped so dictionaries with Windows line ends still match.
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
        // Only the first '|' separates word from reason, so a reason may itself contain '|'.
        const std::size_t streep = tekst.find('|');
        const std::string woord = tekst.substr(0, streep);
        const std::string reden = streep == std::string::npos ? "" : tekst.substr(streep + 1);
        if (woord.empty() || !alleenKleineLetters(woord)) {
            fouten.push_back({regel.Nummer, tekst, Foutsoort::Tekens,
                              "hoort 'woord|reden' te zijn, met het woord in kleine letters"});
        } else if (reden.find_first_not_of(' ') == std::string::npos) {
            fouten.push_back({regel.Nummer, tekst, Foutsoort::Vorm, "de reden ontbreekt"});
        } else if (!uitzonderingen.emplace(woord, reden).second) {
            fouten.push_back(
                {regel.Nummer, tekst, Foutsoort::Dubbel, "'" + woord + "' staat er al"});
        } else if (static_cast<int>(uitzonderingen.size()) > MaxUitzonderingen) {
            fouten.push_back({regel.Nummer, tekst, Foutsoort::Vorm,
                              "meer dan " + std::to_string(MaxUitzonderingen) +
                                  " uitzonderingen: kies liever een ander woord"});
        }
    }
    return fouten;
}

bool Lijstverslag::Bruikbaar() const {
    // Faults of other kinds do not make the list unusable; a list with no counted word does.
    return Woorden > 0 && std::none_of(Fouten.begin(), Fouten.end(), [](const Bevinding& b) {
               return b.Soort == Foutsoort::Vorm;
           });
}

Lijstverslag ControleerLijst(std::string_view inhoud, const Hulpbronnen& bronnen) {
    const QByteArray bytes(inhoud.data(), static_cast<qsizetype>(inhoud.size()));
    // One line more than take part, to know whether any are left out.
    const QList<RuweRegel> regels = KnipWoordLijst(bytes, AantalWoorden + 1);
    Controleur controleur(bronnen);
    int nummer = 0;
    for (const RuweRegel& regel : regels) {
        // nummer counts raw lines, blank ones included, so the limit is on lines rather than
        // words.
        if (++nummer > AantalWoorden) {
            break;
        }
        controleur.regel(nummer, regel);
    }
    Lijstverslag verslag = controleur.verslag();
    // KnipWoordLijst was asked for one extra line, so more than AantalWoorden lines means some
    // were left out.
    verslag.MeerDan956 = regels.size() > AantalWoorden;
    return verslag;
}

} // namespace klopselwoorden
