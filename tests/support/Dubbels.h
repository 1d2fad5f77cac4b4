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
    QString Titel;
    QString Tekst;
    ::Pictogram Pictogram;
    ::Knoppen Knoppen;
};

class ScriptDialogen final : public Dialogen {
public:
    // Answers given in order to Yes/No boxes; OK boxes need none. When the
    // queue is empty a Yes/No box is answered No.
    std::deque<Antwoord> Antwoorden;
    // Texts typed into input boxes, in order; an empty queue means Cancel.
    std::deque<QString> Ingetypt;
    std::vector<GetoondBericht> Berichten;
    std::vector<QString> InvoerTitels;
    // Runs while a box is "open", as a modal box would run the event loop.
    std::function<void(const GetoondBericht&)> BijBericht;
    std::function<void(const QString& titel)> BijInvoer;

    Antwoord Bericht(const QString& titel, const QString& tekst, Pictogram pictogram,
                     Knoppen knoppen) override;
    QString Invoer(const QString& titel, const QString& prompt) override;
};

class OpnameAudio final : public Audio {
public:
    std::vector<QByteArray> Geluiden;
    QStringList Handelingen; // "bestand <path>", "aantal 20", "speel", "stop"
    // The play state the player reports; a test may script it.
    int Toestand = Gestopt;
    bool Geopend = false;

    void Open() override { Geopend = true; }
    void SpeelGeluid(const QByteArray& beeld) override { Geluiden.push_back(beeld); }
    void ZetBestand(const QString& pad) override { Handelingen << "bestand " + pad; }
    void ZetSpeelAantal(int aantal) override { Handelingen << QString("aantal %1").arg(aantal); }
    int SpeelToestand() override { return Toestand; }
    void Speel() override {
        Handelingen << "speel";
        Toestand = Speelt;
    }
    void Stop() override {
        Handelingen << "stop";
        Toestand = Gestopt;
    }
};

class OpnameBureaublad final : public Bureaublad {
public:
    std::vector<QUrl> Adressen;
    int Einden = 0;

    void OpenAdres(const QUrl& adres) override { Adressen.push_back(adres); }
    void BeeindigProgramma() override { ++Einden; }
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
