/*
 * Sorts a wrong answer into a FoutSoort. For exercise 1, the typed split and the right split are
 * turned into border positions, and the tests run in order: changed letters, a cut vowel group,
 * wrong count, a missed consonant border, else a moved border. For exercise 2, the typed number is
 * checked for form and compared with the right count. SoortTekst gives each kind its Dutch phrase.
 */
#include "FoutSoort.h"

#include <QList>
#include <QStringList>

namespace {

// "y" counts as a vowel and case is ignored; é decomposes to "e" plus an accent, and its first
// character decides.
bool isKlinker(QChar c) {
    // Accented vowels (é, ë, ï) count as their letter.
    const QString basis = c.decomposition();
    const QChar letter = (basis.isEmpty() ? c : basis.front()).toLower();
    return QStringLiteral("aeiouy").contains(letter);
}

// Between letters i-1 and i lies a border inside a vowel group: two vowels,
// or the ij of "bij".
bool inKlinkergroep(const QString& letters, qsizetype i) {
    // The caller must keep i between 1 and size - 1. In "zoon", i = 2 lies between o and o, so the
    // result is true.
    const QChar voor = letters[i - 1].toLower();
    const QChar na = letters[i].toLower();
    return (isKlinker(voor) && isKlinker(na)) || (voor == u'i' && na == u'j');
}

// In "zonne", the border at 3 lies between n and n, so the result is true; a border next to any
// vowel is false.
bool tussenMedeklinkers(const QString& letters, qsizetype i) {
    return letters[i - 1].isLetter() && letters[i].isLetter() && !isKlinker(letters[i - 1]) &&
           !isKlinker(letters[i]) && !inKlinkergroep(letters, i);
}

// Where the borders of a split lie, as the number of letters before each.
QList<qsizetype> grenzen(const QStringList& groepen) {
    QList<qsizetype> uit;
    qsizetype voor = 0;
    for (qsizetype g = 0; g + 1 < groepen.size(); ++g) {
        voor += groepen[g].size();
        uit.append(voor);
    }
    return uit;
}

// Letters are compared with the dashes removed. For example, typed "zo-nne-bril" against
// "zon-ne-bril" gives the same letters, borders [2, 5] against [3, 5], no vowel group at 2, and
// equal counts. Border 3 is missed between n and n, so the result is TussenMedeklinkers.
FoutSoort splitsingsSoort(const QString& antwoord, const QString& oplossing) {
    const QStringList getypt = antwoord.split(u'-');
    const QStringList juist = oplossing.split(u'-');
    const QString letters = juist.join(QString());
    if (getypt.join(QString()) != letters) {
        return FoutSoort::LettersAnders;
    }
    // A vowel group cut in two is the clearest thing to explain, whatever the count.
    const QList<qsizetype> fout = grenzen(getypt);
    const QList<qsizetype> goed = grenzen(juist);
    for (const qsizetype g : fout) {
        // g > 0 and g < size leave out a dash at the start or end, which inKlinkergroep could not
        // index. "zo-on" against "zoon" is caught here before the count.
        if (!goed.contains(g) && g > 0 && g < letters.size() && inKlinkergroep(letters, g)) {
            return FoutSoort::KlinkergroepGesplitst;
        }
    }
    if (getypt.size() != juist.size()) {
        return getypt.size() < juist.size() ? FoutSoort::TeWeinigKlankgroepen
                                            : FoutSoort::TeVeelKlankgroepen;
    }
    for (const qsizetype g : goed) {
        if (!fout.contains(g) && g > 0 && g < letters.size() && tussenMedeklinkers(letters, g)) {
            return FoutSoort::TussenMedeklinkers;
        }
    }
    return FoutSoort::GrensVerschoven;
}

// Accepts one to nine ASCII digits, so toInt cannot overflow an int. A leading zero is refused
// except in "0" itself: "03" gives GeenGetal, while "4" against "3" gives TeldeTeVeel.
FoutSoort telSoort(const QString& antwoord, const QString& oplossing) {
    bool getal = !antwoord.isEmpty() && antwoord.size() <= 9;
    for (const QChar c : antwoord) {
        getal = getal && c >= u'0' && c <= u'9';
    }
    if (!getal || (antwoord.size() > 1 && antwoord.startsWith(u'0'))) {
        return FoutSoort::GeenGetal;
    }
    return antwoord.toInt() > oplossing.toInt() ? FoutSoort::TeldeTeVeel : FoutSoort::TeldeTeWeinig;
}

} // namespace

// An answer of only whitespace without a dash is Leeg when empty or in exercise 1; in exercise 2,
// " " is GeenGetal. Anything with a dash goes on to the split comparison.
FoutSoort SoortVan(int oefening, const QString& antwoord, const QString& oplossing) {
    if (antwoord.trimmed().isEmpty() && !antwoord.contains(u'-')) {
        return antwoord.isEmpty() || oefening == 1 ? FoutSoort::Leeg : FoutSoort::GeenGetal;
    }
    return oefening == 1 ? splitsingsSoort(antwoord, oplossing) : telSoort(antwoord, oplossing);
}

QString SoortTekst(FoutSoort soort) {
    switch (soort) {
    case FoutSoort::Leeg:
        return QStringLiteral("niets ingevuld");
    case FoutSoort::LettersAnders:
        return QStringLiteral("letters veranderd of weggelaten");
    case FoutSoort::TeWeinigKlankgroepen:
        return QStringLiteral("te weinig klankgroepen");
    case FoutSoort::TeVeelKlankgroepen:
        return QStringLiteral("te veel klankgroepen");
    case FoutSoort::TussenMedeklinkers:
        return QStringLiteral("splitst twee medeklinkers verkeerd");
    case FoutSoort::KlinkergroepGesplitst:
        return QStringLiteral("splitst een klinkergroep");
    case FoutSoort::GrensVerschoven:
        return QStringLiteral("grens op een andere plek");
    case FoutSoort::TeldeTeVeel:
        return QStringLiteral("telt te veel klankgroepen");
    case FoutSoort::TeldeTeWeinig:
        return QStringLiteral("telt te weinig klankgroepen");
    case FoutSoort::GeenGetal:
        return QStringLiteral("geen gewoon getal getypt");
    }
    // Reached only for a value outside the listed kinds; it gives an empty text.
    return {};
}
