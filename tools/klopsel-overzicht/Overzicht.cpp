/*
 * Turns a results log into the overview's figures in two stages. MaakKlas runs once per log: it
 * gives each record a child number, merging names with the same KindSleutel, and each wrong answer
 * a FoutSoort, storing both in vectors parallel to Log.Records and Log.Fouten. Kinderen, VaakFout,
 * FoutSoorten and VerloopVan then read that Klas without changing it. Each walks every record
 * once, skips those outside the Periode or of another child, sums into per-child, per-word,
 * per-kind or per-day counters, and sorts the results into rows. Aandelen keeps the points per
 * page as a double and, while the denominators stay small, as an exact fraction used for rounding
 * percents.
 */
#include "Overzicht.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace {

// The sum of the pages' shares as an exact fraction, so that 4, 10, 7 and 3
// out of 10 make 60% and not just under it. Maxima are a few multiples of
// ten; a log with odd ones falls back to floating point.
class Aandelen {
public:
    // Adds one page. The double sum is always kept; while exact, the fraction teller_/noemer_ is
    // also kept over a common denominator. Example: 4, 10, 7 and 3 out of 10 take noemer from 1 to
    // 10 and teller through 4, 14, 21 and 24. It divides by maximum, so maximum must be above
    // zero.
    void tel(qint64 punten, qint64 maximum) {
        som_ += double(punten) / double(maximum);
        ++paginas_;
        if (!exact_) {
            return;
        }
        // Once the common denominator passes GrootsteNoemer, exactness is dropped for good:
        // nothing sets exact_ back, and procent then rounds the double mean.
        const qint64 noemer = std::lcm(noemer_, maximum);
        if (noemer > GrootsteNoemer) {
            exact_ = false;
            return;
        }
        // Both parts are brought to the new denominator. With 1/2 so far and 2 of 3 added, noemer
        // becomes 6 and teller 1·3 + 2·2 = 7, giving 7/6.
        teller_ = teller_ * (noemer / noemer_) + punten * (noemer / maximum);
        noemer_ = noemer;
    }
    // The mean always comes from the double sum, even while the fraction is exact, so Aandeel and
    // Procent are worked out from different sums.
    double gemiddeld() const { return paginas_ > 0 ? som_ / paginas_ : 0.0; }
    // 100 x teller / (noemer x paginas), rounded half up.
    int procent() const {
        if (paginas_ == 0) {
            return 0;
        }
        if (!exact_) {
            return qRound(gemiddeld() * 100);
        }
        const qint64 deler = noemer_ * paginas_;
        // This is the integer form of floor(100·teller/deler + 0.5). For 24/40, (4800 + 40) / 80 =
        // 60. For 1/8, which is 12.5%, (200 + 8) / 16 = 13, so a half rounds up with no floating
        // error.
        return int((200 * teller_ + deler) / (2 * deler));
    }

private:
    static constexpr qint64 GrootsteNoemer = 1000000;
    qint64 teller_ = 0;
    qint64 noemer_ = 1;
    qint64 paginas_ = 0;
    double som_ = 0;
    bool exact_ = true;
};

// Builds the counting exercise's right answer from its number: "1" gives "1 klankgroep", and any
// other text gives the plural, e.g. "3 klankgroepen".
QString aantalTekst(const QString& aantal) {
    return aantal + (aantal == QLatin1String("1") ? QStringLiteral(" klankgroep")
                                                  : QStringLiteral(" klankgroepen"));
}

// Counts for one word and exercise in VaakFout: the mistakes, the distinct child indexes, how
// often each answer text was typed, and the right answer's text index.
struct WoordTeller {
    int keerFout = 0;
    QSet<qint32> kinderen;
    qint32 oplossing = 0;
    QHash<qint32, int> getypt;
};

// Ties go to the text that sorts first, so the table does not change between runs.
qint32 meestGetypt(const QHash<qint32, int>& getypt, const QList<QString>& teksten) {
    // Every count is at least 1, so the first entry wins on > alone and teksten[-1] is never read.
    // Only an empty map returns -1, and VaakFout never passes one.
    qint32 beste = -1;
    int keer = 0;
    for (auto it = getypt.cbegin(); it != getypt.cend(); ++it) {
        if (it.value() > keer || (it.value() == keer && teksten[it.key()] < teksten[beste])) {
            beste = it.key();
            keer = it.value();
        }
    }
    return beste;
}

std::optional<qint32> kindVan(const Klas& klas, const std::optional<QString>& sleutel) {
    if (!sleutel) {
        return std::nullopt;
    }
    return klas.KindVan.value(*sleutel, -1);
}

} // namespace

