#pragma once

#include "Besturing.h"
#include "Scherm.h"

#include <QPlainTextEdit>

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

protected:
    void SluitVerzoek() override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The maker's addresses, on the reserved example domain.
inline const QString MakerEmail = QStringLiteral("info@molvex.example");
inline const QString MakerWebsite = QStringLiteral("https://www.molvex.example");
