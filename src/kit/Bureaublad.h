#pragma once

#include <QUrl>
#include <memory>

// What the program asks of the desktop: hand an address to the mail program or
// the browser, and end the program. Tests put in a double that records both.
class Bureaublad {
public:
    virtual ~Bureaublad() = default;
    // A system without a mail program or browser simply does nothing.
    virtual void OpenAdres(const QUrl& adres) = 0;
    virtual void BeeindigProgramma() = 0;
};

// The desktop through Qt: QDesktopServices takes the address, and the event
// loop ends. The program's own desktop adds what has to stop first.
class QtBureaublad : public Bureaublad {
public:
    void OpenAdres(const QUrl& adres) override;
    void BeeindigProgramma() override;
};

// The desktop in use; Qt's unless the program or a test put in its own.
Bureaublad& HuidigBureaublad();
void ZetBureaublad(std::unique_ptr<Bureaublad> b);
