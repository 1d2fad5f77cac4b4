/*
 * Runs one syllable exercise screen. The constructor lays out the questions, ten word rows of
 * answer boxes with hidden solution boxes, the two buttons, the score counters and the pictures,
 * and connects the toolbar. Laad resets the counters and calls NieuweOefening, which reads the
 * word list, draws a word for each row and fills its solution boxes. cmdJuist_Click gathers the
 * page into a ControlePagina, has it checked by the exercise's rule, adds the points, plays a
 * sound, shows the verdict and stores the score; VolgendeOfEinde then either offers "Volgende" or
 * ends the series with a random photo. Exercise 2 differs in one box per row and the extra picture
 * img02_.
 */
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
QPixmap opSchermMaat(const QString& pad, const QWidget* plaats) {
    // The reader learns the file's size from its header before decoding, so setScaledSize can make
    // the decoder produce the smaller picture directly.
    QImageReader lezer(pad);
    // Device pixels, inside the frame: on a display with a ratio of 2, a content area of 801 x 559
    // asks for 1602 x 1118.
    const QSize maat = plaats->contentsRect().size() * plaats->devicePixelRatioF();
    // When the file's size cannot be read, or the control has no content area yet, the picture is
    // read at its own size.
    if (lezer.size().isValid() && !maat.isEmpty()) {
        lezer.setScaledSize(maat);
    }
    // A file that cannot be read gives a null image and so an empty pixmap.
    return QPixmap::fromImage(lezer.read());
}

// Bold Arial at `punten` points; the last two fields are the same for every label built here.
LabelStijl stijl(double punten, QColor kleur, bool autoSize = true,
                 Qt::Alignment uitlijning = Qt::AlignLeft | Qt::AlignTop) {
    return {Twips::Letter("Arial", punten, true), kleur, autoSize, uitlijning, false, std::nullopt};
}
} // namespace

QString FotoBestand(int fotoNr) {
    static const char* const fotos[] = {"bergmeer.jpg", "bos.jpg", "eiland.jpg", "herfst.jpg",
                                        "kasteel.jpg",  "weg.jpg", "winter.jpg", "woestijn.jpg"};
    // Photo 3 gives "eiland.jpg"; 0, 9 or any other number outside 1..8 gives an empty string.
    return fotoNr >= 1 && fotoNr <= 8 ? QString::fromLatin1(fotos[fotoNr - 1]) : QString();
}

// A `soort` of 1 gives exercise 1's name and caption; any other value gives exercise 2's.
frmKlopsel::frmKlopsel(int soort)
    : Scherm(soort == 1 ? "frmKlopsel1" : "frmKlopsel2",
             soort == 1 ? "  KLOPSEL  1" : "  KLOPSEL  2", Vorm::Maximaal),
      oefeningSoort_(soort) {
    ZetAchtergrond(Grijs, Bron("achtergrond.png"));
    setWindowIcon(Bron("klopsel.png"));
    MaakWerkgebiedLijnen(this);
    // The photo covers the whole work area and stays hidden until a series ends.
    img01_ = new Plaatje(this, "img01", Twips::Rect(0, 0, 12015, 8385), true);
    img01_->setFrameShape(QFrame::Box);
    img01_->hide();
    maakVragen();
    maakRijen();
    maakOnderkant();
    werkbalk_ = new Werkbalk(this, Werkbalk::Soort::Oefening);
    werkbalk_->BovenOp();
    // img02_ was created before the toolbar; raise puts it back above its earlier siblings.
    if (img02_) {
        img02_->raise();
    }
    titel_ = new LopendeTitel(this);
    // The count is only stored; VolgendeOfEinde compares against it after each page, so a change
    // takes effect in the running series.
    connect(werkbalk_, &Werkbalk::AantalGekozen, this, [this](int n) { aantalOefeningen_ = n; });
    connect(werkbalk_, &Werkbalk::InstellenGesloten, this, &frmKlopsel::Laad);
    connect(werkbalk_, &Werkbalk::HelpGevraagd, this, [this] { OpenHelp(this); });
    connect(werkbalk_, &Werkbalk::SluitenGevraagd, this, &frmKlopsel::imgSluiten_Click);
    if (soort == 1) {
        // Exercise 1 only: a click on the bare screen closes the help.
        connect(this, &Scherm::Click, this, [] { SluitAlleHelpSchermen(); });
    }
}

