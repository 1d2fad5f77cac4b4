#include "Klankregels.h"

#include <algorithm>

namespace klopselwoorden {

namespace {

bool isKlinkerLetter(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Marks the letters that belong to a vowel: a, e, i, o, u, y before a consonant or at the end,
// and the j of "ij".
std::vector<bool> klinkerMasker(std::string_view tekst) {
    std::vector<bool> masker(tekst.size(), false);
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const bool ijJ = tekst[i] == 'j' && i > 0 && tekst[i - 1] == 'i';
        const bool y = tekst[i] == 'y' && (i + 1 == tekst.size() || !isKlinkerLetter(tekst[i + 1]));
        masker[i] = isKlinkerLetter(tekst[i]) || ijJ || y;
    }
    return masker;
}

// Longest first, so "ooi" wins over "oo".
constexpr std::string_view SamenKlinkers[] = {"aai", "ooi", "oei", "eeu", "ieu", "eau",
                                              "aa",  "ee",  "oo",  "uu",  "ie",  "oe",
                                              "eu",  "ui",  "ei",  "ij",  "au",  "ou"};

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

std::vector<Klinker> Klinkers(std::string_view tekst) {
    const std::vector<bool> masker = klinkerMasker(tekst);
    std::vector<Klinker> klinkers;
    const int lengte = static_cast<int>(tekst.size());
    int i = 0;
    while (i < lengte) {
        if (!masker[i]) {
            ++i;
            continue;
        }
        int eindeReeks = i;
        while (eindeReeks < lengte && masker[eindeReeks]) {
            ++eindeReeks;
        }
        while (i < eindeReeks) {
            int stap = 1;
            for (const std::string_view samen : SamenKlinkers) {
                const int n = static_cast<int>(samen.size());
                if (i + n <= eindeReeks && tekst.substr(i, n) == samen) {
                    stap = n;
                    break;
                }
            }
            klinkers.push_back({i, i + stap});
            i += stap;
        }
    }
    return klinkers;
}

int Klinkergroepen(std::string_view tekst) {
    return static_cast<int>(Klinkers(tekst).size());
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
        if (c == 'q' || c == 'x' || losseC) {
            return "een leenwoord met c, q of x klinkt vaak anders dan het geschreven is";
        }
    }
    const auto eindigtOp = [&](std::string_view staart) {
        return woord.size() >= staart.size() &&
               std::string_view(woord).substr(woord.size() - staart.size()) == staart;
    };
    // French loans keep a final e that is often not heard (douche, parachute).
    const std::size_t ch = woord.find("ch");
    const bool franseCh = ch != std::string::npos && ch + 2 < woord.size() &&
                          isKlinkerLetter(woord[ch + 2]) &&
                          (ch == 0 || isKlinkerLetter(woord[ch - 1]));
    const bool stilleE = woord.size() >= 3 && woord.back() == 'e' &&
                         !isKlinkerLetter(woord[woord.size() - 2]) &&
                         woord[woord.size() - 2] != 'j';
    if (franseCh && stilleE) {
        return "in een Frans leenwoord klinkt de laatste e vaak niet (douche, parachute)";
    }
    if (eindigtOp("tie") || eindigtOp("ties") || woord.find("tion") != std::string::npos) {
        return "-tie of -tion klinkt als 'sie'";
    }
    for (const std::string& groep : klankgroepen) {
        if (heeftTussenklinker(groep)) {
            return "'" + groep + "' klinkt vaak als twee klankgroepen (me-lek, ar-rem)";
        }
    }
    for (std::size_t k = 0; k + 1 < klankgroepen.size(); ++k) {
        const std::string& links = klankgroepen[k];
        const std::string& rechts = klankgroepen[k + 1];
        const std::string_view slot = slotKlinkers(links);
        const bool slotOpI = slot.size() >= 2 && (slot.back() == 'i' || slot.back() == 'j');
        if (slotOpI && isKlinkerLetter(rechts.front())) {
            return "er klinkt een j tussen twee klinkers: bij-en of bi-jen";
        }
        const bool linksKlinkerN =
            links.size() >= 2 && links.back() == 'n' && klinkerMasker(links)[links.size() - 2];
        if (linksKlinkerN && rechts.size() >= 2 && rechts[0] == 'g' && isKlinkerLetter(rechts[1])) {
            return "n en g klinken samen als 'ng': zin-gen of zing-en";
        }
    }
    return std::nullopt;
}

} // namespace klopselwoorden
