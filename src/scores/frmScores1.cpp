#include "frmScores1.h"

#include "Algemeen.h"
#include "Besturing.h"
#include "DataPad.h"
#include "ScoreBestand.h"
#include "ScoreLijst.h"
#include "ScoreOpslag.h"
#include "Twips.h"
#include "Wachtrij.h"

#include <QKeyEvent>
#include <QPointer>

namespace {
QPointer<frmScores1> huidigScherm;

const QColor LijstTekst(0, 0, 192);
const QColor LijstAchtergrond(255, 255, 192);
const QColor KopKleur(0, 0, 128);

Label* maakKop(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats) {
    const LabelStijl stijl{Twips::Letter("Arial", 15.75, false, true), KopKleur, false};
    return new Label(ouder, naam, caption, plaats, stijl);
}

Label* maakUitleg(QWidget* ouder, const QString& naam, const QString& caption, QRect plaats) {
    const LabelStijl stijl{Twips::Letter("Arial", 12, true), Qt::black, false};
    return new Label(ouder, naam, caption, plaats, stijl);
}
} // namespace

frmScores1::frmScores1()
    : Scherm(QStringLiteral("frmScores1"), QStringLiteral("  KLOPSEL -  DE  TOP  10"),
             Vorm::Gecentreerd) {
    // A small tool window that stays out of the task bar.
    setWindowFlags(windowFlags() | Qt::Tool);
    ZetGrootte(6675, 4305);
    ZetAchtergrond(QColor(224, 224, 224));
    bouwLijst();
    bouwLabels();
    cmdSluiten_ = MaakKnop(this, "cmdSluiten", "Sluiten", Twips::Rect(2880, 3600, 1455, 585),
                           Twips::Letter("Arial", 18), QColor(192, 255, 255));
    cmdSluiten_->setDefault(true);
    connect(cmdSluiten_, &QPushButton::clicked, this, &frmScores1::cmdSluiten_Click);
}

void frmScores1::bouwLijst() {
    // The list sits in a disabled box: it shows the rows but takes no input.
    auto* picDisabled = new QWidget(this);
    picDisabled->setObjectName("picDisabled");
    picDisabled->setGeometry(Twips::Rect(240, 600, 6135, 2775));
    picDisabled->setEnabled(false);

    lstScores_ = new QListWidget(picDisabled);
    lstScores_->setObjectName("lstScores");
    lstScores_->setGeometry(Twips::Rect(0, 0, 6135, 2760));
    lstScores_->setFont(Twips::Letter("Courier New", 12, true));
    lstScores_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores_->setItemDelegate(new ScoreLijstTekenaar(lstScores_));
    // Qt's line height for this font is a pixel more than the list leaves each
    // of its ten lines; a grid of a tenth of its height keeps all ten in view.
    const QRect binnen = lstScores_->contentsRect();
    lstScores_->setGridSize(QSize(binnen.width(), binnen.height() / 10));
    // Setting a role without a group sets it in every group, the disabled one
    // included, so the list keeps its colours instead of turning grey.
    ZetAchtergrondKleur(lstScores_, LijstAchtergrond);
    ZetTekstKleur(lstScores_, LijstTekst);
}

void frmScores1::bouwLabels() {
    maakKop(this, "Label3", "Gebruikers :", Twips::Rect(600, 120, 1935, 375));
    // "S" and "O" stand over the character columns of the score and the
    // exercise, measured with the list's own font: a substitute for Courier New
    // need not be 10 pixels a character, as the twips of the layout assume.
    const QRect s = Twips::Rect(4800, 120, 255, 375);
    maakKop(this, "Label5", "S", s.translated(kopX(ScoreKolom) - s.left(), 0));
    const QRect o = Twips::Rect(5520, 120, 255, 375);
    maakKop(this, "Label6", "O", o.translated(kopX(SoortKolom) - o.left(), 0));
    maakUitleg(this, "Label2", "S = Score", Twips::Rect(360, 3480, 2055, 375));
    maakUitleg(this, "Label4", "O = Klopsel ( 1 of 2 )", Twips::Rect(360, 3840, 2775, 375));
}

int frmScores1::kopX(int kolom) const {
    lstScores_->ensurePolished();
    const QPoint lijst = lstScores_->mapTo(this, QPoint(0, 0));
    return qRound(lijst.x() + KolomX(*lstScores_, kolom));
}

void frmScores1::Laad() {
    lstScores_->clear();
    tabel_ = TeTonenTabel(HuidigeScorePlek(), WachtrijPad());
    VulScoreLijst(*lstScores_, tabel_);
}

void frmScores1::ToonTabel(const ScoreTabel& tabel) {
    VulScoreLijst(*lstScores_, tabel);
}

void frmScores1::cmdSluiten_Click() {
    ToonMenu();
    Ontlaad();
}

void frmScores1::SluitVerzoek() {
    cmdSluiten_Click();
}

void frmScores1::keyPressEvent(QKeyEvent* e) {
    // Enter presses the default button wherever the focus is.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdSluiten_->click();
        return;
    }
    Scherm::keyPressEvent(e);
}

frmScores1* BestaandScoresScherm() {
    if (huidigScherm && !huidigScherm->IsOntladen()) {
        return huidigScherm;
    }
    return nullptr;
}

frmScores1& ScoresScherm() {
    if (frmScores1* scherm = BestaandScoresScherm()) {
        return *scherm;
    }
    huidigScherm = new frmScores1;
    huidigScherm->Laad();
    return *huidigScherm;
}