void frmKlopsel::maakVragen() {
    // Only exercise 2 creates img02_; in exercise 1 it stays null, and every use checks for that.
    const bool een = oefeningSoort_ == 1;
    lblVraag1_ = new Label(this, "lblVraag1",
                           een ? "Verdeel de woorden in klankgroepen."
                               : "Uit hoeveel klankgroepen bestaan de woorden ?",
                           Twips::Rect(240, 120, 0, 0), stijl(18, Navy));
    lblVraag2_ = new Label(this, "lblVraag2",
                           een ? "Tik de klankgroepen in de gele vakjes."
                               : "Tik het aantal klankgroepen in de gele vakjes.",
                           Twips::Rect(240, 600, 0, 0), stijl(18, Navy));
    if (!een) {
        img02_ = new Plaatje(this, "img02", Twips::Rect(4080, 1080, 7935, 6225), true);
        img02_->hide();
    }
}

void frmKlopsel::maakRijen() {
    const QFont letter = Twips::Letter("Arial", 18, true);
    const bool een = oefeningSoort_ == 1;
    for (int k = 0; k < 10; ++k) {
        const int boven = RijBoven + RijAfstand * k;
        lblWoord_[k] = new Label(this, ArrayNaam("lblWoord", k), QString(),
                                 Twips::Rect(WoordLinks, boven, 0, 0), {WoordLetter(), DonkerRood});
        // Only AantalVakken boxes are created: in exercise 2 slots 1 to 3 stay null from the
        // header's empty initialisation, so every loop over the boxes must stop at AantalVakken,
        // never at 4.
        for (int v = 0; v < AantalVakken(); ++v) {
            const QString nr = QString::number(v + 1);
            txtAntwoord_[k][v] =
                MaakTekstvak(this, ArrayNaam("txtAntwoord" + nr, k),
                             Twips::Rect(AntwoordLinks[v], boven, een ? 1695 : 735, 555), letter,
                             DonkerBlauw, LichtGeel, Qt::AlignCenter);
            // The solutions get a block of their own, one row every 360 twips from 8880 down.
            txtOplossing_[k][v] =
                MaakTekstvak(this, ArrayNaam("txtOplossing" + nr, k),
                             Twips::Rect(OplossingLinks[v], 8880 + 360 * k, een ? 1095 : 375, 285),
                             letter, DonkerBlauw, LichtGeel, Qt::AlignCenter);
            // They stay hidden; cmdJuist_Click reads their text back to mark the page.
            txtOplossing_[k][v]->hide();
        }
    }
}

void frmKlopsel::maakOnderkant() {
    const QFont knopLetter = Twips::Letter("Arial", 21.75);
    // "Juist ?" and "Volgende" share the same height and almost the same place; the code shows
    // only one of them at a time.
    cmdJuist_ = MaakKnop(this, "cmdJuist", "Juist ?", Twips::Rect(5160, 7440, 1695, 855),
                         knopLetter, QColor(0xFF, 0xFF, 0x00));
    cmdVolgende_ = MaakKnop(this, "cmdVolgende", "Volgende", Twips::Rect(4920, 7440, 2175, 855),
                            knopLetter, QColor(0x00, 0xFF, 0x00));
    cmdVolgende_->hide();
    cmdVolgende_->setEnabled(false);
    connect(cmdJuist_, &QPushButton::clicked, this, &frmKlopsel::cmdJuist_Click);
    connect(cmdVolgende_, &QPushButton::clicked, this, &frmKlopsel::cmdVolgende_Click);

    imgControle_ = new Plaatje(this, "imgControle", Twips::Rect(7320, 7560, 615, 615), true);
    imgControle_->hide();
    // imgGoed_ and imgFout_ stay hidden: they only hold the pictures that imgControle_ takes over.
    imgGoed_ = new Plaatje(this, "imgGoed", Twips::Rect(3000, 8880, 480, 480), true);
    imgGoed_->ZetPicture(Bron("goed.png"));
    imgGoed_->hide();
    imgFout_ = new Plaatje(this, "imgFout", Twips::Rect(2400, 8880, 480, 480), true);
    imgFout_->ZetPicture(Bron("fout.png"));
    imgFout_->hide();

    const auto rechts = Qt::AlignRight | Qt::AlignTop;
    lbl1_ = new Label(this, "lbl1", "je punten :", Twips::Rect(8160, 7440, 1695, 375),
                      stijl(15.75, DonkerBlauw, false, rechts));
    lblScore_ = new Label(this, "lblScore", "0", Twips::Rect(10080, 7200, TellerBreedte, 615),
                          stijl(27.75, DonkerRood, false));
    lbl2_ = new Label(this, "lbl2", "oefening :", Twips::Rect(8280, 7920, 0, 0),
                      stijl(15.75, DonkerBlauw, true, rechts));
    lblMaxScore_ = new Label(this, "lblMaxScore", "0", Twips::Rect(10080, 7680, TellerBreedte, 615),
                             stijl(27.75, DonkerRood, false));
}

