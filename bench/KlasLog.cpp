/*
 * Builds a seeded, made-up results log for a class and turns it into file text. Words and their
 * syllable groups are read from a pipe-separated list. Each child may practise on each weekday in
 * the period, and on every page some words are missed and given a plausible wrong answer. The
 * records are then ordered by time. Every random choice comes from one mt19937 drawn in a fixed
 * order, so the same settings and word list give the same log.
 */
#include "KlasLog.h"

#include <QFile>
#include <algorithm>
#include <random>

namespace {
struct Woord {
    QString Tekst;
    QStringList Klankgroepen;
};

QList<Woord> leesWoorden(const QString& pad) {
    QList<Woord> woorden;
    QFile lijst(pad);
    if (!lijst.open(QIODevice::ReadOnly)) {
        return woorden;
    }
    for (const QByteArray& regel : lijst.readAll().split('\n')) {
        const QStringList velden = QString::fromUtf8(regel.trimmed()).split(u'|');
        // A line needs at least six fields and a non-empty first one. Field 0 is the word and
        // fields 2 to 5 are its four syllable slots, which may be empty.
        if (velden.size() >= 6 && !velden[0].isEmpty()) {
            woorden.append({velden[0], velden.mid(2, 4)});
        }
    }
    return woorden;
}

struct Kind {
    const char* Naam;
    double Begin; // chance of a right word at the start
    double Eind;  // and at the end of the weeks
};

// Most do well; Liam, Daan and Mila clearly need help; Noor catches up.
const Kind Klas[] = {
    {"Emma", 0.92, 0.94},  {"Daan", 0.55, 0.58},  {"Julia", 0.88, 0.9}, {"Sem", 0.85, 0.9},
    {"Mila", 0.6, 0.6},    {"Lucas", 0.9, 0.93},  {"Tess", 0.83, 0.86}, {"Finn", 0.8, 0.84},
    {"Noor", 0.45, 0.9},   {"Levi", 0.87, 0.88},  {"Sara", 0.94, 0.96}, {"Liam", 0.4, 0.45},
    {"Zoë", 0.86, 0.9},    {"Milan", 0.78, 0.85}, {"Yara", 0.9, 0.92},  {"Bram", 0.82, 0.8},
    {"Lotte", 0.91, 0.95}, {"Jesse", 0.76, 0.82}, {"Fenna", 0.89, 0.9}, {"Mohammed", 0.84, 0.9},
    {"Evi", 0.93, 0.95},   {"Thijs", 0.8, 0.86},  {"Roos", 0.88, 0.91}, {"Ayoub", 0.79, 0.85},
    {"Nina", 0.9, 0.9},
};

// A mistake a child makes in splitting: two syllables run together, a letter
// on the wrong side of a cut, or a last letter cut off on its own.
QString fouteSplitsing(QStringList groepen, std::mt19937& toeval) {
    // The right split is taken before empty slots are removed, so the wrong answer is compared
    // with the full form.
    const QString juist = SplitsingTekst(groepen);
    // Only real syllables stay, so the random index and the first, second and last groups always
    // fall on text.
    groepen.removeAll(QString());
    const int soort = std::uniform_int_distribution<int>(0, 2)(toeval);
    if (soort == 0 && groepen.size() >= 2) {
        const int i = std::uniform_int_distribution<int>(0, int(groepen.size()) - 2)(toeval);
        groepen[i] += groepen.takeAt(i + 1);
    } else if (soort == 1 && groepen.size() >= 2 && groepen[0].size() > 1) {
        groepen[1].prepend(groepen[0].back());
        groepen[0].chop(1);
    } else if (groepen.size() < 4 && groepen.back().size() > 1) {
        const QString laatste = groepen.back().right(1);
        groepen.back().chop(1);
        groepen.append(laatste);
    } else {
        groepen.back().chop(1);
    }
    const QString fout = SplitsingTekst(groepen);
    // If the change happened to give the right split, one character is dropped from the end, so
    // the answer is always wrong.
    return fout == juist ? juist.left(juist.size() - 1) : fout;
}

QString foutAantal(int aantal, std::mt19937& toeval) {
    // r is 0 one time in 20, giving an empty answer. Otherwise an even r adds one and an odd r
    // takes one away, but a count of 1 always goes up, so 0 is never given.
    const int r = std::uniform_int_distribution<int>(0, 19)(toeval);
    if (r == 0) {
        return QString();
    }
    return QString::number(r % 2 == 0 || aantal == 1 ? aantal + 1 : aantal - 1);
}
} // namespace

