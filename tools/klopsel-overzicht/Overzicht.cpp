#include "Overzicht.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>

namespace {
double Aandeel(const Resultaat& r) {
    return r.Maximum > 0 ? static_cast<double>(r.Punten) / r.Maximum : 0.0;
}

// Names repeat on every line; the key of each is worked out once.
class Sleutels {
public:
    const QString& Van(const QString& naam) {
        auto gevonden = sleutels_.find(naam);
        if (gevonden == sleutels_.end()) {
            gevonden = sleutels_.insert(naam, KindSleutel(naam));
        }
        return *gevonden;
    }

private:
    QHash<QString, QString> sleutels_;
};

QString AantalTekst(const QString& aantal) {
    return aantal + (aantal == QLatin1String("1") ? QStringLiteral(" klankgroep")
                                                  : QStringLiteral(" klankgroepen"));
}

struct WoordTeller {
    int keerFout = 0;
    QSet<QString> kinderen;
    QString aantal;
    QHash<QString, int> getypt;
};

QString MeestGetypt(const QHash<QString, int>& getypt) {
    QString beste;
    int keer = 0;
    for (auto it = getypt.cbegin(); it != getypt.cend(); ++it) {
        // Ties go to the text that sorts first, so the table does not change between runs.
        if (it.value() > keer || (it.value() == keer && it.key() < beste)) {
            beste = it.key();
            keer = it.value();
        }
    }
    return beste;
}
} // namespace

bool Periode::Bevat(const QDate& dag) const {
    return (!Van.isValid() || dag >= Van) && (!Tot.isValid() || dag <= Tot);
}

Periode PeriodeVoor(PeriodeKeuze keuze, const QDate& vandaag) {
    switch (keuze) {
    case PeriodeKeuze::DezeWeek:
        return {vandaag.addDays(1 - vandaag.dayOfWeek()), vandaag};
    case PeriodeKeuze::DezeMaand:
        return {QDate(vandaag.year(), vandaag.month(), 1), vandaag};
    case PeriodeKeuze::Alles:
        break;
    }
    return {};
}

QString KindSleutel(const QString& naam) {
    return naam.simplified().toCaseFolded();
}

QList<KindCijfers> Kinderen(const QList<Resultaat>& log, const Periode& periode) {
    struct Teller {
        KindCijfers kind;
        QDateTime laatste;
        double somAandeel = 0;
    };
    QHash<QString, Teller> tellers;
    Sleutels sleutels;
    for (const Resultaat& r : log) {
        const QDate dag = r.Tijdstip.date();
        if (!periode.Bevat(dag)) {
            continue;
        }
        const QString& sleutel = sleutels.Van(r.Naam);
        Teller& t = tellers[sleutel];
        ++t.kind.Paginas;
        t.somAandeel += Aandeel(r);
        if (!t.laatste.isValid() || r.Tijdstip >= t.laatste) {
            t.laatste = r.Tijdstip;
            t.kind.Naam = r.Naam;
            t.kind.LaatsteDag = dag;
        }
    }
    QList<KindCijfers> kinderen;
    for (auto it = tellers.begin(); it != tellers.end(); ++it) {
        KindCijfers k = it->kind;
        k.Sleutel = it.key();
        k.Aandeel = it->somAandeel / k.Paginas;
        kinderen.append(k);
    }
    std::sort(kinderen.begin(), kinderen.end(), [](const KindCijfers& a, const KindCijfers& b) {
        return a.Aandeel != b.Aandeel ? a.Aandeel < b.Aandeel : a.Sleutel < b.Sleutel;
    });
    return kinderen;
}

QList<WoordCijfers> VaakFout(const QList<Resultaat>& log, const Periode& periode,
                             const std::optional<QString>& kindSleutel) {
    QHash<QString, WoordTeller> tellers;
    // A word's right split is known from any page of exercise 1, whoever
    // missed it and whenever.
    QHash<QString, QString> splitsingen;
    Sleutels sleutels;
    for (const Resultaat& r : log) {
        if (r.Oefening == 1) {
            for (const FoutWoord& f : r.Fouten) {
                splitsingen.insert(f.Woord, f.Oplossing);
            }
        }
        if (r.Fouten.isEmpty() || !periode.Bevat(r.Tijdstip.date())) {
            continue;
        }
        const QString& sleutel = sleutels.Van(r.Naam);
        if (kindSleutel && sleutel != *kindSleutel) {
            continue;
        }
        for (const FoutWoord& f : r.Fouten) {
            WoordTeller& t = tellers[f.Woord];
            ++t.keerFout;
            t.kinderen.insert(sleutel);
            ++t.getypt[f.Antwoord];
            if (r.Oefening != 1) {
                t.aantal = f.Oplossing;
            }
        }
    }
    QList<WoordCijfers> woorden;
    woorden.reserve(tellers.size());
    for (auto it = tellers.cbegin(); it != tellers.cend(); ++it) {
        const WoordTeller& t = *it;
        const auto splitsing = splitsingen.constFind(it.key());
        woorden.append({it.key(), t.keerFout, static_cast<int>(t.kinderen.size()),
                        splitsing != splitsingen.cend() ? *splitsing : AantalTekst(t.aantal),
                        MeestGetypt(t.getypt)});
    }
    std::sort(woorden.begin(), woorden.end(), [](const WoordCijfers& a, const WoordCijfers& b) {
        if (a.KeerFout != b.KeerFout) {
            return a.KeerFout > b.KeerFout;
        }
        return a.Kinderen != b.Kinderen ? a.Kinderen > b.Kinderen : a.Woord < b.Woord;
    });
    return woorden;
}

Verloop VerloopVan(const QList<Resultaat>& log, const Periode& periode,
                   const QString& kindSleutel) {
    QMap<QDate, DagCijfer> dagen[2];
    Sleutels sleutels;
    for (const Resultaat& r : log) {
        const QDate dag = r.Tijdstip.date();
        if (!periode.Bevat(dag) || sleutels.Van(r.Naam) != kindSleutel) {
            continue;
        }
        DagCijfer& d = dagen[r.Oefening == 1 ? 0 : 1][dag];
        d.Dag = dag;
        d.Aandeel += Aandeel(r);
        ++d.Paginas;
    }
    Verloop verloop;
    QList<DagCijfer>* lijnen[] = {&verloop.Oefening1, &verloop.Oefening2};
    for (int i = 0; i < 2; ++i) {
        for (DagCijfer d : dagen[i]) {
            d.Aandeel /= d.Paginas;
            lijnen[i]->append(d);
        }
    }
    return verloop;
}
