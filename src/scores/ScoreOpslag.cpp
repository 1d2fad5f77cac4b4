#include "ScoreOpslag.h"

#include "BestandSlot.h"
#include "GewoonBestand.h"
#include "ScoreBestand.h"
#include "ScorePad.h"
#include "Signalen.h"
#include "Wachtrij.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>

namespace {
void zeg(const QString& regel) {
    std::fputs(("klopsel: " + regel + "\n").toUtf8().constData(), stderr);
    std::fflush(stderr);
}

QString toon(const QString& pad) {
    return QDir::toNativeSeparators(pad);
}

QByteArray vingerafdruk(const QByteArray& inhoud) {
    return QCryptographicHash::hash(inhoud, QCryptographicHash::Sha1);
}

// Readies the file's folder, making the program's own on its first write.
// Returns why the folder cannot hold the file and its lock, or nothing;
// `blijvend` tells a setting that can never work from a folder that may come
// back (a share that is not mounted now).
QString maakMapKlaar(const ScorePlek& plek, bool* blijvend) {
    *blijvend = plek.Pad.isEmpty() || QDir::isRelativePath(plek.Pad);
    if (*blijvend) {
        return QStringLiteral("de instelling [Scores] Bestand is geen volledig pad");
    }
    const QString map = QFileInfo(plek.Pad).absolutePath();
    if (!plek.Gedeeld) {
        QDir().mkpath(map);
    }
    if (!QFileInfo(map).isDir()) {
        return QStringLiteral("de map %1 is er niet").arg(toon(map));
    }
    return {};
}

// The score file's bytes as they are now; a missing file holds none. A link
// is not followed: in a shared folder it may point at anyone's file.
std::optional<QByteArray> leesScoreBytes(const QString& pad, QString* waarom) {
    const QFileInfo info(pad);
    if (!info.exists() && !info.isSymLink()) {
        return QByteArray();
    }
    const QString vreemd = GeenGewoonBestand(pad);
    if (!vreemd.isEmpty()) {
        if (waarom) {
            *waarom = vreemd;
        }
        return std::nullopt;
    }
    return LeesGewoonBestand(pad, MaxScoreBestand, waarom);
}

ScoreTabel alsTabel(const QByteArray& inhoud) {
    ScoreTabel t;
    LeesScoreTekst(inhoud, t);
    return t;
}

bool heeftRij(const ScoreTabel& t, const WachtendePagina& p) {
    const QString record = ScoreRecord({p.Naam, p.Score, static_cast<double>(p.Soort)});
    return std::any_of(t.begin(), t.end(),
                       [&](const ScoreRij& r) { return ScoreRecord(r) == record; });
}

// Whether a write of this page that was under way when its program was killed
// got into the file. Unchanged since: it did not. Changed by others since:
// their rankings keep the row, or push it below ten rows that are at least as
// high, where ranking it again would not enter it either.
bool scoreAlGeschreven(const WachtendePagina& p, const QByteArray& nu) {
    const QByteArray afdruk = vingerafdruk(nu);
    if (afdruk == p.ScoreNa) {
        return true;
    }
    return afdruk != p.ScoreVoor && heeftRij(alsTabel(nu), p);
}

// Whether the page's line went into the log after the size it had then.
bool logAlGeschreven(const WachtendePagina& p, const QString& logPad) {
    const qint64 genoeg = p.LogVoor + ResultatenKop().size() + 2 + p.LogRegel.size();
    const auto inhoud = LeesGewoonBestand(logPad, genoeg);
    return inhoud && inhoud->indexOf(p.LogRegel, p.LogVoor) >= 0;
}

qint64 grootte(const QString& pad) {
    const QFileInfo info(pad);
    return info.isFile() && !info.isSymLink() ? info.size() : 0;
}

// Delivers the pages of `paginas` bound for `pad`, oldest first, and takes
// out those that are in both files. `vastleggen` puts the queue on disk; it is
// run before each write, so a kill between the write and the queue's update is
// known afterwards. Stops at the first part that cannot be written; the score
// file and the log go on independently, each in order.
struct Bezorging {
    int Afgeleverd = 0;
    QString Waarom;    // why the score file, or the whole step, could not be written
    QString LogWaarom; // why the log could not, when it alone failed
    bool LogNiet = false;
    bool ScoreNiet = false;
};

class Bezorger {
public:
    Bezorger(const QString& pad, QList<WachtendePagina>& paginas,
             std::function<bool(QString*)> vastleggen)
        : pad_(pad), log_(ResultatenPad(pad)), paginas_(paginas),
          vastleggen_(std::move(vastleggen)), logAan_(ResultatenBijhouden()) {}

