/*
 * Keeps the rows of a word list being edited: each row is a word with its sound groups, a doubt
 * note and whether it was edited. ZetWoorden rebuilds the rows from typed text, taking each word's
 * row from the bekend_ cache or, the first time, from a StelVoor suggestion. LaadLijst and
 * ZetKlankgroep also write rows into that cache, so edits come back when a word is removed and
 * typed again. Reden and EersteFout check the rows, and AlsBestand writes them as '|'-separated
 * lines.
 */
#include "WoordenBlad.h"

#include "WoordLijst.h"

#include <QSet>

WoordenBlad::WoordenBlad(const klopselwoorden::Afbreekpatronen* patronen,
                         const std::unordered_set<std::string>* boek)
    : patronen_(patronen), boek_(boek) {}

WoordenBlad::Rij WoordenBlad::voorstel(const QString& woord) const {
    Rij rij;
    rij.Woord = woord;
    // Without patterns the row stays empty, and Reden then asks for the groups to be filled in.
    if (!patronen_) {
        return rij;
    }
    const klopselwoorden::Voorstel v =
        klopselwoorden::StelVoor(woord.toStdString(), *patronen_, boek_);
    // A refused suggestion leaves the groups empty and keeps the refusal as the doubt note.
    if (v.Klankgroepen.empty()) {
        rij.Twijfel = QString::fromStdString(v.Geweigerd);
        return rij;
    }
    // Groups beyond the row's slots are dropped.
    for (std::size_t i = 0; i < v.Klankgroepen.size() && i < rij.Klankgroepen.size(); ++i) {
        rij.Klankgroepen[i] = QString::fromStdString(v.Klankgroepen[i]);
    }
    rij.Twijfel = QString::fromStdString(v.Twijfel);
    return rij;
}

void WoordenBlad::ZetWoorden(const QString& tekst) {
    QList<Rij> rijen;
    QSet<QString> gezien;
    for (const QString& regel : tekst.split(QLatin1Char('\n'))) {
        // Only the text before the first '|' is the word, so a pasted line "katten|2|kat|ten"
        // gives "katten".
        const QString woord = regel.section(QLatin1Char('|'), 0, 0).trimmed();
        // Repeated words are skipped, and once AantalWoorden rows are taken, every later line is
        // skipped.
        if (woord.isEmpty() || gezien.contains(woord) || rijen.size() == AantalWoorden) {
            continue;
        }
        gezien.insert(woord);
        auto plek = bekend_.find(woord);
        if (plek == bekend_.end()) {
            plek = bekend_.insert(woord, voorstel(woord));
        }
        rijen.append(*plek);
    }
    rijen_ = rijen;
}

void WoordenBlad::LaadLijst(const QList<QStringList>& regels) {
    rijen_.clear();
    for (const QStringList& velden : regels) {
        Rij rij;
        // Fields are the word, a count, then the groups from index 2. The stored count is not
        // read; velden works it out again.
        rij.Woord = velden.value(0);
        for (int i = 0; i < 4; ++i) {
            rij.Klankgroepen[i] = velden.value(2 + i);
        }
        rij.Bewerkt = true;
        bekend_.insert(rij.Woord, rij);
        rijen_.append(rij);
    }
}

void WoordenBlad::ZetKlankgroep(int rij, int vak, const QString& tekst) {
    Rij& r = rijen_[rij];
    r.Klankgroepen[vak] = tekst.trimmed();
    r.Bewerkt = true;
    r.Twijfel.clear();
    // The edited row also goes into the cache, so ZetWoorden gives it back later.
    bekend_.insert(r.Woord, r);
}

QStringList WoordenBlad::velden(const Rij& rij) const {
    int aantal = 0;
    for (const QString& k : rij.Klankgroepen) {
        aantal += k.isEmpty() ? 0 : 1;
    }
    // The count covers only non-empty groups, e.g. "kat", "ten" and empty slots give 2. Empty
    // slots are still written, so each field keeps its position in the line.
    QStringList v{rij.Woord, QString::number(aantal)};
    for (const QString& k : rij.Klankgroepen) {
        v << k;
    }
    return v;
}

QString WoordenBlad::Woorden() const {
    QStringList woorden;
    for (const Rij& r : rijen_) {
        woorden << r.Woord;
    }
    return woorden.join(QLatin1Char('\n'));
}

QString WoordenBlad::Reden(int rij) const {
    const Rij& r = rijen_[rij];
    const bool leeg = std::all_of(r.Klankgroepen.begin(), r.Klankgroepen.end(),
                                  [](const QString& k) { return k.isEmpty(); });
    if (leeg) {
        return r.Twijfel.isEmpty() ? QStringLiteral("Vul de klankgroepen in") : r.Twijfel;
    }
    // An empty reason means the row passes; EersteFout relies on that.
    return WoordRegelFout(velden(r));
}

int WoordenBlad::EersteFout() const {
    for (int i = 0; i < rijen_.size(); ++i) {
        if (!Reden(i).isEmpty()) {
            return i;
        }
    }
    return -1;
}

QByteArray WoordenBlad::AlsBestand() const {
    QByteArray inhoud;
    for (const Rij& r : rijen_) {
        inhoud += velden(r).join(QLatin1Char('|')).toUtf8() + "\r\n";
    }
    return inhoud;
}
