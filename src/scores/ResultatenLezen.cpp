#include "ResultatenLezen.h"

#include "Csv.h"
#include "GewoonBestand.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
// Tijdstip, Naam, Oefening, Pagina, Punten, Maximum, Fouten.
constexpr qsizetype KolomAantal = 7;
constexpr QByteArrayView Bom = "\xEF\xBB\xBF";
// No record of ten words comes near this; a line that would need more is
// damaged, and looking no further keeps a file of such lines quick to read.
constexpr qsizetype MaxRecordGrootte = 64 * 1024;
constexpr qint64 BlokGrootte = 4 * 1024 * 1024;

// How a moment was written, kept in LogRecord::Klok.
enum Klok : std::uint8_t { PlaatselijkeTijd, Utc, MetVerschil };

// A whole number of at most nine digits, nothing else.
std::optional<int> leesGetal(QByteArrayView veld) {
    if (veld.isEmpty() || veld.size() > 9) {
        return std::nullopt;
    }
    int getal = 0;
    for (const char c : veld) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        getal = getal * 10 + (c - '0');
    }
    return getal;
}

std::optional<int> cijfers(QByteArrayView tekst, qsizetype van, qsizetype aantal) {
    if (van + aantal > tekst.size()) {
        return std::nullopt;
    }
    return leesGetal(tekst.sliced(van, aantal));
}

struct Moment {
    QDate Datum;
    QTime Tijd;
    Klok Soort = PlaatselijkeTijd;
    int Verschil = 0;
};

// yyyy-MM-ddTHH:mm[:ss[.fff]] with an offset (+hh:mm, +hhmm or Z), or without
// one for local time; a blank may stand for the T. Read by hand: a log of a
// million records would spend most of its reading time in a general date parser.
std::optional<Moment> leesTijdstip(QByteArrayView t) {
    const auto jaar = cijfers(t, 0, 4), maand = cijfers(t, 5, 2), dag = cijfers(t, 8, 2);
    const auto uur = cijfers(t, 11, 2), minuut = cijfers(t, 14, 2);
    if (!jaar || !maand || !dag || !uur || !minuut || t[4] != '-' || t[7] != '-' ||
        (t[10] != 'T' && t[10] != ' ') || t[13] != ':') {
        return std::nullopt;
    }
    qsizetype i = 16;
    int seconde = 0;
    if (i < t.size() && t[i] == ':') {
        const auto s = cijfers(t, i + 1, 2);
        if (!s) {
            return std::nullopt;
        }
        seconde = *s;
        i += 3;
        if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
            do {
                ++i;
            } while (i < t.size() && t[i] >= '0' && t[i] <= '9');
        }
    }
    Moment m{QDate(*jaar, *maand, *dag), QTime(*uur, *minuut, seconde)};
    if (!m.Datum.isValid() || !m.Tijd.isValid()) {
        return std::nullopt;
    }
    if (i == t.size()) {
        return m;
    }
    if (t[i] == 'Z' && i + 1 == t.size()) {
        m.Soort = Utc;
        return m;
    }
    if (t[i] != '+' && t[i] != '-') {
        return std::nullopt;
    }
    const qsizetype rest = t.size() - i;
    const bool metDubbelepunt = rest == 6 && t[i + 3] == ':';
    const auto uren = cijfers(t, i + 1, 2);
    const auto minuten = cijfers(t, i + (metDubbelepunt ? 4 : 3), 2);
    if ((rest != 5 && !metDubbelepunt) || !uren || !minuten || *uren > 14 || *minuten > 59) {
        return std::nullopt;
    }
    m.Soort = MetVerschil;
    m.Verschil = (t[i] == '-' ? -1 : 1) * (*uren * 3600 + *minuten * 60);
    return m;
}

QDateTime alsDatumTijd(const QDate& datum, const QTime& tijd, Klok soort, int verschil) {
    switch (soort) {
    case Utc:
        return QDateTime(datum, tijd, Qt::UTC);
    case MetVerschil:
        return QDateTime(datum, tijd, Qt::OffsetFromUTC, verschil);
    case PlaatselijkeTijd:
        break;
    }
    return QDateTime(datum, tijd);
}

constexpr qint64 MsPerDag = 86400000;
const qint64 Dag1970 = QDate(1970, 1, 1).toJulianDay();

// The fields of one record, each a view of the text or of a copy of it.
struct Velden {
    std::array<QByteArrayView, 16> Deel;
    qsizetype Aantal = 0;
    qsizetype Volgende = 0;
    QList<QByteArray> Kopie; // holds the fields when the general reader ran
};