    Bezorging Bezorg() {
        for (qsizetype i = 0; i < paginas_.size();) {
            WachtendePagina& p = paginas_[i];
            if (p.Pad != pad_) {
                ++i;
                continue;
            }
            if (!logDeel(p) || !scoreDeel(p)) {
                return uitkomst_;
            }
            if (p.LogKlaar && p.ScoreKlaar) {
                paginas_.removeAt(i);
                ++uitkomst_.Afgeleverd;
                if (!leg()) {
                    return uitkomst_;
                }
            } else {
                // What was delivered of it is known on disk too.
                if (!leg()) {
                    return uitkomst_;
                }
                ++i;
            }
        }
        return uitkomst_;
    }

private:
    bool leg() {
        QString waarom;
        if (vastleggen_(&waarom)) {
            return true;
        }
        uitkomst_.Waarom =
            QStringLiteral("de wachtrij kan niet bijgewerkt worden (%1)").arg(waarom);
        uitkomst_.LogNiet = uitkomst_.ScoreNiet = true;
        return false;
    }

    // False when the queue could not be put on disk: nothing more is written.
    bool logDeel(WachtendePagina& p) {
        // A log turned off since the page was marked gets nothing more.
        if (!logAan_) {
            p.LogKlaar = true;
        }
        if (p.LogKlaar || uitkomst_.LogNiet) {
            return true;
        }
        if (p.LogBezig && logAlGeschreven(p, log_)) {
            p.LogKlaar = true;
            return true;
        }
        p.LogBezig = true;
        p.LogVoor = grootte(log_);
        if (!leg()) {
            return false;
        }
        QString waarom;
        if (VoegResultaatRegelToe(log_, p.LogRegel, &waarom)) {
            p.LogKlaar = true;
        } else {
            uitkomst_.LogNiet = true;
            uitkomst_.LogWaarom = waarom;
        }
        return true;
    }

    bool scoreDeel(WachtendePagina& p) {
        if (p.ScoreKlaar || uitkomst_.ScoreNiet) {
            return true;
        }
        QString waarom;
        const auto nu = leesScoreBytes(pad_, &waarom);
        if (!nu) {
            return weigerScore(QStringLiteral("het is niet te lezen: %1").arg(waarom));
        }
        if (p.ScoreBezig && scoreAlGeschreven(p, *nu)) {
            p.ScoreKlaar = true;
            return true;
        }
        ScoreTabel t = alsTabel(*nu);
        RangschikScore(t, p.Naam, p.Score, p.Soort);
        const QByteArray nieuw = ScoreTekst(t);
        p.ScoreBezig = true;
        p.ScoreVoor = vingerafdruk(*nu);
        p.ScoreNa = vingerafdruk(nieuw);
        if (!leg()) {
            return false;
        }
        if (SchrijfGewoonBestand(pad_, nieuw, &waarom)) {
            p.ScoreKlaar = true;
            return true;
        }
        return weigerScore(waarom);
    }

    bool weigerScore(const QString& waarom) {
        uitkomst_.ScoreNiet = true;
        uitkomst_.Waarom = waarom;
        return true;
    }

