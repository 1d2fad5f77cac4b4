#include "Klankregels.h"

#include <algorithm>

namespace klopselwoorden {

namespace {

bool isKlinkerLetter(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Marks the letters that belong to a vowel group: a, e, i, o, u, and the j of "ij".
// The w of "uw", "eeuw", "ieuw" is a consonant, so "leeuw" has the one group "eeu";
// "ie", "oe", "ooi", "aai", "oei", "eeu", "ieu" are each a single group.
std::vector<bool> klinkerMasker(std::string_view tekst) {
    std::vector<bool> masker(tekst.size(), false);
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        masker[i] = isKlinkerLetter(tekst[i]) || (tekst[i] == 'j' && i > 0 && tekst[i - 1] == 'i');
    }
    return masker;
}

// The last vowel group of a klankgroep, when the klankgroep ends in one.
std::string_view slotKlinkers(std::string_view tekst) {
    const std::vector<bool> masker = klinkerMasker(tekst);
    std::size_t begin = tekst.size();
    while (begin > 0 && masker[begin - 1]) {
        --begin;
    }
    return tekst.substr(begin);
}

// An l or r after the vowel and before m, n, k, f, g, p, b or ch in one klankgroep is spoken
// with an extra vowel between them (melk as me-lek, arm as ar-rem, hoorn as hoo-ren).
bool heeftTussenklinker(std::string_view groep) {
    const std::vector<bool> masker = klinkerMasker(groep);
    for (std::size_t i = 1; i + 1 < groep.size(); ++i) {
        if ((groep[i] != 'l' && groep[i] != 'r') || !masker[i - 1]) {
            continue;
        }
        const char volgend = groep[i + 1];
        if (std::string_view("mnkfgpb").find(volgend) != std::string_view::npos ||
            groep.substr(i + 1, 2) == "ch") {
            return true;
        }
    }
    return false;
}

} // namespace

int Klinkergroepen(std::string_view tekst) {
    const std::vector<bool> masker = klinkerMasker(tekst);
    int groepen = 0;
    for (std::size_t i = 0; i < masker.size(); ++i) {
        if (masker[i] && (i == 0 || !masker[i - 1])) {
            ++groepen;
        }
    }
    return groepen;
}

bool AlleenKlinkers(std::string_view tekst) {
    const std::vector<bool> masker = klinkerMasker(tekst);
    return std::all_of(masker.begin(), masker.end(), [](bool b) { return b; });
}

// Words whose klankgroepen a school may tap differently from how they are written. They are
// kept out of the list altogether: a doubtful split would teach a wrong rule.
std::optional<std::string> Twijfel(const std::string& woord,
                                   const std::vector<std::string>& klankgroepen) {
    for (std::size_t i = 0; i < woord.size(); ++i) {
        const char c = woord[i];
        const bool losseC = c == 'c' && (i + 1 == woord.size() || woord[i + 1] != 'h');
        if (c == 'q' || c == 'x' || c == 'y' || losseC) {
            return "leenwoord met c, q, x of y: de splitsing is niet zeker, laat het woord weg";
        }
    }
    const auto eindigtOp = [&](std::string_view staart) {
        return woord.size() >= staart.size() &&
               std::string_view(woord).substr(woord.size() - staart.size()) == staart;
    };
    if (eindigtOp("tie") || eindigtOp("ties") || woord.find("tion") != std::string::npos) {
        return "-tie of -tion klinkt als 'sie': de splitsing is niet zeker, laat het woord weg";
    }
    for (const std::string& groep : klankgroepen) {
        if (heeftTussenklinker(groep)) {
            return "'" + groep +
                   "' klinkt als twee klankgroepen (me-lek, ar-rem): "
                   "laat het woord weg";
        }
    }
    for (std::size_t k = 0; k + 1 < klankgroepen.size(); ++k) {
        const std::string& links = klankgroepen[k];
        const std::string& rechts = klankgroepen[k + 1];
        const std::string_view slot = slotKlinkers(links);
        const bool slotOpI = slot.size() >= 2 && (slot.back() == 'i' || slot.back() == 'j');
        if (slotOpI && isKlinkerLetter(rechts.front())) {
            return "j-klank tussen twee klinkers (bij-en of bi-jen): de splitsing is niet zeker, "
                   "laat het woord weg";
        }
        const bool linksKlinkerN =
            links.size() >= 2 && links.back() == 'n' && klinkerMasker(links)[links.size() - 2];
        if (linksKlinkerN && rechts.size() >= 2 && rechts[0] == 'g' && isKlinkerLetter(rechts[1])) {
            return "n-g tussen klinkers klinkt als 'ng' (zin-gen of zing-en): de splitsing is "
                   "niet zeker, laat het woord weg";
        }
    }
    return std::nullopt;
}

} // namespace klopselwoorden