// The common record in a single pass: fields quoted without doubled quotes
// or line breaks. Anything else is left to the general CSV reader (false).
bool snelleVelden(QByteArrayView t, qsizetype i, Velden& v) {
    const qsizetype n = t.size();
    v.Aantal = 0;
    for (;;) {
        if (v.Aantal == qsizetype(v.Deel.size())) {
            return false;
        }
        qsizetype begin = i;
        qsizetype eind = i;
        if (i < n && t[i] == '"') {
            begin = ++i;
            while (i < n && t[i] != '"') {
                if (IsRegelEinde(t[i])) {
                    return false;
                }
                ++i;
            }
            if (i == n || (i + 1 < n && t[i + 1] == '"')) {
                return false;
            }
            eind = i++;
            if (i < n && t[i] != ',' && !IsRegelEinde(t[i])) {
                return false;
            }
        } else {
            while (i < n && t[i] != ',' && !IsRegelEinde(t[i])) {
                if (t[i] == '"') {
                    return false;
                }
                ++i;
            }
            eind = i;
        }
        v.Deel[v.Aantal++] = t.sliced(begin, eind - begin);
        if (i < n && t[i] == ',') {
            ++i;
            continue;
        }
        v.Volgende = NaRegelEinde(t, i);
        return true;
    }
}

bool algemeneVelden(QByteArrayView t, qsizetype i, Velden& v) {
    auto record = LeesCsvRecord(t, i);
    if (!record) {
        return false;
    }
    // Fields past the seventh are not read; the first sixteen are kept.
    v.Kopie = std::move(record->Velden);
    v.Aantal = std::min(v.Kopie.size(), qsizetype(v.Deel.size()));
    for (qsizetype k = 0; k < v.Aantal; ++k) {
        v.Deel[k] = v.Kopie[k];
    }
    v.Volgende = record->Volgende;
    return true;
}

// The place of each text by its bytes: open addressing over one block of
// bytes, as a general hash map spends most of a large log's reading time.
class Plekken {
public:
    std::optional<qint32> zoek(std::string_view bytes, quint64 hash) const {
        for (size_t i = hash & (plekken_.size() - 1);; i = (i + 1) & (plekken_.size() - 1)) {
            const Plek& p = plekken_[i];
            if (p.Van < 0) {
                return std::nullopt;
            }
            if (p.Hash == hash && size_t(p.Lengte) == bytes.size() &&
                std::memcmp(opslag_.data() + p.Van, bytes.data(), bytes.size()) == 0) {
                return p.Id;
            }
        }
    }
    void voeg(std::string_view bytes, quint64 hash, qint32 id) {
        if ((gevuld_ + 1) * 2 > plekken_.size()) {
            groei();
        }
        zet({hash, qint64(opslag_.size()), qint32(bytes.size()), id});
        opslag_.append(bytes);
        ++gevuld_;
    }
    static quint64 hash(std::string_view bytes) {
        quint64 h = 14695981039346656037ULL;
        for (const char c : bytes) {
            h = (h ^ quint8(c)) * 1099511628211ULL;
        }
        return h ^ (h >> 29);
    }

private:
    struct Plek {
        quint64 Hash = 0;
        qint64 Van = -1;
        qint32 Lengte = 0;
        qint32 Id = 0;
    };
    void zet(const Plek& nieuw) {
        size_t i = nieuw.Hash & (plekken_.size() - 1);
        while (plekken_[i].Van >= 0) {
            i = (i + 1) & (plekken_.size() - 1);
        }
        plekken_[i] = nieuw;
    }
    void groei() {
        std::vector<Plek> oud(plekken_.size() * 2);
        oud.swap(plekken_);
        for (const Plek& p : oud) {
            if (p.Van >= 0) {
                zet(p);
            }
        }
    }

    std::vector<Plek> plekken_ = std::vector<Plek>(4096);
    size_t gevuld_ = 0;
    std::string opslag_;
};

// Builds a Logboek from blocks of the file in turn.
class Opbouw {
public:
    // Reads the whole records in `blok` and says how far it got; with
    // `laatste` the block ends the text and every byte is dealt with.
    qsizetype lees(QByteArrayView blok, bool laatste);
    Logboek klaar() { return std::move(log_); }

private:
    qint32 tekst(std::string_view bytes);
    std::optional<LogRecord> record(const Velden& v);
    bool fouten(QByteArrayView veld, LogRecord& r);

