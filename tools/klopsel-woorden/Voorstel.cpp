/*
 * Turns a teacher's word into proposed klankgroepen and builds a word list from many such words.
 * StelVoor first reduces the UTF-8 word to one lowercase letter a–z per character, recording
 * accents and tremas. Klankgrenzen then splits those letters: the hyphenation patterns' breaks
 * first, then consonant rules inside each part. knip applies the same positions to the original
 * text, so the groups keep their capitals and accents. StelVoor refuses words it cannot split and
 * sets one doubt reason. MaakLijst runs StelVoor on each new input line, and AlsRegel turns each
 * accepted proposal into a list line.
 */
#include "Voorstel.h"

#include "Klankregels.h"
#include "WoordLijst.h"

#include "Tekst.h"

#include <QSet>
#include <QString>

#include <algorithm>
#include <set>

namespace klopselwoorden {

namespace {

// Consonant sounds between two vowels: "ch" is one.
std::vector<int> medeklinkerBegins(std::string_view woord, int van, int tot) {
    // Returns one start position per consonant sound in [van, tot), so the caller can count
    // consonant sounds rather than bytes.
    std::vector<int> begins;
    for (int i = van; i < tot; ++i) {
        // An 'h' right after a 'c' in the range is skipped, so "ch" counts once, at its 'c'. For
        // "lachen" with van 2 and tot 4 the result is {2}.
        const bool chStaart = woord[i] == 'h' && i > van && woord[i - 1] == 'c';
        if (!chStaart) {
            begins.push_back(i);
        }
    }
    return begins;
}

// Both arguments are consonant start positions from medeklinkerBegins, so a 'c' here stands for
// "ch". For "april" the consonants at 2 ('p') and 3 ('r') give true.
bool beginMetLOfR(std::string_view woord, int eerste, int tweede) {
    const char staart = woord[tweede];
    const char kop = woord[eerste];
    return (staart == 'l' || staart == 'r') &&
           std::string_view("bdkptgfvc").find(kop) != std::string_view::npos;
}

// The splits inside one part [van, tot) that the patterns left whole.
void splitsDeel(std::string_view woord, int van, int tot, std::set<int>& grenzen, bool& zeker) {
    // Klinkers sees only the part, so its positions are shifted by van. This keeps the consonant
    // rule from crossing a break the patterns made.
    const std::vector<Klinker> klinkers = Klinkers(woord.substr(van, tot - van));
    for (std::size_t k = 0; k + 1 < klinkers.size(); ++k) {
        // links and rechts are positions in the whole word, bounding the consonants between this
        // vowel group and the next.
        const int links = van + klinkers[k].Eind;
        const int rechts = van + klinkers[k + 1].Begin;
        const std::vector<int> medeklinkers = medeklinkerBegins(woord, links, rechts);
        const int n = static_cast<int>(medeklinkers.size());
        // Two vowel groups with nothing between them split right before the second group.
        if (medeklinkers.empty()) {
            grenzen.insert(rechts);
        } else if (n >= 2 && beginMetLOfR(woord, medeklinkers[n - 2], medeklinkers[n - 1])) {
            // b, d, k, p, t, g, f, v or ch before l or r start a klankgroep together
            // (a-pril, a-bri-ko-zen).
            grenzen.insert(medeklinkers[n - 2]);
            // zeker is only ever lowered: once any gap is a guess, the whole word stays unsure.
            zeker = zeker && n < 4;
        } else {
            grenzen.insert(medeklinkers.back());
            // One or two consonants are certain: for consonants at 2 and 3 the break goes at 3
            // (uit-je). Three or more make the split a guess.
            zeker = zeker && medeklinkers.size() < 3;
        }
    }
}

// The word in lowercase a to z, one letter for each of the word's: a trema or accent is
// dropped (a trema also marks a vowel heard apart, in `trema`); nothing for other signs.
std::optional<std::string> alsLetters(const QString& woord, std::set<int>& trema, bool& accent) {
    std::string letters;
    for (const QChar c : woord) {
        // NFD decomposition splits a letter such as 'ë' into its base letter plus combining marks,
        // so the first character is the plain letter. Capitals are lowered first, so only a–z
        // passes the range check.
        const QString kaal = QString(c.toLower()).normalized(QString::NormalizationForm_D);
        const QChar basis = kaal.isEmpty() ? QChar() : kaal.at(0);
        if (basis < QLatin1Char('a') || basis > QLatin1Char('z')) {
            return std::nullopt;
        }
        // Any combining mark sets accent. Only U+0308 (diaeresis) marks a trema, stored at the
        // index the letter is about to get in letters.
        if (kaal.size() > 1) {
            accent = true;
            if (kaal.at(1) == QChar(0x0308)) {
                trema.insert(static_cast<int>(letters.size()));
            }
        }
        letters.push_back(basis.toLatin1());
    }
    return letters;
}

// grenzen must be ascending positions inside the word. For "Oma" with {1} the result is "O", "ma",
// cut from the original text.
std::vector<std::string> knip(const QString& woord, const std::vector<int>& grenzen) {
    std::vector<std::string> groepen;
    int vorige = 0;
    for (const int g : grenzen) {
        groepen.push_back(woord.mid(vorige, g - vorige).toStdString());
        vorige = g;
    }
    groepen.push_back(woord.mid(vorige).toStdString());
    return groepen;
}

} // namespace

// Pattern breaks are always kept. The text between consecutive breaks, and after the last one,
// goes through splitsDeel. The std::set merges duplicates and returns the positions sorted.
std::vector<int> Klankgrenzen(std::string_view woord, const Afbreekpatronen& patronen,
                              bool* zeker) {
    const std::vector<int> patroon = patronen.Breuken(woord);
    std::set<int> grenzen(patroon.begin(), patroon.end());
    bool alZeker = true;
    int van = 0;
    for (const int tot : patroon) {
        splitsDeel(woord, van, tot, grenzen, alZeker);
        van = tot;
    }
    splitsDeel(woord, van, static_cast<int>(woord.size()), grenzen, alZeker);
    if (zeker) {
        *zeker = alZeker;
    }
    return {grenzen.begin(), grenzen.end()};
}

Voorstel StelVoor(std::string_view woord, const Afbreekpatronen& patronen,
                  const std::unordered_set<std::string>* boek) {
    Voorstel voorstel;
    voorstel.Woord = std::string(woord);
    const QString tekst = QString::fromUtf8(woord.data(), static_cast<qsizetype>(woord.size()));
    std::set<int> trema;
    bool accent = false;
    const std::optional<std::string> letters = alsLetters(tekst, trema, accent);
    // An empty word is refused along with any word holding a character that is not a letter.
    if (tekst.isEmpty() || !letters || letters->size() != static_cast<std::size_t>(tekst.size())) {
        voorstel.Geweigerd = "Een woord heeft alleen letters: geen spaties, cijfers of tekens";
        return voorstel;
    }
    if (Klinkergroepen(*letters) == 0) {
        voorstel.Geweigerd = "In dit woord staat geen klinker: het is geen klankgroep";
        return voorstel;
    }
    bool zeker = true;
    std::vector<int> grenzen = Klankgrenzen(*letters, patronen, &zeker);
    // A trema forces a break before its letter, since that vowel is heard apart. Position 0 is
    // skipped, because it would create an empty first group. upper_bound keeps grenzen sorted for
    // knip.
    for (const int t : trema) {
        if (t > 0 && std::find(grenzen.begin(), grenzen.end(), t) == grenzen.end()) {
            grenzen.insert(std::upper_bound(grenzen.begin(), grenzen.end(), t), t);
        }
    }
    // Positions refer to letters, which has one entry per QChar of tekst, so they cut the original
    // text correctly.
    const std::vector<std::string> groepen = knip(tekst, grenzen);
    if (static_cast<int>(groepen.size()) > MaxKlankgroepen) {
        voorstel.Geweigerd = "Dit woord heeft " + std::to_string(groepen.size()) +
                             " klankgroepen (" + MetStreepjes(groepen) + "); er passen er " +
                             std::to_string(MaxKlankgroepen) + ": kies een korter woord";
        return voorstel;
    }
    voorstel.Klankgroepen = groepen;
    // Only the first matching doubt is given, in this order: not in the dictionary, the rules' own
    // Twijfel, an accent, then an uncertain consonant cluster. The dictionary lookup uses the
    // lowercased original, with accents kept.
    if (boek && !boek->contains(tekst.toLower().toStdString())) {
        voorstel.Twijfel =
            "het woord staat niet in de Nederlandse woordenlijst: kijk de spelling na";
    } else if (const auto twijfel =
                   Twijfel(*letters, knip(QString::fromStdString(*letters), grenzen))) {
        voorstel.Twijfel = *twijfel;
    } else if (accent) {
        voorstel.Twijfel =
            "een letter met een accent of trema: de regels kennen dit woord niet goed";
    } else if (!zeker) {
        voorstel.Twijfel = "veel medeklinkers achter elkaar: de grens is een gok";
    }
    return voorstel;
}

QString AlsRegel(const Voorstel& voorstel) {
    // Word, count, then exactly MaxKlankgroepen group fields. Unused fields stay empty, so every
    // line has the same number of '|' separators.
    QStringList velden{QString::fromStdString(voorstel.Woord),
                       QString::number(voorstel.Klankgroepen.size())};
    for (int i = 0; i < MaxKlankgroepen; ++i) {
        velden << (i < static_cast<int>(voorstel.Klankgroepen.size())
                       ? QString::fromStdString(voorstel.Klankgroepen[i])
                       : QString());
    }
    return velden.join(QLatin1Char('|'));
}

MaakVerslag MaakLijst(const QByteArray& woorden, const Afbreekpatronen& patronen,
                      const std::unordered_set<std::string>* boek) {
    MaakVerslag verslag;
    QByteArray inhoud = woorden;
    // A UTF-8 byte-order mark is dropped before DecodeerRegels sees the bytes.
    if (inhoud.startsWith("\xEF\xBB\xBF")) {
        inhoud.remove(0, 3);
    }
    QSet<QString> gezien;
    for (const QString& regel : DecodeerRegels(inhoud)) {
        // Only the text before the first '|' is taken, so existing list lines can be fed back in.
        // Repeats are matched by exact, case-sensitive text after trimming.
        const QString woord = regel.section(QLatin1Char('|'), 0, 0).trimmed();
        if (woord.isEmpty() || gezien.contains(woord)) {
            continue;
        }
        // The limit is checked before a new word is counted. The message therefore appears only
        // when another distinct word follows the first AantalWoorden. Refused words count toward
        // the limit too.
        if (verslag.Totaal == AantalWoorden) {
            verslag.Meldingen.push_back("Na " + std::to_string(AantalWoorden) +
                                        " woorden houdt de lijst op; de rest doet niet mee.");
            break;
        }
        gezien.insert(woord);
        ++verslag.Totaal;
        const Voorstel voorstel = StelVoor(woord.toStdString(), patronen, boek);
        std::string melding = voorstel.Woord + ": ";
        if (voorstel.Klankgroepen.empty()) {
            verslag.Meldingen.push_back(melding + "niet in de lijst. " + voorstel.Geweigerd + ".");
            continue;
        }
        // List lines end in CR LF, whatever line ends the input used.
        verslag.Lijst += AlsRegel(voorstel).toUtf8() + "\r\n";
        melding += MetStreepjes(voorstel.Klankgroepen);
        if (voorstel.Twijfel.empty()) {
            // Zeker counts only accepted words without any doubt; refused words count in Totaal
            // but never here.
            ++verslag.Zeker;
        } else {
            melding += "   KIJK NA: " + voorstel.Twijfel + ".";
        }
        verslag.Meldingen.push_back(melding);
    }
    return verslag;
}

std::string MetStreepjes(const std::vector<std::string>& klankgroepen) {
    // An empty vector gives an empty string; the hyphen goes only between groups.
    std::string uit;
    for (const std::string& g : klankgroepen) {
        if (!uit.empty()) {
            uit += '-';
        }
        uit += g;
    }
    return uit;
}

} // namespace klopselwoorden