bool Periode::Bevat(const QDate& dag) const {
    // An invalid end leaves that side open: with Van invalid and Tot on 31 May, every day up to 31
    // May counts.
    return (!Van.isValid() || dag >= Van) && (!Tot.isValid() || dag <= Tot);
}

bool Periode::Bevat(qint32 juliaanseDag) const {
    // The record's day number is compared with the day numbers of the ends, so no QDate is made
    // per record.
    return (!Van.isValid() || juliaanseDag >= Van.toJulianDay()) &&
           (!Tot.isValid() || juliaanseDag <= Tot.toJulianDay());
}

Periode PeriodeVoor(PeriodeKeuze keuze, const QDate& vandaag) {
    switch (keuze) {
    case PeriodeKeuze::DezeWeek:
        // dayOfWeek counts Monday as 1, so on a Wednesday (3) this goes back 2 days to Monday.
        return {vandaag.addDays(1 - vandaag.dayOfWeek()), vandaag};
    case PeriodeKeuze::DezeMaand:
        return {QDate(vandaag.year(), vandaag.month(), 1), vandaag};
    case PeriodeKeuze::Alles:
        break;
    }
    // Alles, and any value not listed, gives two invalid ends: no bound at all.
    return {};
}

QString KindSleutel(const QString& naam) {
    // simplified trims the ends and turns each inner run of whitespace into one space; case
    // folding then makes "SANNE" and " sanne " both "sanne".
    return naam.simplified().toCaseFolded();
}

Klas MaakKlas(Logboek log) {
    Klas klas;
    klas.Log = std::move(log);
    const Logboek& l = klas.Log;
    // Names repeat on every line; the key of each is worked out once.
    std::vector<qint32> kindVanNaam(size_t(l.Teksten.size()), -1);
    klas.Kind.reserve(l.Records.size());
    for (const LogRecord& r : l.Records) {
        qint32& kind = kindVanNaam[size_t(r.Naam)];
        if (kind < 0) {
            const QString sleutel = KindSleutel(l.Teksten[r.Naam]);
            // Children are numbered in the order their key first shows up; another spelling with
            // the same key reuses that number through KindVan.
            auto plek = klas.KindVan.constFind(sleutel);
            if (plek == klas.KindVan.cend()) {
                plek = klas.KindVan.insert(sleutel, qint32(klas.Sleutels.size()));
                klas.Sleutels.append(sleutel);
            }
            kind = *plek;
        }
        // Kind stays parallel to Log.Records: entry i is the child of record i, and every count
        // below relies on that.
        klas.Kind.push_back(kind);
    }
    // Kinds by answer and right answer: the same pair comes back often.
    QHash<QPair<qint32, qint32>, FoutSoort> bekend[2];
    // Soort is parallel to Log.Fouten; a record's mistakes are the AantalFouten entries starting
    // at EersteFout.
    klas.Soort.resize(l.Fouten.size());
    for (const LogRecord& r : l.Records) {
        for (int i = 0; i < r.AantalFouten; ++i) {
            const size_t f = size_t(r.EersteFout + i);
            const LogFout& fout = l.Fouten[f];
            // Exercise 1 has its own cache and every other exercise shares the second, because
            // SoortVan is also given the exercise.
            auto& tabel = bekend[r.Oefening == 1 ? 0 : 1];
            const QPair<qint32, qint32> paar(fout.Antwoord, fout.Oplossing);
            auto plek = tabel.constFind(paar);
            if (plek == tabel.cend()) {
                plek = tabel.insert(paar, SoortVan(r.Oefening, l.Teksten[fout.Antwoord],
                                                   l.Teksten[fout.Oplossing]));
            }
            klas.Soort[f] = *plek;
        }
    }
    return klas;
}

