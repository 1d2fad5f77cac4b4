/*
 * Reads word lists within fixed bounds. KnipWoordLijst cuts raw bytes into at most a given number
 * of lines and stops at an over-long one. LeesWoordLijstTekst decodes each non-blank line and
 * stops at the first fault, keeping its line number. KiesWoordLijst walks the places in order
 * until one list reads or the delivered one is reached. TrekWoord and TrekRegelnummer draw the
 * lines a page shows.
 */
#include "WoordLijst.h"

#include "DataPad.h"
#include "GewoonBestand.h"
#include "Tekst.h"
#include "Willekeur.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstdio>

QStringList SnijRegel(const QString& regel) {
    return regel.split(QLatin1Char('|'));
}

namespace {
// What the first n lines can hold at most, line ends included.
qint64 grensVoor(int regels) {
    // Each line may take MaxRegelBytes plus a CR LF: 956 lines give 956 * 1002 = 957912 bytes.
    return static_cast<qint64>(regels) * (MaxRegelBytes + 2);
}

bool isLeeg(const QString& regel) {
    return regel.trimmed().isEmpty();
}

QString metAantal(qsizetype n, const char* een, const char* meer) {
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? een : meer);
}

QString vormFout(const QStringList& velden) {
    if (velden.size() == 1) {
        return QStringLiteral("Er staan geen klankgroepen bij '%1': een regel is "
                              "woord|aantal|klankgroep1|klankgroep2|klankgroep3|klankgroep4, "
                              "bijvoorbeeld kat|1|kat|||")
            .arg(velden[0]);
    }
    if (velden[0].isEmpty()) {
        return QStringLiteral("Het woord ontbreekt: zet het woord vooraan, voor de eerste |");
    }
    // Counts non-empty fields from the third on, past the sixth as well; min keeps the start
    // inside a two-field line. Only seven or more fields can exceed four, e.g. a|5|b|c|d|e|f
    // counts five.
    const qsizetype groepen =
        std::count_if(velden.begin() + std::min<qsizetype>(2, velden.size()), velden.end(),
                      [](const QString& v) { return !v.isEmpty(); });
    if (groepen > MaxKlankgroepen) {
        return QStringLiteral(
                   "Dit woord heeft %1 klankgroepen; er passen er %2: kies een korter woord")
            .arg(groepen)
            .arg(MaxKlankgroepen);
    }
    if (velden.size() < 6) {
        // kat|1|kat has three fields, so three | are missing.
        const qsizetype mist = 6 - velden.size();
        return QStringLiteral("Er %1 %2: een regel heeft er altijd 5, ook bij minder dan 4 "
                              "klankgroepen (kat|1|kat|||)")
            .arg(mist == 1 ? QStringLiteral("ontbreekt") : QStringLiteral("ontbreken"))
            .arg(metAantal(mist, "|-teken", "|-tekens"));
    }
    // Extra empty fields pass: kat|1|kat|||| has seven fields and one group.
    return {};
}

QString inhoudFout(const QStringList& velden) {
    for (int i = 0; i < 6; ++i) {
        const QString& v = velden[i];
        // The count is left out here so that a count like " 3" gets the count message below rather
        // than the space message.
        if (i != 1 && std::any_of(v.begin(), v.end(), [](QChar c) { return c.isSpace(); })) {
            return QStringLiteral("In '%1' staat een spatie: haal die weg").arg(v);
        }
    }
    const QString& aantal = velden[1];
    // '0' + MaxKlankgroepen is '4': exactly one character 1 to 4, so "04" fails.
    const bool aantalGoed = aantal.size() == 1 && aantal[0] >= QLatin1Char('1') &&
                            aantal[0] <= QLatin1Char('0' + MaxKlankgroepen);
    if (!aantalGoed) {
        return QStringLiteral("Het aantal klankgroepen is '%1'; dat moet 1, 2, 3 of 4 zijn")
            .arg(aantal);
    }
    int gevuld = 0;
    for (int i = 2; i < 6; ++i) {
        if (velden[i].isEmpty()) {
            continue;
        }
        // A filled box whose index differs from the number filled before it follows a gap:
        // kat|1||kat|| fails at i = 3 with gevuld = 0.
        if (i - 2 != gevuld) {
            return QStringLiteral("Voor klankgroep '%1' staat een leeg vakje: zet de "
                                  "klankgroepen zonder gat na elkaar")
                .arg(velden[i]);
        }
        ++gevuld;
    }
    if (gevuld != aantal.toInt()) {
        return QStringLiteral("Het aantal is %1, maar er %2 %3: maak die twee gelijk")
            .arg(aantal, gevuld == 1 ? QStringLiteral("staat") : QStringLiteral("staan"),
                 metAantal(gevuld, "klankgroep", "klankgroepen"));
    }
    // The four boxes joined without separator must equal the word exactly: "ka" + "t" + "" + ""
    // gives "kat".
    const QString samen = velden.mid(2, 4).join(QString());
    if (samen != velden[0]) {
        return QStringLiteral("De klankgroepen samen geven '%1' en niet '%2': verbeter het woord "
                              "of de klankgroepen")
            .arg(samen, velden[0]);
    }
    return {};
}