    QString pad_;
    QString log_;
    QList<WachtendePagina>& paginas_;
    std::function<bool(QString*)> vastleggen_;
    bool logAan_;
    Bezorging uitkomst_;
};

// The table to show: the file as it is with the waiting totals ranked in, or,
// when the file cannot be read, the last table shown with this page's.
ScoreTabel toonTabel(const QString& pad, bool mapIsEr, const ScoreTabel& laatste,
                     const QList<WachtendePagina>& wachtend,
                     const std::optional<WachtendePagina>& deze) {
    const auto nu = mapIsEr ? leesScoreBytes(pad, nullptr) : std::nullopt;
    ScoreTabel t = nu ? alsTabel(*nu) : laatste;
    for (const WachtendePagina& p : wachtend) {
        if (p.Pad == pad && !p.ScoreKlaar && (nu || (deze && p.Id == deze->Id))) {
            RangschikScore(t, p.Naam, p.Score, p.Soort);
        }
    }
    return t;
}

WachtendePagina alsWachtend(const QString& pad, const GemarkeerdePagina& g) {
    WachtendePagina p{QUuid::createUuid().toString(QUuid::WithoutBraces), pad, g.Naam, g.Score,
                      g.Soort};
    if (g.Record && ResultatenBijhouden()) {
        p.LogRegel = ResultaatRegel(*g.Record);
    }
    p.LogKlaar = p.LogRegel.isEmpty();
    return p;
}

bool wachtNog(const QList<WachtendePagina>& over, const QString& id) {
    return std::any_of(over.begin(), over.end(),
                       [&](const WachtendePagina& p) { return p.Id == id; });
}

// Whether the page's total is in the score file: delivered whole, or its log
// line is what still waits.
bool scoreBewaard(const QList<WachtendePagina>& over, const QString& id) {
    return std::none_of(over.begin(), over.end(),
                        [&](const WachtendePagina& p) { return p.Id == id && !p.ScoreKlaar; });
}

struct Afloop {
    Bezorging Bezorgd;
    QList<WachtendePagina> Over; // what still waits for this file
    bool OpSlot = false;
};

// Under the score file's lock and then the queue's: delivers what waits.
// Without a queue on disk (`paginas` given), delivers those pages only.
Afloop bezorgAlles(const QString& pad, const QString& wachtrij,
                   std::optional<QList<WachtendePagina>> paginas) {
    Afloop a;
    QString slotWaarom;
    a.OpSlot = OnderBestandSlot(
        pad,
        [&] {
            if (paginas) {
                a.Bezorgd = Bezorger(pad, *paginas, [](QString*) { return true; }).Bezorg();
                a.Over = *paginas;
                return;
            }
            const bool wachtrijOpSlot = OnderBestandSlot(
                wachtrij,
                [&] {
                    auto lijst = LeesWachtrij(wachtrij, &a.Bezorgd.Waarom);
                    if (!lijst) {
                        a.Bezorgd.ScoreNiet = true;
                        return;
                    }
                    a.Bezorgd = Bezorger(pad, *lijst, [&](QString* w) {
                                    return SchrijfWachtrij(wachtrij, *lijst, w);
                                }).Bezorg();
                    a.Over = *lijst;
                },
                &a.Bezorgd.Waarom);
            if (!wachtrijOpSlot) {
                a.Bezorgd.ScoreNiet = true;
            }
        },
        &slotWaarom);
    if (!a.OpSlot) {
        a.Bezorgd.Waarom = slotWaarom;
        a.Bezorgd.ScoreNiet = a.Bezorgd.LogNiet = true;
        if (paginas) {
            a.Over = *paginas;
        } else if (const auto lijst = LeesWachtrij(wachtrij)) {
            a.Over = *lijst;
        }
    }
    return a;
}

// Puts the page at the end of the queue; false (and why) when it cannot.
bool zetInWachtrij(const QString& wachtrij, const WachtendePagina& p, QString* waarom) {
    QDir().mkpath(QFileInfo(wachtrij).absolutePath());
    bool gelukt = false;
    const bool opSlot = OnderBestandSlot(
        wachtrij,
        [&] {
            auto lijst = LeesWachtrij(wachtrij, waarom);
            if (lijst) {
                lijst->append(p);
                gelukt = SchrijfWachtrij(wachtrij, *lijst, waarom);
            }
        },
        waarom);
    return opSlot && gelukt;
}

void meldAfloop(const QString& pad, const QString& wachtrij, const Afloop& a, bool vastgelegd,
                const QString& wachtWaarom, const std::optional<WachtendePagina>& deze) {
    const bool dezeWacht = deze && wachtNog(a.Over, deze->Id);
    const int eerder = a.Bezorgd.Afgeleverd - (deze && !dezeWacht ? 1 : 0);
    if (eerder > 0) {
        zeg(QStringLiteral("%1 eerder bewaarde pagina('s) zijn nu afgeleverd in %2")
                .arg(eerder)
                .arg(toon(pad)));
    }
    const auto wacht = [&](bool WachtendePagina::*klaar) {
        return std::any_of(a.Over.begin(), a.Over.end(),
                           [&](const WachtendePagina& p) { return p.Pad == pad && !(p.*klaar); });
    };
    const bool scoreWacht = wacht(&WachtendePagina::ScoreKlaar);
    const bool logWacht = wacht(&WachtendePagina::LogKlaar);
    QStringList delen;
    if (scoreWacht) {
        delen << QStringLiteral("de scores zijn niet bewaard in %1: %2")
                     .arg(toon(pad), a.Bezorgd.Waarom);
    }
    if (logWacht && (!a.Bezorgd.LogWaarom.isEmpty() || !scoreWacht)) {
        const QString waarom =
            a.Bezorgd.LogWaarom.isEmpty() ? a.Bezorgd.Waarom : a.Bezorgd.LogWaarom;
        delen << QStringLiteral("het logboek %1 is niet bijgewerkt: %2")
                     .arg(toon(ResultatenPad(pad)), waarom);
    }
    if (delen.isEmpty()) {
        return;
    }
    const QString wie =
        dezeWacht ? QStringLiteral("de pagina") : QStringLiteral("eerder bewaarde pagina's");
    if (vastgelegd) {
        delen << QStringLiteral("%1 wacht in %2 en wordt afgeleverd zodra het kan")
                     .arg(wie, toon(wachtrij));
    } else {
        delen
            << QStringLiteral("bewaren in %1 lukte ook niet (%2)").arg(toon(wachtrij), wachtWaarom);
    }
    zeg(delen.join(QStringLiteral("; ")));
}

ScoreStapUitkomst stap(const ScorePlek& plek, const QString& wachtrij, const ScoreTabel& laatste,
                       const std::optional<GemarkeerdePagina>& gemarkeerd) {
    ScoreStapUitkomst uit{laatste, false};
    bool blijvend = false;
    const QString mapWaarom = maakMapKlaar(plek, &blijvend);
    if (blijvend) {
        if (gemarkeerd) {
            zeg(QStringLiteral("de scores zijn niet bewaard in %1: %2")
                    .arg(toon(plek.Pad), mapWaarom));
        }
        return uit;
    }
    if (!gemarkeerd) {
        // Nothing to deliver: nothing is made or locked.
        const auto lijst = LeesWachtrij(wachtrij);
        if (!lijst || std::none_of(lijst->begin(), lijst->end(),
                                   [&](const WachtendePagina& p) { return p.Pad == plek.Pad; })) {
            return uit;
        }
    }
    std::optional<WachtendePagina> deze;
    bool vastgelegd = true;
    QString wachtWaarom;
    if (gemarkeerd) {
        deze = alsWachtend(plek.Pad, *gemarkeerd);
        vastgelegd = zetInWachtrij(wachtrij, *deze, &wachtWaarom);
    }
    Afloop a;
    if (mapWaarom.isEmpty()) {
        a = bezorgAlles(plek.Pad, wachtrij,
                        vastgelegd ? std::nullopt : std::optional<QList<WachtendePagina>>({*deze}));
    } else {
        a.Bezorgd.Waarom = mapWaarom;
        if (!vastgelegd) {
            a.Over = {*deze};
        } else if (const auto lijst = LeesWachtrij(wachtrij)) {
            a.Over = *lijst;
        }
    }
    meldAfloop(plek.Pad, wachtrij, a, vastgelegd, wachtWaarom, deze);
    uit.Bewaard = deze && scoreBewaard(a.Over, deze->Id);
    uit.Tabel = toonTabel(plek.Pad, mapWaarom.isEmpty(), laatste, a.Over, deze);
    return uit;
}

// One thread, so steps run in the order they were started. The pool is never
// destroyed: a step stuck on a share that is gone must not hold the program.
QThreadPool& stappen() {
    static QThreadPool* const pool = [] {
        auto* p = new QThreadPool();
        p->setMaxThreadCount(1);
        // The step under way is finished before the program ends, while the
        // application still knows its name and folders.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         [p] { p->waitForDone(EindeUiterlijk * 1000); });
        return p;
    }();
    return *pool;
}
} // namespace