    Logboek log_;
    Plekken bytes_;
    QHash<QString, qint32> teksten_;
    std::string deel_[3];
};

qint32 Opbouw::tekst(std::string_view bytes) {
    const quint64 hash = Plekken::hash(bytes);
    if (const auto gevonden = bytes_.zoek(bytes, hash)) {
        return *gevonden;
    }
    // Bytes that are not UTF-8 read as the same text as others may: one text, one place.
    const QString t = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    auto plek = teksten_.constFind(t);
    if (plek == teksten_.cend()) {
        plek = teksten_.insert(t, qint32(log_.Teksten.size()));
        log_.Teksten.append(t);
    }
    bytes_.voeg(bytes, hash, *plek);
    return *plek;
}

bool isBijzonder(char c) {
    return c == '\\' || c == ';' || c == '=' || c == '(' || c == ')';
}

template <typename Deel>
bool eindigtOpSpatie(QByteArrayView t, const Deel& d, const std::string& kopie) {
    return d.Kopie ? !kopie.empty() && kopie.back() == ' ' : d.Tot > d.Van && t[d.Tot - 1] == ' ';
}

// The Fouten field: word=typed (right); ... with \ escaping \ ; = ( ).
// A part without escapes is looked up straight from the field; only a part
// with one is copied.
bool Opbouw::fouten(QByteArrayView t, LogRecord& r) {
    r.EersteFout = qint32(log_.Fouten.size());
    struct Deel {
        qsizetype Van = 0;
        qsizetype Tot = 0;
        bool Kopie = false;
    } delen[3];
    // Parts of an item: 0 the word, 1 the answer, 2 the right answer, 3 closed.
    int deel = 0;
    const auto tekstVan = [&](int d) {
        return delen[d].Kopie ? tekst(deel_[d])
                              : tekst(std::string_view(t.data() + delen[d].Van,
                                                       size_t(delen[d].Tot - delen[d].Van)));
    };
    const auto begin = [&](int d, qsizetype van) {
        delen[d] = {van, van, false};
        deel_[d].clear();
    };
    const auto mislukt = [&] {
        log_.Fouten.resize(size_t(r.EersteFout));
        return false;
    };
    begin(0, 0);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char c = t[i];
        Deel& d = delen[std::min(deel, 2)];
        if (deel == 3) {
            if (c != ';' || i + 1 >= t.size() || t[i + 1] != ' ') {
                return mislukt();
            }
            log_.Fouten.push_back({tekstVan(0), tekstVan(1), tekstVan(2)});
            ++i;
            deel = 0;
            begin(0, i + 1);
        } else if (c == '\\') {
            if (++i == t.size()) {
                return mislukt();
            }
            if (!d.Kopie) {
                deel_[deel].assign(t.data() + d.Van, size_t(d.Tot - d.Van));
                d.Kopie = true;
            }
            deel_[deel] += t[i];
        } else if (!isBijzonder(c)) {
            if (d.Kopie) {
                deel_[deel] += c;
            }
            d.Tot = i + 1;
        } else if (deel == 0 && c == '=') {
            deel = 1;
            begin(1, i + 1);
        } else if (deel == 1 && c == '(' && eindigtOpSpatie(t, d, deel_[1])) {
            if (d.Kopie) {
                deel_[1].pop_back();
            }
            --d.Tot;
            deel = 2;
            begin(2, i + 1);
        } else if (deel == 2 && c == ')') {
            deel = 3;
        } else {
            return mislukt();
        }
    }
    const bool begonnen = size_t(r.EersteFout) != log_.Fouten.size();
    if (deel == 3) {
        log_.Fouten.push_back({tekstVan(0), tekstVan(1), tekstVan(2)});
    } else if (deel != 0 || delen[0].Tot > delen[0].Van || delen[0].Kopie || begonnen) {
        // An item cut short, or a separator with nothing after it.
        return mislukt();
    }
    const size_t aantal = log_.Fouten.size() - size_t(r.EersteFout);
    if (aantal > WoordenPerPagina) {
        return mislukt();
    }
    r.AantalFouten = std::uint8_t(aantal);
    return true;
}

