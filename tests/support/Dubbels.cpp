#include "Dubbels.h"

#include <memory>

Antwoord ScriptDialogen::Bericht(const QString& titel, const QString& tekst, Pictogram pictogram,
                                 Knoppen knoppen) {
    berichten.push_back({titel, tekst, pictogram, knoppen});
    if (bijBericht) {
        bijBericht(berichten.back());
    }
    if (knoppen == Knoppen::OK) {
        return Antwoord::OK;
    }
    if (antwoorden.empty()) {
        return Antwoord::Nee;
    }
    const Antwoord a = antwoorden.front();
    antwoorden.pop_front();
    return a;
}

QString ScriptDialogen::Invoer(const QString& titel, const QString&) {
    invoerTitels.push_back(titel);
    if (bijInvoer) {
        bijInvoer(titel);
    }
    if (invoer.empty()) {
        return {};
    }
    QString t = invoer.front();
    invoer.pop_front();
    return t;
}

ScriptDialogen& ZetScriptDialogen() {
    auto d = std::make_unique<ScriptDialogen>();
    auto& ref = *d;
    ZetDialogen(std::move(d));
    return ref;
}

OpnameAudio& ZetOpnameAudio() {
    auto a = std::make_unique<OpnameAudio>();
    auto& ref = *a;
    ZetAudio(std::move(a));
    return ref;
}
