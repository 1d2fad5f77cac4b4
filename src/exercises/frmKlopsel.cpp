#include "frmKlopsel.h"

#include "Algemeen.h"
#include "Controle.h"
#include "DataPad.h"
#include "Dialogen.h"
#include "Geluid.h"
#include "LopendeTitel.h"
#include "OefenIndeling.h"
#include "PaginaFouten.h"
#include "Scores.h"
#include "Twips.h"
#include "Willekeur.h"
#include "WoordLijst.h"
#include "frmHelp.h"
#include "frmScores1.h"

#include <QImageReader>

namespace {
const QColor Grijs(0xE0, 0xE0, 0xE0);
const QColor Navy(0x00, 0x00, 0x80);
const QColor DonkerRood(0xC0, 0x00, 0x00);
const QColor DonkerBlauw(0x00, 0x00, 0xC0);
const QColor LichtGeel(0xFF, 0xFF, 0xC0);

using namespace OefenIndeling;

// The two counters hold up to three digits (600 points, 30 pages) in their
// large font; narrower, a total of 100 or more lost its last digit.
constexpr int TellerBreedte = 1095;

// A picture decoded at the size it is shown. A photo of 1600 x 1118 shown on
// a stretched control of 801 x 559 would otherwise be held at full size, and
// the control would keep a copy at its own size beside it.
QPixmap OpSchermMaat(const QString& pad, const QWidget* plaats) {
    QImageReader lezer(pad);
    const QSize maat = plaats->contentsRect().size() * plaats->devicePixelRatioF();
    if (lezer.size().isValid() && !maat.isEmpty()) {
        lezer.setScaledSize(maat);
    }
    return QPixmap::fromImage(lezer.read());
}

LabelStijl Stijl(double punten, QColor kleur, bool autoSize = true,
                 Qt::Alignment uitlijning = Qt::AlignLeft | Qt::AlignTop) {
    return {Twips::letter("Arial", punten, true), kleur, autoSize, uitlijning, false, std::nullopt};
}
} // namespace

QString FotoBestand(int fotoNr) {
    static const char* const fotos[] = {"bergmeer.jpg", "bos.jpg", "eiland.jpg", "herfst.jpg",
                                        "kasteel.jpg",  "weg.jpg", "winter.jpg", "woestijn.jpg"};
    return fotoNr >= 1 && fotoNr <= 8 ? QString::fromLatin1(fotos[fotoNr - 1]) : QString();
}

frmKlopsel::frmKlopsel(int soort)
    : Scherm(soort == 1 ? "frmKlopsel1" : "frmKlopsel2",
             soort == 1 ? "  KLOPSEL  1" : "  KLOPSEL  2", Vorm::Maximaal),
      OefeningSoort(soort) {
    ZetAchtergrond(Grijs, Bron("achtergrond.png"));
    setWindowIcon(Bron("klopsel.png"));
    MaakWerkgebiedLijnen(this);
    img01 = new Plaatje(this, "img01", Twips::rect(0, 0, 12015, 8385), true);
    img01->setFrameShape(QFrame::Box);
    img01->hide();
    maakVragen();
    maakRijen();
    maakOnderkant();
    werkbalk = new Werkbalk(this, Werkbalk::Soort::Oefening);
    werkbalk->BovenOp();
    if (img02) {
        img02->raise();
    }
    titel_ = new LopendeTitel(this);
    connect(werkbalk, &Werkbalk::AantalGekozen, this, [this](int n) { AantalOefeningen = n; });
    connect(werkbalk, &Werkbalk::InstellenGesloten, this, &frmKlopsel::Laad);
    connect(werkbalk, &Werkbalk::HelpGevraagd, this, [] { OpenHelp(); });
    connect(werkbalk, &Werkbalk::SluitenGevraagd, this, &frmKlopsel::imgSluiten_Click);
    if (soort == 1) {
        // Exercise 1 only: a click on the bare screen closes the help.
        connect(this, &Scherm::Click, this, [] { SluitAlleHelpSchermen(); });
    }
}

void frmKlopsel::maakVragen() {
    const bool een = OefeningSoort == 1;
    lblVraag1 = new Label(this, "lblVraag1",
                          een ? "Verdeel de woorden in klankgroepen."
                              : "Uit hoeveel klankgroepen bestaan de woorden ?",
                          Twips::rect(240, 120, 0, 0), Stijl(18, Navy));
    lblVraag2 = new Label(this, "lblVraag2",
                          een ? "Tik de klankgroepen in de gele vakjes."
                              : "Tik het aantal klankgroepen in de gele vakjes.",
                          Twips::rect(240, 600, 0, 0), Stijl(18, Navy));
    if (!een) {
        img02 = new Plaatje(this, "img02", Twips::rect(4080, 1080, 7935, 6225), true);
        img02->hide();
    }
}

