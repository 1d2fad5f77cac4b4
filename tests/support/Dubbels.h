#pragma once

#include "Audio.h"
#include "Bureaublad.h"
#include "Dialogen.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <vector>

// A failed comparison shows a QString as its text.
inline void PrintTo(const QString& tekst, std::ostream* os) {
    *os << '"' << tekst.toStdString() << '"';
}

// Test doubles for the interfaces that would otherwise open a modal box, a
// sound device, a browser, or end the test program. Each records what the
// program asked of it.

struct GetoondBericht {
    QString titel;
    QString tekst;
    Pictogram pictogram;
    Knoppen knoppen;
};

class ScriptDialogen final : public Dialogen {
public:
    // Answers given in order to Yes/No boxes; OK boxes need none. When the
    // queue is empty a Yes/No box is answered No.
    std::deque<Antwoord> antwoorden;
    // Texts typed into input boxes, in order; an empty queue means Cancel.
    std::deque<QString> invoer;
    std::vector<GetoondBericht> berichten;
    std::vector<QString> invoerTitels;
    // Runs while a box is "open", as a modal box would run the event loop.
    std::function<void(const GetoondBericht&)> bijBericht;
    std::function<void(const QString& titel)> bijInvoer;

    Antwoord Bericht(const QString& titel, const QString& tekst, Pictogram pictogram,
                     Knoppen knoppen) override;
    QString Invoer(const QString& titel, const QString& prompt) override;
};

class OpnameAudio final : public Audio {
public:
    std::vector<QByteArray> geluiden;
    QStringList handelingen; // "bestand <path>", "aantal 20", "speel", "stop"
    // The play state the player reports; a test may script it.
    int toestand = Gestopt;
    bool geopend = false;

    void Open() override { geopend = true; }
    void SpeelGeluid(const QByteArray& beeld) override { geluiden.push_back(beeld); }
    void ZetBestand(const QString& pad) override { handelingen << "bestand " + pad; }
    void ZetSpeelAantal(int aantal) override { handelingen << QString("aantal %1").arg(aantal); }
    int SpeelToestand() override { return toestand; }
    void Speel() override {
        handelingen << "speel";
        toestand = Speelt;
    }
    void Stop() override {
        handelingen << "stop";
        toestand = Gestopt;
    }
};

class OpnameBureaublad final : public Bureaublad {
public:
    std::vector<QUrl> adressen;
    int einden = 0;

    void OpenAdres(const QUrl& adres) override { adressen.push_back(adres); }
    void BeeindigProgramma() override { ++einden; }
};

// The child of `ouder` of type T with that object name. A missing one fails
// the test and stops it there, so callers may use the result at once.
template <typename T> T* Kind(const QObject* ouder, const QString& naam) {
    T* kind = ouder ? ouder->findChild<T*>(naam) : nullptr;
    if (!kind) {
        const std::string wat = "no child " + naam.toStdString() + " of the wanted type in " +
                                (ouder ? ouder->objectName().toStdString() : "null");
        ADD_FAILURE() << wat;
        throw std::runtime_error(wat);
    }
    return kind;
}

// The visible top-level screen of class T, or null.
template <typename T> T* ZichtbaarScherm() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
            return t;
        }
    }
    return nullptr;
}

// Installs fresh doubles and returns them; they stay owned by the program.
ScriptDialogen& ZetScriptDialogen();
OpnameAudio& ZetOpnameAudio();
OpnameBureaublad& ZetOpnameBureaublad();
