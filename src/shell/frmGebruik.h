#pragma once

#include "Besturing.h"
#include "Scherm.h"

#include <QPlainTextEdit>
#include <QUrl>
#include <functional>

// The info screen: who made the program, how to reach the maker, and the
// usage agreement. Its button brings the menu back.
class frmGebruik : public Scherm {
    Q_OBJECT
public:
    frmGebruik();
    void Laad() override;
    void cmdSluit_Click();
    void lblMail_Click();
    void lblURL_Click();

    Label* lblMail;
    Label* lblURL;
    QPlainTextEdit* Text2;
    QPushButton* cmdSluit;

    // Hands an address to the desktop (mail program, browser); a system
    // without one simply does nothing. Tests record the addresses instead.
    static std::function<void(const QUrl&)> OpenAdres;

protected:
    void SluitVerzoek() override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The maker's addresses, on the reserved example domain.
inline const QString MakerEmail = QStringLiteral("info@molvex.example");
inline const QString MakerWebsite = QStringLiteral("https://www.molvex.example");
