#include "Bureaublad.h"

#include <QCoreApplication>
#include <QDesktopServices>

void QtBureaublad::OpenAdres(const QUrl& adres) {
    QDesktopServices::openUrl(adres);
}

void QtBureaublad::BeeindigProgramma() {
    // exit(), not quit(): quit() first asks every window to close, and screens
    // turn a close request into their own close button.
    QCoreApplication::exit(0);
}

namespace {
std::unique_ptr<Bureaublad>& huidige() {
    static std::unique_ptr<Bureaublad> b = std::make_unique<QtBureaublad>();
    return b;
}
} // namespace

Bureaublad& HuidigBureaublad() {
    return *huidige();
}

void ZetBureaublad(std::unique_ptr<Bureaublad> b) {
    huidige() = b ? std::move(b) : std::make_unique<QtBureaublad>();
}