QList<KindCijfers> Kinderen(const Klas& klas, const Periode& periode) {
    // Per child: the pages and shares in the period, the latest record in it by Tijd (name text
    // and day), and the latest record overall.
    struct Teller {
        qint64 laatste = 0;
        qint32 naam = -1;
        qint32 dag = 0;
        int paginas = 0;
        Aandelen aandelen;
        // Before or outside the period, for a child who did not practise in it.
        qint64 ooitLaatste = 0;
        qint32 ooitNaam = -1;
        qint32 ooitDag = 0;
    };
    // One counter per child, indexed as in klas.Sleutels.
    std::vector<Teller> tellers(size_t(klas.Sleutels.size()));
    const Logboek& log = klas.Log;
    for (size_t i = 0; i < log.Records.size(); ++i) {
        const LogRecord& r = log.Records[i];
        Teller& t = tellers[size_t(klas.Kind[i])];
        // With >=, a record with the same Tijd replaces the earlier one, so the last such record
        // in the log gives the name. This runs before the period check, so records outside the
        // period still count here.
        if (t.ooitNaam < 0 || r.Tijd >= t.ooitLaatste) {
            t.ooitLaatste = r.Tijd;
            t.ooitNaam = r.Naam;
            t.ooitDag = r.Dag;
        }
        if (!periode.Bevat(r.Dag)) {
            continue;
        }
        ++t.paginas;
        t.aandelen.tel(r.Punten, r.Maximum);
        if (t.naam < 0 || r.Tijd >= t.laatste) {
            t.laatste = r.Tijd;
            t.naam = r.Naam;
            t.dag = r.Dag;
        }
    }
    QList<KindCijfers> geoefend;
    QList<KindCijfers> niet;
    for (size_t k = 0; k < tellers.size(); ++k) {
        const Teller& t = tellers[k];
        if (t.ooitNaam < 0) {
            continue;
        }
        KindCijfers c;
        c.Sleutel = klas.Sleutels[qsizetype(k)];
        c.Paginas = t.paginas;
        // A child with no pages in the period keeps Aandeel and Procent at 0 and gets the name and
        // day of their latest record overall.
        if (t.paginas > 0) {
            c.Naam = log.Teksten[t.naam];
            c.Aandeel = t.aandelen.gemiddeld();
            c.Procent = t.aandelen.procent();
            c.LaatsteDag = QDate::fromJulianDay(t.dag);
            geoefend.append(c);
        } else {
            c.Naam = log.Teksten[t.ooitNaam];
            c.LaatsteDag = QDate::fromJulianDay(t.ooitDag);
            niet.append(c);
        }
    }
    // Rows are sorted on the double mean, not on Procent, with ties broken by key: 0.595 and 0.6
    // both show 60% but keep a fixed order.
    std::sort(geoefend.begin(), geoefend.end(), [](const KindCijfers& a, const KindCijfers& b) {
        return a.Aandeel != b.Aandeel ? a.Aandeel < b.Aandeel : a.Sleutel < b.Sleutel;
    });
    // The longest absent first.
    std::sort(niet.begin(), niet.end(), [](const KindCijfers& a, const KindCijfers& b) {
        return a.LaatsteDag != b.LaatsteDag ? a.LaatsteDag < b.LaatsteDag : a.Sleutel < b.Sleutel;
    });
    // Children who practised in the period come before the others, whatever their shares.
    return geoefend + niet;
}

QList<WoordCijfers> VaakFout(const Klas& klas, const Periode& periode,
                             const std::optional<QString>& kindSleutel) {
    const Logboek& log = klas.Log;
    const std::optional<qint32> kind = kindVan(klas, kindSleutel);
    // By word and exercise: a word split wrongly and counted wrongly are two rows.
    QHash<QPair<qint32, int>, WoordTeller> tellers;
    for (size_t i = 0; i < log.Records.size(); ++i) {
        const LogRecord& r = log.Records[i];
        // Records without mistakes, outside the period, or of another child (when a key is given)
        // are skipped before any mistake is read.
        if (r.AantalFouten == 0 || !periode.Bevat(r.Dag) || (kind && klas.Kind[i] != *kind)) {
            continue;
        }
        for (int f = 0; f < r.AantalFouten; ++f) {
            const LogFout& fout = log.Fouten[size_t(r.EersteFout + f)];
            // operator[] makes the counter at a word's first mistake.
            WoordTeller& t = tellers[{fout.Woord, r.Oefening}];
            ++t.keerFout;
            t.kinderen.insert(klas.Kind[i]);
            ++t.getypt[fout.Antwoord];
            // The right answer is overwritten at each mistake, so the last mistake counted in log
            // order supplies it.
            t.oplossing = fout.Oplossing;
        }
    }
    QList<WoordCijfers> woorden;
    woorden.reserve(tellers.size());
    for (auto it = tellers.cbegin(); it != tellers.cend(); ++it) {
        const WoordTeller& t = *it;
        const QString& juist = log.Teksten[t.oplossing];
        // Exercise 1 shows the right split as it is; other exercises show it as a count, e.g. "3
        // klankgroepen".
        woorden.append({log.Teksten[it.key().first], it.key().second, t.keerFout,
                        int(t.kinderen.size()), it.key().second == 1 ? juist : aantalTekst(juist),
                        log.Teksten[meestGetypt(t.getypt, log.Teksten)]});
    }
    // Most mistakes first, then most children, then by word text and exercise, so rows with equal
    // counts keep a fixed order across runs.
    std::sort(woorden.begin(), woorden.end(), [](const WoordCijfers& a, const WoordCijfers& b) {
        if (a.KeerFout != b.KeerFout) {
            return a.KeerFout > b.KeerFout;
        }
        if (a.Kinderen != b.Kinderen) {
            return a.Kinderen > b.Kinderen;
        }
        return a.Woord != b.Woord ? a.Woord < b.Woord : a.Oefening < b.Oefening;
    });
    return woorden;
}