// The delivered list's lines only need the fields their exercise takes.
const QString Onvolledig = QStringLiteral("onvolledig");

// The delivered list's lines are checked for field count only; a teacher's list gets the full
// judgement.
QString regelFout(const QStringList& velden, RegelEis eis) {
    switch (eis) {
    case RegelEis::Oefening1:
        return velden.size() < 6 ? Onvolledig : QString();
    case RegelEis::Oefening2:
        return velden.size() < 2 ? Onvolledig : QString();
    case RegelEis::Leerkracht:
        break;
    }
    return WoordRegelFout(velden);
}
} // namespace

QList<RuweRegel> KnipWoordLijst(const QByteArray& inhoud, int maximum) {
    QList<RuweRegel> regels;
    qsizetype begin = inhoud.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (begin < inhoud.size() && regels.size() < maximum) {
        QByteArray regel = KnipRegel(inhoud, begin);
        // The over-long line is kept as an empty entry marked TeLang and ends the list, so callers
        // only need to look at the last entry.
        if (regel.size() > MaxRegelBytes) {
            regels.append({{}, true});
            break;
        }
        regels.append({std::move(regel), false});
    }
    return regels;
}

QString WoordRegelFout(const QStringList& velden) {
    const QString vorm = vormFout(velden);
    return vorm.isEmpty() ? inhoudFout(velden) : vorm;
}

GelezenRegel LeesWoordRegel(const QString& pad, int n) {
    if (n < 1) {
        // A line number below 1 is reported as a missing file.
        return {LeesFout::BestandOntbreekt, {}};
    }
    // Reads only what the first n lines can hold, so a large file costs at most n * 1002 bytes.
    const std::optional<QByteArray> inhoud = LeesGewoonBestand(pad, grensVoor(n));
    if (!inhoud) {
        return {LeesFout::BestandOntbreekt, {}};
    }
    const QList<RuweRegel> regels = KnipWoordLijst(*inhoud, n);
    if (!regels.isEmpty() && regels.last().TeLang) {
        return {LeesFout::TeLangeRegel, {}};
    }
    // Blank lines count here, unlike in LeesWoordLijstTekst, so n is the line as it stands in the
    // file.
    if (regels.size() < n) {
        return {LeesFout::TeWeinigRegels, {}};
    }
    return {LeesFout::Geen, SnijRegel(DecodeerRegel(regels.last().Tekst))};
}

WoordLijstLezing LeesWoordLijstTekst(const QByteArray& inhoud, RegelEis eis) {
    WoordLijstLezing lezing;
    // Counts every line, blank ones too, so FoutRegel names the line as it stands in the file.
    int nummer = 0;
    for (const RuweRegel& ruw : KnipWoordLijst(inhoud, AantalWoorden)) {
        ++nummer;
        if (ruw.TeLang) {
            lezing.Fout = QStringLiteral("De regel is langer dan %1 tekens").arg(MaxRegelBytes);
            lezing.FoutRegel = nummer;
            return lezing;
        }
        const QString regel = DecodeerRegel(ruw.Tekst);
        if (isLeeg(regel)) {
            continue;
        }
        const QStringList velden = SnijRegel(regel);
        const QString fout = regelFout(velden, eis);
        if (!fout.isEmpty()) {
            lezing.Fout = fout;
            lezing.FoutRegel = nummer;
            return lezing;
        }
        lezing.Regels.append(velden);
    }
    // A list of blank lines only is a fault of the whole list, with FoutRegel 0.
    if (lezing.Regels.isEmpty()) {
        lezing.Fout = QStringLiteral("er staan geen woorden in");
    }
    return lezing;
}

WoordLijstLezing LeesWoordLijst(const QString& pad, RegelEis eis) {
    QString waarom;
    const std::optional<QByteArray> inhoud =
        LeesGewoonBestand(pad, grensVoor(AantalWoorden), &waarom);
    if (!inhoud) {
        // A read failure is the whole list's fault: FoutRegel stays 0 and the reason comes from
        // the reader.
        return {{}, waarom, 0};
    }
    return LeesWoordLijstTekst(*inhoud, eis);
}