QList<Resultaat> MaakKlasLog(const KlasInstelling& instelling, const QString& woordLijst) {
    const QList<Woord> woorden = leesWoorden(woordLijst);
    QList<Resultaat> log;
    if (woorden.isEmpty()) {
        return log;
    }
    std::mt19937 toeval(instelling.Zaad);
    std::uniform_real_distribution<double> kans(0.0, 1.0);
    std::uniform_int_distribution<qsizetype> kiesWoord(0, woorden.size() - 1);
    // The period is Weken × 7 days ending on Tot inclusive. With 4 weeks that is Tot − 27 through
    // Tot, so dagen is 28.
    const QDate eerste = instelling.Tot.addDays(1 - instelling.Weken * 7);
    const int dagen = static_cast<int>(eerste.daysTo(instelling.Tot)) + 1;
    // Capped at the class list, so k never indexes past Klas.
    const int aantalKinderen = std::min<int>(instelling.Kinderen, std::size(Klas));

    for (QDate dag = eerste; dag <= instelling.Tot; dag = dag.addDays(1)) {
        if (dag.dayOfWeek() > 5) {
            continue;
        }
        // Runs from 0 on the first day to 1 on Tot, for example 14/27 ≈ 0.52 on day 15 of 28. The
        // max guards the division when the period is a single day.
        const double voortgang = static_cast<double>(eerste.daysTo(dag)) / std::max(1, dagen - 1);
        for (int k = 0; k < aantalKinderen; ++k) {
            if (kans(toeval) >= instelling.OefenKans) {
                continue;
            }
            const Kind& kind = Klas[k];
            // Sem now and then types his name in small letters.
            const QString naam =
                k == 3 && kans(toeval) < 0.3 ? QStringLiteral("sem") : QString::fromUtf8(kind.Naam);
            // Linear between the start and end chance. For Noor at 0.52 this gives 0.45 + 0.45 ×
            // 0.52 ≈ 0.68.
            const double goed = kind.Begin + (kind.Eind - kind.Begin) * voortgang;
            const int oefening = kans(toeval) < 0.6 ? 1 : 2;
            const int paginas = instelling.PaginasPerSessie * (kans(toeval) < 0.2 ? 2 : 1);
            QDateTime tijd(
                dag, QTime(8, 45).addSecs(std::uniform_int_distribution<int>(0, 6 * 3600)(toeval)));
            for (int p = 1; p <= paginas; ++p) {
                QList<FoutWoord> fouten;
                for (int w = 0; w < WoordenPerPagina; ++w) {
                    const Woord& woord = woorden[kiesWoord(toeval)];
                    // In exercise 2 the chance of a right word is 0.08 higher, up to 0.98.
                    if (kans(toeval) < (oefening == 1 ? goed : std::min(0.98, goed + 0.08))) {
                        continue;
                    }
                    // The right count is the number of non-empty syllable slots.
                    const int aantal = static_cast<int>(woord.Klankgroepen.size() -
                                                        woord.Klankgroepen.count(QString()));
                    fouten.append(oefening == 1
                                      ? FoutWoord{woord.Tekst,
                                                  fouteSplitsing(woord.Klankgroepen, toeval),
                                                  SplitsingTekst(woord.Klankgroepen)}
                                      : FoutWoord{woord.Tekst, foutAantal(aantal, toeval),
                                                  QString::number(aantal)});
                }
                // An exercise 1 word is worth 2 points and an exercise 2 word 1.
                const int per = oefening == 1 ? 2 : 1;
                log.append(MaakResultaat(naam, oefening, p,
                                         per * (WoordenPerPagina - int(fouten.size())),
                                         per * WoordenPerPagina, fouten, tijd));
                tijd = tijd.addSecs(std::uniform_int_distribution<int>(40, 100)(toeval));
            }
        }
    }
    // Records come out child by child, so their times interleave. The stable sort keeps equal
    // timestamps in the order they were made.
    std::stable_sort(log.begin(), log.end(), [](const Resultaat& a, const Resultaat& b) {
        return a.Tijdstip < b.Tijdstip;
    });
    return log;
}

QByteArray KlasLogTekst(const QList<Resultaat>& log) {
    QByteArray tekst = ResultatenKop();
    for (const Resultaat& r : log) {
        tekst += ResultaatRegel(r);
    }
    return tekst;
}