QList<SoortCijfers> FoutSoorten(const Klas& klas, const Periode& periode,
                                const std::optional<QString>& kindSleutel) {
    const Logboek& log = klas.Log;
    const std::optional<qint32> kind = kindVan(klas, kindSleutel);
    struct Teller {
        int keer = 0;
        qint64 laatste = 0;
        const LogFout* voorbeeld = nullptr;
    };
    // One counter per kind, indexed by the FoutSoort value. voorbeeld points into log.Fouten and
    // is read before this function returns.
    Teller tellers[AantalFoutSoorten];
    for (size_t i = 0; i < log.Records.size(); ++i) {
        const LogRecord& r = log.Records[i];
        if (r.AantalFouten == 0 || !periode.Bevat(r.Dag) || (kind && klas.Kind[i] != *kind)) {
            continue;
        }
        for (int f = 0; f < r.AantalFouten; ++f) {
            const size_t plek = size_t(r.EersteFout + f);
            Teller& t = tellers[int(klas.Soort[plek])];
            ++t.keer;
            // With >=, on an equal Tijd the later mistake in the log becomes the example.
            if (!t.voorbeeld || r.Tijd >= t.laatste) {
                t.laatste = r.Tijd;
                t.voorbeeld = &log.Fouten[plek];
            }
        }
    }
    QList<SoortCijfers> soorten;
    for (int s = 0; s < AantalFoutSoorten; ++s) {
        const Teller& t = tellers[s];
        // Kinds with no mistakes give no row, so t.voorbeeld is set for every kind that gets past
        // this point.
        if (t.keer == 0) {
            continue;
        }
        const LogFout& v = *t.voorbeeld;
        const QString getypt = log.Teksten[v.Antwoord];
        // Example: word "katten", typed "katt-en" and right answer "kat-ten" give "katten: katt-en
        // (juist: kat-ten)"; an empty answer shows as "(leeg)".
        soorten.append(
            {FoutSoort(s), t.keer,
             QStringLiteral("%1: %2 (juist: %3)")
                 .arg(log.Teksten[v.Woord], getypt.isEmpty() ? QStringLiteral("(leeg)") : getypt,
                      log.Teksten[v.Oplossing])});
    }
    // stable_sort keeps kinds with equal counts in FoutSoort order.
    std::stable_sort(soorten.begin(), soorten.end(),
                     [](const SoortCijfers& a, const SoortCijfers& b) { return a.Keer > b.Keer; });
    return soorten;
}

Verloop VerloopVan(const Klas& klas, const Periode& periode, const QString& kindSleutel) {
    // An unknown key gives -1, which matches no record, so the Verloop comes out empty.
    const qint32 kind = klas.KindVan.value(kindSleutel, -1);
    // Per exercise (exercise 1, then any other) and per day number: the day's shares and page
    // count. QMap keeps the days in order, so each list comes out sorted by date.
    QMap<qint32, std::pair<Aandelen, int>> dagen[2];
    const Logboek& log = klas.Log;
    for (size_t i = 0; i < log.Records.size(); ++i) {
        const LogRecord& r = log.Records[i];
        if (klas.Kind[i] != kind || !periode.Bevat(r.Dag)) {
            continue;
        }
        auto& d = dagen[r.Oefening == 1 ? 0 : 1][r.Dag];
        d.first.tel(r.Punten, r.Maximum);
        ++d.second;
    }
    Verloop verloop;
    QList<DagCijfer>* lijnen[] = {&verloop.Oefening1, &verloop.Oefening2};
    for (int i = 0; i < 2; ++i) {
        for (auto it = dagen[i].cbegin(); it != dagen[i].cend(); ++it) {
            lijnen[i]->append({QDate::fromJulianDay(it.key()), it->first.gemiddeld(), it->second});
        }
    }
    return verloop;
}
