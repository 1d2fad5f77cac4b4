/*
 * Implements the scripted dialog double and installs fresh doubles. Each double records what it
 * was asked and answers from queues the test fills.
 */
#include "Dubbels.h"

#include <memory>

Antwoord ScriptDialogen::Bericht(const QString& titel, const QString& tekst, Pictogram pictogram,
                                 Knoppen knoppen) {
    Berichten.push_back({titel, tekst, pictogram, knoppen});
    if (BijBericht) {
        BijBericht(Berichten.back());
    }
    // OK boxes never take an answer from the queue, so queued answers stay for the Yes/No boxes.
    if (knoppen == Knoppen::OK) {
        return Antwoord::OK;
    }
    if (Antwoorden.empty()) {
        return Antwoord::Nee;
    }
    const Antwoord a = Antwoorden.front();
    Antwoorden.pop_front();
    return a;
}

QString ScriptDialogen::Invoer(const QString& titel, const QString&) {
    InvoerTitels.push_back(titel);
    if (BijInvoer) {
        BijInvoer(titel);
    }
    // An empty queue gives an empty string.
    if (Ingetypt.empty()) {
        return {};
    }
    QString t = Ingetypt.front();
    Ingetypt.pop_front();
    return t;
}

namespace {
// Puts a fresh double of type T in place through `zet` and returns it.
template <typename T, typename I> T& installeer(void (*zet)(std::unique_ptr<I>)) {
    auto dubbel = std::make_unique<T>();
    // The reference is taken before the move, because the unique_ptr is empty afterwards; the
    // object itself is then owned by whatever zet stores it in.
    T& ref = *dubbel;
    zet(std::move(dubbel));
    return ref;
}
} // namespace

ScriptDialogen& ZetScriptDialogen() {
    return installeer<ScriptDialogen>(&ZetDialogen);
}

OpnameAudio& ZetOpnameAudio() {
    return installeer<OpnameAudio>(&ZetAudio);
}

OpnameBureaublad& ZetOpnameBureaublad() {
    return installeer<OpnameBureaublad>(&ZetBureaublad);
}