void frmKlopsel::maakRijen() {
    const QFont letter = Twips::letter("Arial", 18, true);
    const bool een = OefeningSoort == 1;
    for (int k = 0; k < 10; ++k) {
        const int boven = RijBoven + RijAfstand * k;
        lblWoord[k] = new Label(this, ArrayNaam("lblWoord", k), QString(),
                                Twips::rect(WoordLinks, boven, 0, 0), {WoordLetter(), DonkerRood});
        for (int v = 0; v < AantalVakken(); ++v) {
            const QString nr = QString::number(v + 1);
            txtAntwoord[k][v] =
                MaakTekstvak(this, ArrayNaam("txtAntwoord" + nr, k),
                             Twips::rect(AntwoordLinks[v], boven, een ? 1695 : 735, 555), letter,
                             DonkerBlauw, LichtGeel, Qt::AlignCenter);
            txtOplossing[k][v] =
                MaakTekstvak(this, ArrayNaam("txtOplossing" + nr, k),
                             Twips::rect(OplossingLinks[v], 8880 + 360 * k, een ? 1095 : 375, 285),
                             letter, DonkerBlauw, LichtGeel, Qt::AlignCenter);
            txtOplossing[k][v]->hide();
        }
    }
}

void frmKlopsel::maakOnderkant() {
    const QFont knopLetter = Twips::letter("Arial", 21.75);
    cmdJuist = MaakKnop(this, "cmdJuist", "Juist ?", Twips::rect(5160, 7440, 1695, 855), knopLetter,
                        QColor(0xFF, 0xFF, 0x00));
    cmdVolgende = MaakKnop(this, "cmdVolgende", "Volgende", Twips::rect(4920, 7440, 2175, 855),
                           knopLetter, QColor(0x00, 0xFF, 0x00));
    cmdVolgende->hide();
    cmdVolgende->setEnabled(false);
    connect(cmdJuist, &QPushButton::clicked, this, &frmKlopsel::cmdJuist_Click);
    connect(cmdVolgende, &QPushButton::clicked, this, &frmKlopsel::cmdVolgende_Click);

    imgControle = new Plaatje(this, "imgControle", Twips::rect(7320, 7560, 615, 615), true);
    imgControle->hide();
    imgGoed = new Plaatje(this, "imgGoed", Twips::rect(3000, 8880, 480, 480), true);
    imgGoed->ZetPicture(Bron("goed.png"));
    imgGoed->hide();
    imgFout = new Plaatje(this, "imgFout", Twips::rect(2400, 8880, 480, 480), true);
    imgFout->ZetPicture(Bron("fout.png"));
    imgFout->hide();

    const auto rechts = Qt::AlignRight | Qt::AlignTop;
    lbl1 = new Label(this, "lbl1", "je punten :", Twips::rect(8160, 7440, 1695, 375),
                     Stijl(15.75, DonkerBlauw, false, rechts));
    lblScore = new Label(this, "lblScore", "0", Twips::rect(10080, 7200, TellerBreedte, 615),
                         Stijl(27.75, DonkerRood, false));
    lbl2 = new Label(this, "lbl2", "oefening :", Twips::rect(8280, 7920, 0, 0),
                     Stijl(15.75, DonkerBlauw, true, rechts));
    lblMaxScore = new Label(this, "lblMaxScore", "0", Twips::rect(10080, 7680, TellerBreedte, 615),
                            Stijl(27.75, DonkerRood, false));
}

void frmKlopsel::Laad() {
    titel_->LaadTekst();
    if (img02) {
        img02->ZetPicture(QPixmap(DataPad("Beeld", "trommelaar.gif")));
        img02->show();
    }
    img01->hide();
    img01->ZetPicture(QPixmap());
    imgControle->hide();
    // A restart after the end of a series brings the whole page back.
    ToonPagina(true);
    AantalOefeningen = werkbalk->GekozenAantal();
    OefeningNr = 0;
    lblMaxScore->ZetCaption("0");
    Punten = 0;
    lblScore->ZetCaption("0");
    GoedGeluid = LaadGeluid("goed.wav");
    FoutGeluid = LaadGeluid("fout.wav");
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
    titel_->Start();
    NieuweOefening();
}

bool frmKlopsel::NieuweOefening() {
    PaginaPunten = 0;
    for (auto& rij : txtAntwoord) {
        for (int v = 0; v < AantalVakken(); ++v) {
            rij[v]->clear();
        }
    }
    for (int k = 0; k < 10; ++k) {
        KiesWoord();
        if (!LaadRij(k)) {
            return false;
        }
    }
    cmdJuist->setEnabled(true);
    cmdJuist->show();
    return true;
}

void frmKlopsel::KiesWoord() {
    Regelnummer = TrekRegelnummer();
    Woordpad = WoordPad();
}

