/*
 * Builds the teacher's word page: a text box of words on the left and a table of klankgroepen on
 * the right, both fed from one WoordenBlad that holds the rows. Typing in the box runs ZetWoorden
 * and refills the whole table; editing a klankgroep cell runs ZetKlankgroep and redoes only that
 * row's remark and colour. The flag vullen_ marks the moments when the page itself writes cells,
 * so the cellChanged signals raised by that writing are not taken for the teacher's edits. Saving
 * first asks the blad for a row that cannot go into the list, then writes the file, then reads
 * again which list the children use.
 */
#include "WoordenPagina.h"

#include "DataPad.h"
#include "GewoonBestand.h"
#include "Instellingen.h"
#include "WoordLijst.h"
#include "Woordcontrole.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Rood marks a row that cannot be saved, Oranje a row whose proposal the rules doubt; toonRij
// picks between them.
const QColor Rood(0xFF, 0xD8, 0xD8);
const QColor Oranje(0xFF, 0xEE, 0xC8);

// Columns: the word, its four klankgroepen, and what to do about it.
constexpr int EersteVak = 1;
// Opmerking is the sixth column and also the end of the editable range: celGewijzigd accepts only
// EersteVak <= kolom < Opmerking, so columns 1 to 4.
constexpr int Opmerking = 5;

// Plain text, so a word or path with markup characters shows as typed.
QLabel* maakLabel(const char* naam) {
    auto* label = new QLabel;
    label->setObjectName(naam);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// Dutch singular against plural: 1 gives "1 woord", 0 or 3 give "0 woorden" or "3 woorden".
QString aantalWoorden(qsizetype n) {
    return n == 1 ? QStringLiteral("1 woord") : QStringLiteral("%1 woorden").arg(n);
}

// Without ItemIsEditable the word and remark cells cannot be typed in, so only the four klankgroep
// cells raise cellChanged from the teacher.
QTableWidgetItem* vasteCel(const QString& tekst) {
    auto* cel = new QTableWidgetItem(tekst);
    cel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return cel;
}
} // namespace

// The rules' data, loaded once for the page; a missing package leaves the teacher typing.
struct WoordenPagina::Bronnen {
    // Patronen is null when the patterns fail to load; the constructor then tells the teacher to
    // type the klankgroepen herself.
    std::unique_ptr<klopselwoorden::Afbreekpatronen> Patronen =
        klopselwoorden::Afbreekpatronen::Laad(klopselwoorden::StandaardPatronen);
    klopselwoorden::Woordenboek Boek;
    // Members initialise in declaration order, so Boek exists before LaadWoordenboek fills it
    // here.
    bool BoekGeladen = klopselwoorden::LaadWoordenboek(klopselwoorden::StandaardWoordenboek, Boek);
};