void frmKlopsel::Laad() {
    titel_->LaadTekst();
    if (img02_) {
        img02_->ZetPicture(QPixmap(DataPad("Beeld", "trommelaar.gif")));
        img02_->show();
    }
    // Dropping the photo's pixmap frees the full-screen picture of a finished series.
    img01_->hide();
    img01_->ZetPicture(QPixmap());
    imgControle_->hide();
    // A restart after the end of a series brings the whole page back.
    toonPagina(true);
    // The count is read again, so a restart uses the toolbar's current choice.
    aantalOefeningen_ = werkbalk_->GekozenAantal();
    oefeningNr_ = 0;
    lblMaxScore_->ZetCaption("0");
    punten_ = 0;
    lblScore_->ZetCaption("0");
    goedGeluid_ = LaadGeluid("goed.wav");
    foutGeluid_ = LaadGeluid("fout.wav");
    cmdVolgende_->setEnabled(false);
    cmdVolgende_->hide();
    titel_->Start();
    // Its result is not needed here: on failure woordenlijstFout has already closed the screen.
    NieuweOefening();
}

bool frmKlopsel::NieuweOefening() {
    // Zeroed here so cmdJuist_Click adds only this page's points to the total.
    paginaPunten_ = 0;
    for (auto& rij : txtAntwoord_) {
        for (int v = 0; v < AantalVakken(); ++v) {
            rij[v]->clear();
        }
    }
    // The list is read once a page: a teacher's edit counts from the next page.
    lijst_ = KiesWoordLijst(oefeningSoort_ == 1 ? RegelEis::Oefening1 : RegelEis::Oefening2);
    MeldOvergeslagen(lijst_);
    woordpad_ = lijst_.Pad;
    // A list that fails ends the exercise: woordenlijstFout closes the screen, and false tells the
    // caller not to touch its widgets any more.
    if (!lijst_.Fout.isEmpty()) {
        woordenlijstFout(lijst_.Fout);
        return false;
    }
    woorden_.clear();
    // The first field of each line is the word, so woorden_ keeps the same index as lijst_.Regels.
    for (const QStringList& velden : lijst_.Regels) {
        woorden_ << velden[0];
    }
    // The words of the previous page are forgotten; each draw on this page gets the words already
    // placed.
    opPagina_.clear();
    for (int k = 0; k < 10; ++k) {
        // KiesWoord sets regelnummer_, which LaadRij reads, so the two calls must stay in this
        // order.
        KiesWoord();
        LaadRij(k);
    }
    cmdJuist_->setEnabled(true);
    cmdJuist_->show();
    return true;
}

void frmKlopsel::KiesWoord() {
    regelnummer_ = TrekWoord(woorden_, opPagina_);
    // regelnummer_ counts from 1, hence the index one lower.
    opPagina_ << woorden_[regelnummer_ - 1];
}

void frmKlopsel::LaadRij(int k) {
    // A line holds the word in field 0, the count of syllables in field 1 for exercise 2, and the
    // four syllable boxes in fields 2 to 5 for exercise 1.
    const QStringList& v = lijst_.Regels[regelnummer_ - 1];
    lblWoord_[k]->ZetCaption(v[0]);
    if (oefeningSoort_ == 1) {
        for (int i = 0; i < 4; ++i) {
            txtOplossing_[k][i]->setText(v[2 + i]);
        }
    } else {
        txtOplossing_[k][0]->setText(v[1]);
    }
}

void frmKlopsel::woordenlijstFout(const QString& reden) {
    titel_->Stop();
    MsgBox(reden + QStringLiteral("\r\nDe oefening stopt."), Pictogram::Kritiek);
    ToonMenu();
    SluitAlleHelpSchermen();
    Ontlaad();
}