namespace {
// One Dutch sentence on why the list at `pad` cannot be used.
QString waaromNiet(const QString& pad, const WoordLijstLezing& lezing) {
    if (lezing.FoutRegel > 0) {
        return QStringLiteral("De woordenlijst \"%1\" is niet te gebruiken. Regel %2: %3.")
            .arg(pad)
            .arg(lezing.FoutRegel)
            .arg(lezing.Fout);
    }
    return QStringLiteral("De woordenlijst \"%1\" is niet te gebruiken: %2.").arg(pad, lezing.Fout);
}

// The delivered list is the last resort; its faults end the exercise with a
// message naming the file and the line.
QString geleverdeFout(const QString& pad, const WoordLijstLezing& lezing) {
    // A missing delivered list is named as not found before its read fault is looked at.
    if (!QFileInfo::exists(pad)) {
        return QStringLiteral("De woordenlijst \"%1\" is niet gevonden.").arg(pad);
    }
    // With FoutRegel above 0 this text can only come from regelFout, so it marks a delivered line
    // with too few fields.
    if (lezing.FoutRegel > 0 && lezing.Fout == Onvolledig) {
        return QStringLiteral("Regel %2 van de woordenlijst \"%1\" is onvolledig.")
            .arg(pad)
            .arg(lezing.FoutRegel);
    }
    return waaromNiet(pad, lezing);
}
} // namespace

GekozenWoordLijst KiesWoordLijst(RegelEis eis) {
    GekozenWoordLijst gekozen;
    QStringList redenen;
    for (const WoordLijstPlek& plek : WoordLijstPlekken()) {
        // The delivered place ends the walk whether it reads or not, and only it is read with the
        // exercise's own demand.
        if (plek.Soort == WoordLijstPlek::Geleverd) {
            WoordLijstLezing lezing = LeesWoordLijst(plek.Pad, eis);
            gekozen.Pad = plek.Pad;
            if (lezing.Fout.isEmpty()) {
                gekozen.Regels = std::move(lezing.Regels);
            } else {
                gekozen.Fout = geleverdeFout(plek.Pad, lezing);
            }
            break;
        }
        const QFileInfo info(plek.Pad);
        // A dangling symlink is not passed over silently: it is read, so its fault is reported.
        if (!info.exists() && !info.isSymLink()) {
            // A class list named but not made yet is no fault: the class
            // plays the next list until the teacher saves one.
            if (plek.Soort == WoordLijstPlek::Klas && !info.absoluteDir().exists()) {
                redenen << QStringLiteral("De woordenlijst van de klas \"%1\" is niet te "
                                          "bereiken: de map bestaat niet of is niet open.")
                               .arg(plek.Pad);
            }
            continue;
        }
        WoordLijstLezing lezing = LeesWoordLijst(plek.Pad, RegelEis::Leerkracht);
        if (lezing.Fout.isEmpty()) {
            gekozen.Pad = plek.Pad;
            gekozen.Regels = std::move(lezing.Regels);
            break;
        }
        redenen << waaromNiet(plek.Pad, lezing);
    }
    // Reasons get their sentence after the walk, so each names the list finally chosen.
    for (const QString& reden : redenen) {
        gekozen.Overgeslagen
            << reden + QStringLiteral(" Klopsel oefent nu met \"%1\".").arg(gekozen.Pad);
    }
    return gekozen;
}

void MeldOvergeslagen(const GekozenWoordLijst& lijst) {
    // Lives for the whole run, so a reason repeated by a later call is not said again.
    static QSet<QString> gemeld;
    for (const QString& regel : lijst.Overgeslagen) {
        if (!gemeld.contains(regel)) {
            gemeld.insert(regel);
            std::fprintf(stderr, "klopsel: %s\n", regel.toLocal8Bit().constData());
        }
    }
}

QString WoordPad() {
    return DataPad("Data", "klopsel.txt");
}

int TrekWoord(const QStringList& woorden, const QStringList& opPagina) {
    const int n = static_cast<int>(woorden.size());
    // How often the rarest word of the list is on the page already: a word
    // may come again only when every other word is there as often.
    QHash<QString, int> keer;
    for (const QString& w : opPagina) {
        ++keer[w];
    }
    // The page size bounds every count. With words a, b, c and page a, b, a, c, the counts are 2,
    // 1, 1, minste is 1 and only b and c may be drawn.
    int minste = opPagina.size();
    for (const QString& w : woorden) {
        minste = std::min(minste, static_cast<int>(keer.value(w)));
    }
    const auto mag = [&](int nr) { return keer.value(woorden[nr - 1]) <= minste; };
    // A fair generator finds an allowed word within a few draws; the bound only
    // keeps a degenerate one from looping forever.
    for (int poging = 0; poging < 100 * n + 100; ++poging) {
        const int nr = Willekeur::Trek(n);
        if (mag(nr)) {
            return nr;
        }
    }
    // Some word always has the lowest count, so this finds a line whenever the list holds a word;
    // it takes the first such line.
    for (int nr = 1; nr <= n; ++nr) {
        if (mag(nr)) {
            return nr;
        }
    }
    return 1;
}

int TrekRegelnummer() {
    return Willekeur::Trek(AantalWoorden);
}