// bronnen_ is declared before blad_, so it is built first and destroyed last, and the raw pointers
// blad_ holds into it stay valid for blad_'s whole life.
WoordenPagina::WoordenPagina(QWidget* ouder) : QWidget(ouder), bronnen_(new Bronnen) {
    setObjectName("WoordenPagina");
    // The book is handed over only when it loaded, so a failed load gives the blad a null pointer
    // rather than a partly filled book.
    blad_ = std::make_unique<WoordenBlad>(bronnen_->Patronen.get(),
                                          bronnen_->BoekGeladen ? &bronnen_->Boek : nullptr);
    auto* lagen = new QVBoxLayout(this);

    lblMelding_ = maakLabel("lblWoordenMelding");
    lblMelding_->setStyleSheet(
        "QLabel { background: #FFF7E0; border: 1px solid #E0C070; padding: 8px; }");
    lblMelding_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lagen->addWidget(lblMelding_);

    auto* bovenaan = new QHBoxLayout;
    lblInGebruik_ = maakLabel("lblInGebruik");
    bovenaan->addWidget(lblInGebruik_, 1);
    cmdOpenLijst_ = new QPushButton(QStringLiteral("Lijst in gebruik &openen"));
    cmdOpenLijst_->setObjectName("cmdOpenLijst");
    bovenaan->addWidget(cmdOpenLijst_);
    lagen->addLayout(bovenaan);

    auto* splitser = new QSplitter(Qt::Horizontal);
    auto* links = new QWidget;
    auto* linksLagen = new QVBoxLayout(links);
    linksLagen->setContentsMargins(0, 0, 0, 0);
    auto* uitleg = maakLabel("lblWoordenUitleg");
    uitleg->setText(QStringLiteral("Typ of plak de woorden, één per regel. Rechts staan de "
                                   "klankgroepen die Klopsel voorstelt; klik erop om ze te "
                                   "veranderen."));
    linksLagen->addWidget(uitleg);
    txtWoorden_ = new QPlainTextEdit;
    txtWoorden_->setObjectName("txtWoorden");
    txtWoorden_->setPlaceholderText(QStringLiteral("oma\nfiets\npannenkoek"));
    linksLagen->addWidget(txtWoorden_, 1);
    // Opening the page puts the cursor where the words go.
    setFocusProxy(txtWoorden_);
    splitser->addWidget(links);

    tblWoorden_ = new QTableWidget(0, 6);
    tblWoorden_->setObjectName("tblWoorden");
    tblWoorden_->setHorizontalHeaderLabels({QStringLiteral("Woord"), QStringLiteral("1"),
                                            QStringLiteral("2"), QStringLiteral("3"),
                                            QStringLiteral("4"), QStringLiteral("Opmerking")});
    tblWoorden_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblWoorden_->horizontalHeader()->setSectionResizeMode(Opmerking, QHeaderView::Stretch);
    tblWoorden_->setWordWrap(true);
    splitser->addWidget(tblWoorden_);
    splitser->setStretchFactor(0, 1);
    splitser->setStretchFactor(1, 3);
    lagen->addWidget(splitser, 1);

    auto* onderaan = new QHBoxLayout;
    lblBewaard_ = maakLabel("lblBewaard");
    onderaan->addWidget(lblBewaard_, 1);
    cmdBewaarKlas_ = new QPushButton(QStringLiteral("Bewaren voor de &klas"));
    cmdBewaarKlas_->setObjectName("cmdBewaarKlas");
    cmdBewaarMij_ = new QPushButton(QStringLiteral("Bewaren voor &mij alleen"));
    cmdBewaarMij_->setObjectName("cmdBewaarMij");
    onderaan->addWidget(cmdBewaarKlas_);
    onderaan->addWidget(cmdBewaarMij_);
    lagen->addLayout(onderaan);

    // With no class list set, the class button is disabled and its tooltip says which setting to
    // add; BewaarVoorKlas checks the setting again anyway.
    if (!WoordenBestandUitInstelling()) {
        cmdBewaarKlas_->setEnabled(false);
        cmdBewaarKlas_->setToolTip(QStringLiteral(
            "Er is geen lijst voor de klas ingesteld: zet in klopsel.conf onder [Woorden] "
            "de regel Bestand= met het bestand in de map van de klas."));
    }
    if (!bronnen_->Patronen) {
        lblBewaard_->setText(QStringLiteral("Klopsel kan geen klankgroepen voorstellen: het "
                                            "pakket hyphen-nl ontbreekt. Typ ze zelf in."));
    }

    connect(txtWoorden_, &QPlainTextEdit::textChanged, this, &WoordenPagina::woordenGewijzigd);
    connect(tblWoorden_, &QTableWidget::cellChanged, this, &WoordenPagina::celGewijzigd);
    connect(cmdOpenLijst_, &QPushButton::clicked, this, &WoordenPagina::OpenLijstInGebruik);
    connect(cmdBewaarKlas_, &QPushButton::clicked, this, &WoordenPagina::BewaarVoorKlas);
    connect(cmdBewaarMij_, &QPushButton::clicked, this, &WoordenPagina::BewaarVoorMij);
    // Runs last so that melding_ is already filled when the constructor returns; frmOverzicht
    // reads Melding right after making the page.
    toonInGebruik();
}

WoordenPagina::~WoordenPagina() = default;

QString WoordenPagina::Melding() const {
    return melding_;
}

// Each line of Overgeslagen becomes one line of melding_, and the notice label hides when there
// are none; without a Fout the label names the path and the word count.
void WoordenPagina::toonInGebruik() {
    const GekozenWoordLijst lijst = KiesWoordLijst(RegelEis::Leerkracht);
    melding_ = lijst.Overgeslagen.join(QLatin1Char('\n'));
    lblMelding_->setText(melding_);
    lblMelding_->setVisible(!melding_.isEmpty());
    const QString wat = lijst.Fout.isEmpty()
                            ? QStringLiteral("De kinderen oefenen nu met \"%1\" (%2).")
                                  .arg(lijst.Pad, aantalWoorden(lijst.Regels.size()))
                            : lijst.Fout;
    lblInGebruik_->setText(wat);
}

void WoordenPagina::woordenGewijzigd() {
    // Every keystroke rebuilds all rows, and the blad keeps each word's klankgroepen, so a rebuild
    // loses no edit.
    blad_->ZetWoorden(txtWoorden_->toPlainText());
    vulTabel();
}

void WoordenPagina::vulTabel() {
    // Set for the whole fill: each setItem below raises cellChanged, and without this flag
    // celGewijzigd would record every proposal as a teacher's edit.
    vullen_ = true;
    const auto& rijen = blad_->Rijen();
    // Growing or shrinking the row count here drops rows of words that were removed; setItem then
    // replaces the cells of the rows that stay.
    tblWoorden_->setRowCount(static_cast<int>(rijen.size()));
    for (int r = 0; r < rijen.size(); ++r) {
        tblWoorden_->setItem(r, 0, vasteCel(rijen[r].Woord));
        for (int v = 0; v < 4; ++v) {
            tblWoorden_->setItem(r, EersteVak + v, new QTableWidgetItem(rijen[r].Klankgroepen[v]));
        }
        toonRij(r);
    }
    vullen_ = false;
}