bool frmKlopsel::LaadRij(int k) {
    const GelezenRegel gelezen = LeesWoordRegel(Woordpad, Regelnummer);
    const int nodig = OefeningSoort == 1 ? 6 : 2;
    if (gelezen.fout == LeesFout::BestandOntbreekt) {
        WoordenlijstFout(QStringLiteral("De woordenlijst \"%1\" is niet gevonden.").arg(Woordpad));
        return false;
    }
    if (gelezen.fout == LeesFout::TeWeinigRegels) {
        WoordenlijstFout(QStringLiteral("De woordenlijst \"%1\" heeft geen regel %2.")
                             .arg(Woordpad)
                             .arg(Regelnummer));
        return false;
    }
    if (gelezen.velden.size() < nodig) {
        WoordenlijstFout(QStringLiteral("Regel %2 van de woordenlijst \"%1\" is onvolledig.")
                             .arg(Woordpad)
                             .arg(Regelnummer));
        return false;
    }
    const QStringList& v = gelezen.velden;
    lblWoord[k]->ZetCaption(v[0]);
    if (OefeningSoort == 1) {
        for (int i = 0; i < 4; ++i) {
            txtOplossing[k][i]->setText(v[2 + i]);
        }
    } else {
        txtOplossing[k][0]->setText(v[1]);
    }
    return true;
}

void frmKlopsel::WoordenlijstFout(const QString& reden) {
    titel_->Stop();
    MsgBox(reden + QStringLiteral("\r\nDe oefening stopt."), Pictogram::Kritiek);
    ToonMenu();
    SluitAlleHelpSchermen();
    Ontlaad();
}

void frmKlopsel::cmdJuist_Click() {
    cmdJuist->setEnabled(false);
    cmdJuist->hide();
    ++OefeningNr;
    lblMaxScore->ZetCaption(QString::number(OefeningNr));

    ControlePagina pagina;
    for (int k = 0; k < 10; ++k) {
        pagina[k].woord = lblWoord[k]->text();
        for (int v = 0; v < AantalVakken(); ++v) {
            pagina[k].antwoord[v] = txtAntwoord[k][v]->text();
            pagina[k].oplossing[v] = txtOplossing[k][v]->text();
        }
    }
    const Uitslag uitslag =
        OefeningSoort == 1 ? ControleerSplitsing(pagina) : ControleerAantal(pagina);
    OplossingTekst = uitslag.OplossingTekst;
    PaginaPunten += uitslag.PaginaPunten;
    Punten += PaginaPunten;
    lblScore->ZetCaption(QString::number(Punten));

    // The sound plays to its end before the picture and the message come.
    SpeelEffect(werkbalk->GeluidWaarde(), uitslag.AllesJuist ? GoedGeluid : FoutGeluid);
    imgControle->show();
    imgControle->ZetPicture(uitslag.AllesJuist ? imgGoed->Picture() : imgFout->Picture());
    const Verdict verdict = VerdictVoor(uitslag);
    MsgBox(verdict.tekst, verdict.pictogram, verdict.titel);

    // The running total is ranked after every page, into the file as it is
    // now: another screen or another copy of the program may have written it.
    const Resultaat resultaat =
        MaakResultaat(SpelerNaam, OefeningSoort, OefeningNr, uitslag.PaginaPunten,
                      OefeningSoort == 1 ? 20 : 10, PaginaFouten(pagina, OefeningSoort));
    BewaarScore(Scores, SpelerNaam, lblScore->text().toDouble(), OefeningSoort, &resultaat);
    VolgendeOfEinde();
}

void frmKlopsel::imgSluiten_Click() {
    const QString titel = OefeningSoort == 1 ? QStringLiteral("EINDE VAN 'KLOPSEL  1'.")
                                             : QStringLiteral("EINDE VAN 'KLOPSEL  2'.");
    const Antwoord a = MsgBox(QStringLiteral("Wil je de 10 hoogste scores zien ?"),
                              Pictogram::Informatie, titel, Knoppen::JaNee);
    if (a == Antwoord::Ja) {
        ScoresScherm().Toon();
    } else {
        ToonMenu();
    }
    SluitAlleHelpSchermen();
    titel_->Stop();
    Ontlaad();
}

void frmKlopsel::cmdVolgende_Click() {
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
    if (!NieuweOefening()) {
        return;
    }
    if (OefeningSoort == 2) {
        txtAntwoord[0][0]->setFocus();
        imgControle->hide();
    }
}

void frmKlopsel::VolgendeOfEinde() {
    if (OefeningNr < AantalOefeningen) {
        cmdVolgende->setEnabled(true);
        cmdVolgende->show();
        return;
    }
    MsgBox(QStringLiteral("Deze oefeningenreeks is ten einde.\r\nJe hebt %1 oefeningen gemaakt.")
               .arg(AantalOefeningen),
           Pictogram::Informatie, QStringLiteral("EINDE !"));
    FotoNr = Willekeur::Trek(8);
    img01->ZetPicture(OpSchermMaat(DataPad("Beeld", FotoBestand(FotoNr)), img01));
    imgControle->hide();
    ToonPagina(false);
    img01->show();
}

void frmKlopsel::ToonPagina(bool zichtbaar) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblVraag1, lblVraag2, lbl1, lbl2, lblScore, lblMaxScore}) {
        w->setVisible(zichtbaar);
    }
    for (int k = 0; k < 10; ++k) {
        lblWoord[k]->setVisible(zichtbaar);
        for (int v = 0; v < AantalVakken(); ++v) {
            txtAntwoord[k][v]->setVisible(zichtbaar);
        }
    }
}

void frmKlopsel::SluitVerzoek() {
    imgSluiten_Click();
}