std::optional<LogRecord> Opbouw::record(const Velden& v) {
    if (v.Aantal < KolomAantal) {
        return std::nullopt;
    }
    const auto moment = leesTijdstip(v.Deel[0]);
    const auto oefening = leesGetal(v.Deel[2]);
    const auto pagina = leesGetal(v.Deel[3]);
    const auto punten = leesGetal(v.Deel[4]);
    const auto maximum = leesGetal(v.Deel[5]);
    if (!moment || !oefening || !pagina || !punten || !maximum ||
        (*oefening != 1 && *oefening != 2) || *pagina < 1 || *punten > *maximum || *maximum == 0 ||
        *maximum % WoordenPerPagina != 0) {
        return std::nullopt;
    }
    LogRecord r;
    if (!fouten(v.Deel[6], r)) {
        return std::nullopt;
    }
    // Each wrong word cost the same share of the page; a record whose list and
    // points disagree was cut short or changed by hand.
    if (r.AantalFouten * (*maximum / WoordenPerPagina) != *maximum - *punten) {
        log_.Fouten.resize(size_t(r.EersteFout));
        return std::nullopt;
    }
    const qint64 muur =
        (moment->Datum.toJulianDay() - Dag1970) * MsPerDag + moment->Tijd.msecsSinceStartOfDay();
    r.Klok = moment->Soort;
    r.Verschil = moment->Verschil;
    if (moment->Soort == PlaatselijkeTijd) {
        const QDateTime plaatselijk(moment->Datum, moment->Tijd);
        r.Tijd = plaatselijk.toMSecsSinceEpoch();
        r.Verschil = plaatselijk.offsetFromUtc();
    } else {
        r.Tijd = muur - qint64(r.Verschil) * 1000;
    }
    r.Dag = qint32(moment->Datum.toJulianDay());
    r.Naam = tekst(std::string_view(v.Deel[1].data(), size_t(v.Deel[1].size())));
    r.Oefening = std::uint8_t(*oefening);
    r.Pagina = *pagina;
    r.Punten = *punten;
    r.Maximum = *maximum;
    return r;
}

// A blank line, or one of blanks only.
bool isLeeg(const Velden& v) {
    return v.Aantal == 1 && v.Deel[0].trimmed().isEmpty();
}

bool isKop(const Velden& v) {
    QByteArrayView eerste = v.Deel[0];
    if (eerste.startsWith(Bom)) {
        eerste = eerste.sliced(Bom.size());
    }
    return eerste == QByteArrayView("Tijdstip");
}

qsizetype Opbouw::lees(QByteArrayView blok, bool laatste) {
    qsizetype positie = 0;
    Velden v;
    while (positie < blok.size()) {
        const qsizetype rest = blok.size() - positie;
        // A record must end inside the block unless the block ends the text.
        const QByteArrayView venster = blok.sliced(positie, std::min(rest, MaxRecordGrootte));
        const bool gelezen = snelleVelden(venster, 0, v) || algemeneVelden(venster, 0, v);
        const bool afgesloten = gelezen && v.Volgende < venster.size();
        if (!laatste && !afgesloten && rest < MaxRecordGrootte) {
            break;
        }
        if (gelezen && (isLeeg(v) || isKop(v))) {
            positie += v.Volgende;
            continue;
        }
        const auto r = gelezen ? record(v) : std::nullopt;
        if (r) {
            log_.Records.push_back(*r);
            positie += v.Volgende;
        } else {
            // Only this line is lost: an unclosed quote must not swallow the
            // records after it.
            ++log_.Overgeslagen;
            positie += VolgendeRegel(venster, 0);
        }
    }
    return positie;
}

QString foutTekst(int fout) {
    switch (fout) {
    case EACCES:
    case EPERM:
        return QStringLiteral("geen toestemming om het te lezen");
    case EISDIR:
        return QStringLiteral("het is een map");
    default:
        return FoutTekst(fout);
    }
}

QString soortTekst(mode_t soort) {
    if (S_ISDIR(soort)) {
        return QStringLiteral("het is een map");
    }
    if (S_ISFIFO(soort)) {
        return QStringLiteral("het is een FIFO, geen gewoon bestand");
    }
    if (S_ISSOCK(soort)) {
        return QStringLiteral("het is een socket, geen gewoon bestand");
    }
    return QStringLiteral("het is een apparaat, geen gewoon bestand");
}

ResultatenLezing alsResultaten(const Logboek& log) {
    ResultatenLezing lezing;
    lezing.Overgeslagen = log.Overgeslagen;
    lezing.Resultaten.reserve(qsizetype(log.Records.size()));
    for (const LogRecord& r : log.Records) {
        lezing.Resultaten.append(log.Record(r));
    }
    return lezing;
}

LogboekLezing nietGelezen(LogToestand toestand, const QString& waarom) {
    LogboekLezing l;
    l.Toestand = toestand;
    l.Waarom = waarom;
    return l;
}
} // namespace