void frmKlopsel::cmdJuist_Click() {
    // The screen holds the focus while the page is marked: a hidden "Juist ?"
    // would hand it to an answer box, where the next key wipes an answer.
    setFocus();
    cmdJuist_->setEnabled(false);
    cmdJuist_->hide();
    // The page number rises before marking, so lblMaxScore_ shows the pages done including this
    // one.
    ++oefeningNr_;
    lblMaxScore_->ZetCaption(QString::number(oefeningNr_));

    ControlePagina pagina;
    for (int k = 0; k < 10; ++k) {
        pagina[k].Woord = lblWoord_[k]->text();
        for (int v = 0; v < AantalVakken(); ++v) {
            pagina[k].Antwoord[v] = txtAntwoord_[k][v]->text();
            pagina[k].Oplossing[v] = txtOplossing_[k][v]->text();
        }
    }
    const Uitslag uitslag =
        oefeningSoort_ == 1 ? ControleerSplitsing(pagina) : ControleerAantal(pagina);
    oplossingTekst_ = uitslag.OplossingTekst;
    paginaPunten_ += uitslag.PaginaPunten;
    // After one page paginaPunten_ equals this page's points: a total of 40 and a page of 17 give
    // 57.
    punten_ += paginaPunten_;
    lblScore_->ZetCaption(QString::number(punten_));

    // The sound plays to its end before the picture and the message come.
    SpeelEffect(werkbalk_->GeluidWaarde(), uitslag.AllesJuist ? goedGeluid_ : foutGeluid_);
    imgControle_->show();
    imgControle_->ZetPicture(uitslag.AllesJuist ? imgGoed_->Picture() : imgFout_->Picture());
    const Verdict verdict = VerdictVoor(uitslag);
    MsgBox(verdict.Tekst, verdict.Pictogram, verdict.Titel);

    // The running total is ranked after every page, into the file as it is
    // now: another screen or another copy of the program may have written it.
    const Resultaat resultaat =
        MaakResultaat(SpelerNaam, oefeningSoort_, oefeningNr_, uitslag.PaginaPunten,
                      oefeningSoort_ == 1 ? 20 : 10, PaginaFouten(pagina, oefeningSoort_));
    // The score is read back from the counter's text, which holds the same value as punten_.
    BewaarScore(scores_, SpelerNaam, lblScore_->text().toDouble(), oefeningSoort_, &resultaat);
    VolgendeOfEinde();
}

void frmKlopsel::imgSluiten_Click() {
    const QString titel = oefeningSoort_ == 1 ? QStringLiteral("EINDE VAN 'KLOPSEL  1'.")
                                              : QStringLiteral("EINDE VAN 'KLOPSEL  2'.");
    const Antwoord a = MsgBox(QStringLiteral("Wil je de 10 hoogste scores zien ?"),
                              Pictogram::Informatie, titel, Knoppen::JaNee);
    // Yes opens the scores screen, No goes back to the menu; the help windows are closed and the
    // screen unloaded either way.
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
    cmdVolgende_->setEnabled(false);
    cmdVolgende_->hide();
    // When the list fails the screen is already unloaded, so nothing further may be touched.
    if (!NieuweOefening()) {
        return;
    }
    // A verdict belongs to the page it marked, never to the new empty one;
    // the child types on in the first box, in either exercise.
    imgControle_->hide();
    txtAntwoord_[0][0]->setFocus();
}

void frmKlopsel::VolgendeOfEinde() {
    // With 10 pages chosen, pages 1 to 9 offer "Volgende" and the tenth ends the series.
    if (oefeningNr_ < aantalOefeningen_) {
        cmdVolgende_->setEnabled(true);
        cmdVolgende_->show();
        // Enter or Space goes on to the next page.
        cmdVolgende_->setFocus();
        return;
    }
    MsgBox(QStringLiteral("Deze oefeningenreeks is ten einde.\r\nJe hebt %1 oefeningen gemaakt.")
               .arg(aantalOefeningen_),
           Pictogram::Informatie, QStringLiteral("EINDE !"));
    fotoNr_ = Willekeur::Trek(8);
    // The photo is decoded at img01_'s own size; a number outside 1..8 gives an empty path.
    img01_->ZetPicture(opSchermMaat(DataPad("Beeld", FotoBestand(fotoNr_)), img01_));
    imgControle_->hide();
    // The solution boxes, buttons and img02_ are not touched here; only the questions, counters,
    // words and answer boxes are hidden or shown.
    toonPagina(false);
    img01_->show();
    // Nothing is left that a key could change: the screen keeps the focus.
    setFocus();
}

void frmKlopsel::toonPagina(bool zichtbaar) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblVraag1_, lblVraag2_, lbl1_, lbl2_,
                                                      lblScore_, lblMaxScore_}) {
        w->setVisible(zichtbaar);
    }
    for (int k = 0; k < 10; ++k) {
        lblWoord_[k]->setVisible(zichtbaar);
        for (int v = 0; v < AantalVakken(); ++v) {
            txtAntwoord_[k][v]->setVisible(zichtbaar);
        }
    }
}

void frmKlopsel::SluitVerzoek() {
    // Closing the window takes the same path as the toolbar's close, with its question about the
    // scores.
    imgSluiten_Click();
}