ScorePlek HuidigeScorePlek() {
    return ScorePlek{ScorePad(), ScorePadUitInstelling()};
}

ScoreStapUitkomst ScoreStap(const ScorePlek& plek, const QString& wachtrij,
                            const ScoreTabel& laatste, const GemarkeerdePagina& pagina) {
    return stap(plek, wachtrij, laatste, pagina);
}

ScoreStapUitkomst LeverWachtendeAf(const ScorePlek& plek, const QString& wachtrij,
                                   const ScoreTabel& laatste) {
    return stap(plek, wachtrij, laatste, std::nullopt);
}

QFuture<ScoreStapUitkomst> StartScoreStap(const ScorePlek& plek, const ScoreTabel& laatste,
                                          const GemarkeerdePagina& pagina) {
    // Paths are taken here, on the window's thread, where the settings are read.
    return QtConcurrent::run(&stappen(), &ScoreStap, plek, WachtrijPad(), laatste, pagina);
}

QFuture<ScoreStapUitkomst> StartAflevering(const ScorePlek& plek) {
    return QtConcurrent::run(&stappen(), &LeverWachtendeAf, plek, WachtrijPad(), ScoreTabel{});
}

ScoreTabel TeTonenTabel(const ScorePlek& plek, const QString& wachtrij) {
    return toonTabel(plek.Pad, true, ScoreTabel{},
                     LeesWachtrij(wachtrij).value_or(QList<WachtendePagina>{}), std::nullopt);
}

bool RangschikInBestand(const ScorePlek& plek, ScoreTabel& tabel, const QString& naam, double s,
                        int soort, const Resultaat* resultaat) {
    GemarkeerdePagina pagina{naam, s, soort, std::nullopt};
    if (resultaat) {
        pagina.Record = *resultaat;
    }
    const ScoreStapUitkomst uit = ScoreStap(plek, WachtrijPad(), tabel, pagina);
    tabel = uit.Tabel;
    return uit.Bewaard;
}