QDateTime Logboek::Tijdstip(const LogRecord& r) const {
    const qint64 muur = r.Tijd + qint64(r.Verschil) * 1000;
    const qint64 dagen = muur >= 0 ? muur / MsPerDag : (muur - MsPerDag + 1) / MsPerDag;
    const QTime tijd = QTime::fromMSecsSinceStartOfDay(int(muur - dagen * MsPerDag));
    return alsDatumTijd(QDate::fromJulianDay(r.Dag), tijd, Klok(r.Klok), r.Verschil);
}

Resultaat Logboek::Record(const LogRecord& r) const {
    Resultaat uit{Tijdstip(r), Teksten[r.Naam], r.Oefening, r.Pagina, r.Punten, r.Maximum, {}};
    uit.Fouten.reserve(r.AantalFouten);
    for (int i = 0; i < r.AantalFouten; ++i) {
        const LogFout& f = Fouten[size_t(r.EersteFout + i)];
        uit.Fouten.append({Teksten[f.Woord], Teksten[f.Antwoord], Teksten[f.Oplossing]});
    }
    return uit;
}

Logboek LeesLogboekTekst(QByteArrayView inhoud) {
    Opbouw opbouw;
    opbouw.lees(inhoud, true);
    return opbouw.klaar();
}

LogboekLezing LeesLogboekBestand(const QString& pad, const std::atomic<bool>* stoppen,
                                 qint64 maximum) {
    const QByteArray naam = QFile::encodeName(pad);
    // Without blocking: a FIFO in the log's place must not hold the reading up.
    const EigenFd bestand(::open(naam.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (bestand.Nummer() < 0) {
        const int fout = errno;
        if (fout == ENOENT) {
            return QFileInfo(QFileInfo(pad).absolutePath()).isDir()
                       ? nietGelezen(LogToestand::Ontbreekt, {})
                       : nietGelezen(LogToestand::MapOntbreekt,
                                     QStringLiteral("de map van het logboek is er niet"));
        }
        return nietGelezen(fout == ENOTDIR ? LogToestand::MapOntbreekt : LogToestand::Onleesbaar,
                           foutTekst(fout));
    }
    struct stat staat {};
    if (::fstat(bestand.Nummer(), &staat) != 0) {
        return nietGelezen(LogToestand::Onleesbaar, foutTekst(errno));
    }
    if (!S_ISREG(staat.st_mode)) {
        return nietGelezen(LogToestand::Onleesbaar, soortTekst(staat.st_mode));
    }
    Opbouw opbouw;
    QByteArray buffer;
    qint64 gelezen = 0;
    bool afgekapt = false;
    for (bool einde = false; !einde;) {
        if (stoppen && stoppen->load(std::memory_order_relaxed)) {
            return nietGelezen(LogToestand::Afgebroken, {});
        }
        const qint64 stuk = std::min(BlokGrootte, maximum - gelezen);
        const qsizetype oud = buffer.size();
        buffer.resize(oud + stuk);
        const ssize_t n =
            stuk > 0 ? ::read(bestand.Nummer(), buffer.data() + oud, size_t(stuk)) : 0;
        if (n < 0) {
            if (errno == EINTR) {
                buffer.resize(oud);
                continue;
            }
            return nietGelezen(LogToestand::Onleesbaar, foutTekst(errno));
        }
        buffer.resize(oud + n);
        gelezen += n;
        einde = n == 0 || gelezen >= maximum;
        if (gelezen >= maximum) {
            char meer = 0;
            afgekapt = ::read(bestand.Nummer(), &meer, 1) == 1;
        }
        if (afgekapt) {
            // The line the limit falls in is not read, nor counted as damaged.
            buffer.truncate(buffer.lastIndexOf('\n') + 1);
        }
        buffer.remove(0, opbouw.lees(buffer, einde));
    }
    LogboekLezing lezing;
    lezing.Toestand = LogToestand::Gelezen;
    lezing.Log = opbouw.klaar();
    lezing.Log.Afgekapt = afgekapt;
    return lezing;
}

ResultatenLezing LeesResultatenTekst(QByteArrayView inhoud) {
    return alsResultaten(LeesLogboekTekst(inhoud));
}

std::optional<ResultatenLezing> LeesResultatenBestand(const QString& pad) {
    const LogboekLezing lezing = LeesLogboekBestand(pad);
    if (lezing.Toestand != LogToestand::Gelezen) {
        return std::nullopt;
    }
    return alsResultaten(lezing.Log);
}