// A reason it cannot be saved wins over a doubt, so such a row is red even when the rules also
// doubt it; with neither, kleur stays invalid and a default QBrush clears any colour the row had.
void WoordenPagina::toonRij(int rij) {
    const QString reden = blad_->Reden(rij);
    const QString twijfel = blad_->Rijen()[rij].Twijfel;
    QString opmerking;
    QColor kleur;
    if (!reden.isEmpty()) {
        opmerking = QStringLiteral("Kan niet: ") + reden;
        kleur = Rood;
    } else if (!twijfel.isEmpty()) {
        opmerking = QStringLiteral("Kijk na: ") + twijfel;
        kleur = Oranje;
    }
    // Saves and restores vullen_ rather than clearing it, because toonRij runs both inside
    // vulTabel, where vullen_ must stay true, and from celGewijzigd.
    const bool eerder = vullen_;
    vullen_ = true;
    QTableWidgetItem* cel = vasteCel(opmerking);
    cel->setToolTip(opmerking);
    tblWoorden_->setItem(rij, Opmerking, cel);
    // Every cell of the row, word and remark included, gets the same background.
    for (int k = 0; k < tblWoorden_->columnCount(); ++k) {
        if (QTableWidgetItem* c = tblWoorden_->item(rij, k)) {
            c->setBackground(kleur.isValid() ? QBrush(kleur) : QBrush());
        }
    }
    vullen_ = eerder;
}

void WoordenPagina::celGewijzigd(int rij, int kolom) {
    // Skips the page's own writes and the word and remark columns, which the teacher cannot edit
    // anyway.
    if (vullen_ || kolom < EersteVak || kolom >= Opmerking) {
        return;
    }
    // Table column 1..4 maps to vak 0..3: an edit in column 3 goes into vak 2.
    blad_->ZetKlankgroep(rij, kolom - EersteVak, tblWoorden_->item(rij, kolom)->text());
    // Only this row's remark and colour are redone; the rest of the table is left as it is.
    toonRij(rij);
}

void WoordenPagina::OpenLijstInGebruik() {
    const GekozenWoordLijst lijst = KiesWoordLijst(RegelEis::Leerkracht);
    // LaadLijst takes the file's own klankgroepen, not proposals.
    blad_->LaadLijst(lijst.Regels);
    {
        // Blocking textChanged keeps the text set here from running back through woordenGewijzigd
        // and ZetWoorden; vulTabel is called once directly instead.
        const QSignalBlocker stil(txtWoorden_);
        txtWoorden_->setPlainText(blad_->Woorden());
    }
    vulTabel();
    lblBewaard_->setText(QStringLiteral("Geopend: \"%1\".").arg(lijst.Pad));
}

bool WoordenPagina::BewaarVoorKlas() {
    const auto pad = WoordenBestandUitInstelling();
    // When no class list is set this returns false without writing or showing a message.
    return pad && bewaar(*pad, QStringLiteral("de klas"));
}

bool WoordenPagina::BewaarVoorMij() {
    const QString pad = EigenWoordLijstPad();
    // Makes the folder of the own list first so the file can be written into it.
    QDir().mkpath(QFileInfo(pad).absolutePath());
    return bewaar(pad, QStringLiteral("jou alleen"));
}

bool WoordenPagina::bewaar(const QString& pad, const QString& voorWie) {
    // The checks run in order: no words, then the first row that cannot go in, then the write
    // itself.
    const int fout = blad_->EersteFout();
    if (blad_->Rijen().isEmpty()) {
        lblBewaard_->setText(QStringLiteral("Er staan nog geen woorden in de lijst."));
        return false;
    }
    if (fout >= 0) {
        lblBewaard_->setText(QStringLiteral("Niet bewaard: \"%1\" kan niet in de lijst (%2). "
                                            "Verbeter het woord of haal het weg.")
                                 .arg(blad_->Rijen()[fout].Woord, blad_->Reden(fout)));
        // Puts the cursor on the first klankgroep cell of the faulty row, so the teacher lands
        // where the change is needed.
        tblWoorden_->setCurrentCell(fout, EersteVak);
        return false;
    }
    QString waarom;
    if (!SchrijfGewoonBestand(pad, blad_->AlsBestand(), &waarom)) {
        lblBewaard_->setText(QStringLiteral("Niet bewaard in \"%1\": %2.")
                                 .arg(QDir::toNativeSeparators(pad), waarom));
        return false;
    }
    lblBewaard_->setText(QStringLiteral("Bewaard voor %1 in \"%2\": %3. De kinderen "
                                        "oefenen ermee vanaf hun volgende pagina.")
                             .arg(voorWie, pad, aantalWoorden(blad_->Rijen().size())));
    // After a write the "in use" text and notice are read again, since the saved file may now be
    // the list the children practise with.
    toonInGebruik();
    return true;
}
