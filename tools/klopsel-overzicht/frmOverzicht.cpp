/*
 * Main window of the teacher's overview: a Klas tab with the children, the class's most frequent
 * wrong words and kinds of mistake, and for the chosen child a progress chart and its own tables,
 * then the Woorden tab and any page added through VoegPaginaToe. The log is read on a worker
 * thread via QtConcurrent into a shared KlasLezing; ontvang decides what log_ holds, toonLog
 * builds the status and problem text, toonCijfers fills the class tables for the chosen period and
 * toonKind fills the child's part. A QFileSystemWatcher on the log and its folder restarts a
 * single-shot timer, so a burst of changes leads to one new reading. One reading runs at a time; a
 * request during a run sets nogEens_ and is served when that run ends. File dialogs go through a
 * BestandVragen object, so another can be passed in place of the Qt dialogs.
 */
#include "frmOverzicht.h"

#include "GewoonBestand.h"
#include "OverzichtTabel.h"
#include "VoortgangGrafiek.h"
#include "WoordenPagina.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// A kind of mistake is read whole; a name may be cut short, so the other
// columns stay in sight.
constexpr int SoortBreedte = 36;
// Below these percentages a child needs help, or a close look.
constexpr int HulpGrens = 60;
// With HulpGrens this gives three bands: 59% is red, 79% orange, 80% green.
constexpr int LetOpGrens = 80;
// A log that changes is read again this long after its last change, so a
// class marking pages at once costs one reading, not thirty.
constexpr int UitstelMs = 400;

// Built once on first use and shared by every date cell after that.
const QLocale& nederlands() {
    static const QLocale taal(QLocale::Dutch, QLocale::Netherlands);
    return taal;
}

TabelCel tekstCel(const QString& tekst) {
    return {tekst};
}

// The number goes in both as text and as a numeric value, so the cell can carry the figure apart
// from its shown text.
TabelCel getalCel(int getal) {
    return {QString::number(getal), getal, {}, {}, false, true};
}

// The Julian day number gives each date a numeric value that follows the calendar, unlike the
// Dutch text; the ISO date is passed as well.
TabelCel dagCel(const QDate& dag) {
    return {nederlands().toString(dag, QStringLiteral("ddd d MMM yyyy")), double(dag.toJulianDay()),
            dag.toString(Qt::ISODate)};
}

// The colour follows the percentage shown, so both agree with the legend.
TabelCel procentCel(const KindCijfers& k) {
    // A child with no pages in the period gets -1 and a grey cell; in the ascending Gemiddeld
    // column -1 comes before every real share, which is why toonCijfers skips such rows when it
    // picks a child.
    if (k.Paginas == 0) {
        return {QStringLiteral("niet geoefend"), -1.0, {}, QColor(0xE4, 0xE4, 0xE4), false, true};
    }
    // The colour is chosen from the shown Procent, so 75% is orange; the value passed alongside it
    // is k.Aandeel, not the rounded percentage.
    const QColor kleur = k.Procent < HulpGrens    ? QColor(0xF6, 0xB8, 0xB8)
                         : k.Procent < LetOpGrens ? QColor(0xFF, 0xDF, 0xA6)
                                                  : QColor(0xC9, 0xEC, 0xC9);
    return {QStringLiteral("%1%").arg(k.Procent),
            k.Aandeel,
            QString::number(k.Procent),
            kleur,
            k.Procent < HulpGrens,
            true};
}

// An empty answer is shown as "(leeg)" so the cell is not blank.
QString getyptTekst(const QString& antwoord) {
    return antwoord.isEmpty() ? QStringLiteral("(leeg)") : antwoord;
}

QString naamTekst(const QString& naam) {
    // simplified() makes a name of only spaces count as empty.
    return naam.simplified().isEmpty() ? QStringLiteral("(zonder naam)") : naam;
}

// With metKinderen the Kinderen column comes between Keer fout and Juist; woordKoppen must add its
// header at the same place, or headers and cells would be out of line.
QList<TabelRij> woordRijen(const QList<WoordCijfers>& woorden, bool metKinderen) {
    QList<TabelRij> rijen;
    rijen.reserve(woorden.size());
    for (const WoordCijfers& w : woorden) {
        // The first three cells are the same for class and child tables.
        TabelRij rij{{tekstCel(w.Woord), getalCel(w.Oefening), getalCel(w.KeerFout)}};
        if (metKinderen) {
            rij.Cellen.append(getalCel(w.Kinderen));
        }
        rij.Cellen << tekstCel(w.Juist) << tekstCel(getyptTekst(w.VaakstGetypt));
        rijen.append(rij);
    }
    return rijen;
}

QList<TabelRij> soortRijen(const QList<SoortCijfers>& soorten) {
    QList<TabelRij> rijen;
    for (const SoortCijfers& s : soorten) {
        // Each kind of mistake gives one row of three cells, matching soortKoppen.
        rijen.append({{tekstCel(SoortTekst(s.Soort)), getalCel(s.Keer), tekstCel(s.Voorbeeld)}});
    }
    return rijen;
}

// Same column order as woordRijen for the same flag.
QStringList woordKoppen(bool metKinderen) {
    QStringList koppen{QStringLiteral("Woord"), QStringLiteral("Oefening"),
                       QStringLiteral("Keer fout")};
    if (metKinderen) {
        koppen << QStringLiteral("Kinderen");
    }
    return koppen << QStringLiteral("Juist") << QStringLiteral("Vaakst getypt");
}

const QStringList& soortKoppen() {
    static const QStringList koppen{QStringLiteral("Soort fout"), QStringLiteral("Keer"),
                                    QStringLiteral("Voorbeeld (het laatste)")};
    return koppen;
}

// simplified() first folds runs of whitespace into one space, then every character that is not a
// letter or digit becomes '-': "de klas 3" gives "de-klas-3"; an empty result becomes "kind".
QString veiligeBestandsnaam(const QString& naam) {
    QString uit;
    for (const QChar c : naam.simplified()) {
        uit += c.isLetterOrNumber() ? c : QChar(u'-');
    }
    return uit.isEmpty() ? QStringLiteral("kind") : uit;
}

QString standaardMap() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QGroupBox* groepMet(const QString& titel, QWidget* inhoud) {
    auto* groep = new QGroupBox(titel);
    auto* lagen = new QVBoxLayout(groep);
    lagen->addWidget(inhoud);
    return groep;
}

// Runs on the worker thread; the shared stop flag stays alive while this runs even if the window
// has made a new one. Gegevens is built only from a log read in full; for any other state it keeps
// its default.
std::shared_ptr<const KlasLezing> leesKlas(const QString& pad,
                                           std::shared_ptr<std::atomic<bool>> stoppen) {
    LogboekLezing lezing = LeesLogboekBestand(pad, stoppen.get());
    auto uit = std::make_shared<KlasLezing>();
    uit->Toestand = lezing.Toestand;
    uit->Waarom = lezing.Waarom;
    uit->Afgekapt = lezing.Log.Afgekapt;
    if (lezing.Toestand == LogToestand::Gelezen) {
        uit->Gegevens = MaakKlas(std::move(lezing.Log));
    }
    return uit;
}
} // namespace

QString QtBestandVragen::Openen(QWidget* ouder, const QString& titel, const QString& map,
                                const QString& soorten) {
    return QFileDialog::getOpenFileName(ouder, titel, map, soorten);
}

QString QtBestandVragen::Bewaren(QWidget* ouder, const QString& titel, const QString& voorstel,
                                 const QString& soorten) {
    return QFileDialog::getSaveFileName(ouder, titel, voorstel, soorten);
}

// A null vragen means the real Qt file dialogs are used.
frmOverzicht::frmOverzicht(Vandaag vandaag, std::shared_ptr<BestandVragen> vragen, QWidget* ouder)
    : QMainWindow(ouder), vandaag_(std::move(vandaag)),
      vragen_(vragen ? std::move(vragen) : std::make_shared<QtBestandVragen>()) {
    setObjectName("frmOverzicht");
    paginas_ = new QTabWidget;
    paginas_->setObjectName("tabPaginas");
    paginas_->setDocumentMode(true);
    paginas_->addTab(bouwKlasPagina(), QStringLiteral("&Klas"));
    auto* woorden = new WoordenPagina;
    VoegPaginaToe(woorden, QStringLiteral("W&oorden"));
    // A teacher's list the children cannot use is flagged before she opens the page.
    if (!woorden->Melding().isEmpty()) {
        paginas_->setTabIcon(paginas_->indexOf(woorden),
                             style()->standardIcon(QStyle::SP_MessageBoxWarning));
    }
    setCentralWidget(paginas_);

    statusTekst_ = new QLabel;
    statusTekst_->setObjectName("lblStatus");
    statusTekst_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(statusTekst_, 1);
    bouwMenu();

    // Each radio button's id is its PeriodeKeuze value, so the id casts straight back.
    connect(periodes_, &QButtonGroup::idClicked, this,
            [this](int id) { ZetPeriode(static_cast<PeriodeKeuze>(id)); });
    connect(kinderen_, &OverzichtTabel::KeuzeVeranderd, this, &frmOverzicht::toonKind);
    // ontvang runs on the GUI thread when the worker finishes.
    connect(&lezer_, &QFutureWatcherBase::finished, this, &frmOverzicht::ontvang);
    uitstel_.setSingleShot(true);
    uitstel_.setInterval(UitstelMs);
    connect(&uitstel_, &QTimer::timeout, this, &frmOverzicht::leesOpnieuw);
    // Each change restarts the single-shot timer, so the reading starts only UitstelMs after the
    // last change.
    connect(&wachter_, &QFileSystemWatcher::fileChanged, &uitstel_, qOverload<>(&QTimer::start));
    connect(&wachter_, &QFileSystemWatcher::directoryChanged, &uitstel_,
            qOverload<>(&QTimer::start));
}

frmOverzicht::~frmOverzicht() {
    // A reading still running is told to stop and awaited: it works on this window's log.
    if (stoppen_) {
        // stoppen_ is null when no reading was ever started; waitForFinished returns at once in
        // that case.
        stoppen_->store(true);
    }
    lezer_.waitForFinished();
}

QWidget* frmOverzicht::bouwKlasPagina() {
    auto* pagina = new QWidget;
    auto* lagen = new QVBoxLayout(pagina);
    auto* keuzes = new QHBoxLayout;
    keuzes->addWidget(new QLabel(QStringLiteral("Periode:")));
    periodes_ = new QButtonGroup(this);
    const std::pair<PeriodeKeuze, QString> knoppen[] = {
        {PeriodeKeuze::DezeWeek, QStringLiteral("Deze &week")},
        {PeriodeKeuze::DezeMaand, QStringLiteral("Deze &maand")},
        {PeriodeKeuze::Alles, QStringLiteral("&Alles")}};
    for (const auto& [keuze, tekst] : knoppen) {
        auto* knop = new QRadioButton(tekst);
        knop->setObjectName(QStringLiteral("optPeriode(%1)").arg(static_cast<int>(keuze)));
        periodes_->addButton(knop, static_cast<int>(keuze));
        keuzes->addWidget(knop);
    }
    // Alles is checked from the start; periode() relies on some button being checked for
    // checkedId.
    periodes_->button(static_cast<int>(PeriodeKeuze::Alles))->setChecked(true);
    keuzes->addStretch();
    lagen->addLayout(keuzes);

    melding_ = new QLabel;
    melding_->setObjectName("lblMelding");
    melding_->setTextFormat(Qt::PlainText);
    melding_->setWordWrap(true);
    melding_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    melding_->setStyleSheet(
        "QLabel { background: #FFF7E0; border: 1px solid #E0C070; padding: 8px; }");
    melding_->hide();
    lagen->addWidget(melding_);

    auto* splitser = new QSplitter(Qt::Horizontal);
    splitser->addWidget(bouwKinderen());
    splitser->addWidget(bouwKind());
    // Half and half: the children's table needs room for all four columns.
    splitser->setStretchFactor(0, 1);
    splitser->setStretchFactor(1, 1);
    // Equal starting sizes; with equal stretch factors the split stays half and half when the
    // window is resized.
    splitser->setSizes({1000, 1000});
    lagen->addWidget(splitser, 1);
    return pagina;
}

void frmOverzicht::bouwMenu() {
    QMenu* bestand = menuBar()->addMenu(QStringLiteral("&Bestand"));
    bestand->addAction(QStringLiteral("Logboek &openen…"), QKeySequence::Open, this,
                       &frmOverzicht::kiesLog);
    bestand->addAction(QStringLiteral("&Vernieuwen"), QKeySequence::Refresh, this,
                       &frmOverzicht::leesOpnieuw);
    bestand->addSeparator();
    bestand->addAction(QStringLiteral("&Grafiek bewaren als PNG…"), this,
                       &frmOverzicht::bewaarGrafiek);
    bestand->addAction(QStringLiteral("&Kinderen bewaren als CSV…"), this,
                       [this] { bewaarTabel(kinderen_, QStringLiteral("kinderen")); });
    bestand->addAction(QStringLiteral("Woorden van de &klas bewaren als CSV…"), this,
                       [this] { bewaarTabel(klasWoorden_, QStringLiteral("woorden-klas")); });
    bestand->addAction(QStringLiteral("Woorden van het kin&d bewaren als CSV…"), this, [this] {
        bewaarTabel(kindWoorden_, QStringLiteral("woorden-") + veiligeBestandsnaam(kindNaam_));
    });
    bestand->addSeparator();
    bestand->addAction(QStringLiteral("&Afsluiten"), QKeySequence::Quit, this, &QWidget::close);
}

QWidget* frmOverzicht::bouwKinderen() {
    auto* kolom = new QWidget;
    auto* lagen = new QVBoxLayout(kolom);
    lagen->setContentsMargins(0, 0, 0, 0);

    auto* groep = new QGroupBox(QStringLiteral("Kinderen (wie hulp nodig heeft staat bovenaan)"));
    auto* binnen = new QVBoxLayout(groep);
    kinderen_ = new OverzichtTabel("tblKinderen",
                                   {QStringLiteral("Naam"), QStringLiteral("Pagina's"),
                                    QStringLiteral("Gemiddeld"), QStringLiteral("Laatst geoefend")},
                                   2, Qt::AscendingOrder);
    binnen->addWidget(kinderen_);
    auto* uitleg = new QLabel(QStringLiteral(
        "Gemiddeld: rood onder 60% (heeft hulp nodig), oranje onder 80%, groen vanaf 80%; "
        "grijs: niet geoefend in deze periode."));
    uitleg->setWordWrap(true);
    binnen->addWidget(uitleg);
    lagen->addWidget(groep, 3);

    // Class words sort on Keer fout, most first; the child's table below uses the same column
    // without Kinderen before it.
    klasWoorden_ = new OverzichtTabel("tblKlasWoorden", woordKoppen(true), 2, Qt::DescendingOrder);
    lagen->addWidget(groepMet(QStringLiteral("Vaak fout in de klas"), klasWoorden_), 2);
    klasSoorten_ =
        new OverzichtTabel("tblKlasSoorten", soortKoppen(), 1, Qt::DescendingOrder, SoortBreedte);
    lagen->addWidget(groepMet(QStringLiteral("Wat de klas fout doet"), klasSoorten_), 1);
    return kolom;
}

QWidget* frmOverzicht::bouwKind() {
    auto* kolom = new QWidget;
    auto* lagen = new QVBoxLayout(kolom);
    lagen->setContentsMargins(0, 0, 0, 0);
    grafiek_ = new VoortgangGrafiek;
    grafiek_->setMinimumHeight(220);
    lagen->addWidget(grafiek_, 3);

    auto* groep = new QGroupBox;
    auto* binnen = new QVBoxLayout(groep);
    kindKop_ = new QLabel;
    kindKop_->setObjectName("lblKind");
    kindKop_->setTextFormat(Qt::PlainText);
    kindKop_->setWordWrap(true);
    QFont vet = kindKop_->font();
    vet.setBold(true);
    kindKop_->setFont(vet);
    binnen->addWidget(kindKop_);
    kindSoorten_ =
        new OverzichtTabel("tblKindSoorten", soortKoppen(), 1, Qt::DescendingOrder, SoortBreedte);
    binnen->addWidget(kindSoorten_, 1);
    kindWoorden_ = new OverzichtTabel("tblKindWoorden", woordKoppen(false), 2, Qt::DescendingOrder);
    binnen->addWidget(kindWoorden_, 2);
    lagen->addWidget(groep, 3);
    return kolom;
}

void frmOverzicht::VoegPaginaToe(QWidget* pagina, const QString& titel) {
    paginas_->addTab(pagina, titel);
}

const Klas& frmOverzicht::Gegevens() const {
    static const Klas Leeg;
    // Before any reading there is no log_, and the empty Klas lets callers always get a reference.
    return log_ ? log_->Gegevens : Leeg;
}

void frmOverzicht::Open(const QString& pad) {
    // Another path forgets the old figures and whether a reading ever worked; reopening the same
    // path keeps them, so a failed reread still shows the last figures.
    if (pad != pad_) {
        ooitGelezen_ = false;
        log_.reset();
    }
    pad_ = pad;
    setWindowTitle(QFileInfo(pad).fileName());
    volgBestand();
    leesOpnieuw();
}

// Watches the log and its folder: a writer that replaces the file (a rename
// over it) ends the watch on the old one, and the folder's change brings it back.
void frmOverzicht::volgBestand() {
    // Old paths are removed first, so the log opened before is no longer watched.
    if (!wachter_.files().isEmpty()) {
        wachter_.removePaths(wachter_.files());
    }
    if (!wachter_.directories().isEmpty()) {
        wachter_.removePaths(wachter_.directories());
    }
    const QString map = QFileInfo(pad_).absolutePath();
    // Each path is watched only if it exists now; ontvang calls this again after each reading, so
    // a log that appears or is replaced gets its watch back.
    if (QFileInfo(map).isDir()) {
        wachter_.addPath(map);
    }
    if (QFileInfo(pad_).isFile()) {
        wachter_.addPath(pad_);
    }
}

void frmOverzicht::leesOpnieuw() {
    // A reading is already running: this request is noted and repeated by ontvang.
    if (lezer_.isRunning()) {
        nogEens_ = true;
        return;
    }
    nogEens_ = false;
    if (log_ == nullptr) {
        // The "reading" text shows only before the first figures arrive; later readings leave the
        // old status in place until they end.
        statusTekst_->setText(QStringLiteral("Logboek lezen…"));
    }
    // Each reading gets its own stop flag; the destructor reaches only the latest, the one lezer_
    // waits for.
    stoppen_ = std::make_shared<std::atomic<bool>>(false);
    lezer_.setFuture(QtConcurrent::run(leesKlas, pad_, stoppen_));
}

void frmOverzicht::ontvang() {
    const std::shared_ptr<const KlasLezing> nieuw = lezer_.result();
    // A stopped reading changes nothing on screen.
    if (nieuw->Toestand == LogToestand::Afgebroken) {
        return;
    }
    // The new result replaces log_ when it read well, or when there were no good figures before;
    // otherwise a copy of the old result gets the new state and reason, and the KlasLezing already
    // shared is left unchanged.
    if (nieuw->Toestand == LogToestand::Gelezen || !log_ ||
        log_->Toestand != LogToestand::Gelezen) {
        log_ = nieuw;
    } else {
        // The figures read before stay in sight; the message says they are old.
        auto oud = std::make_shared<KlasLezing>(*log_);
        oud->Toestand = nieuw->Toestand;
        oud->Waarom = nieuw->Waarom;
        log_ = oud;
    }
    if (nieuw->Toestand == LogToestand::Gelezen) {
        // Set only on success, so gelezenOm_ always names the last good reading.
        gelezenOm_ = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    }
    volgBestand();
    toonLog();
    // Updated after toonLog, so toonLog still sees whether an earlier reading worked: a missing
    // log counts as "not yet there" until one reading has succeeded, and as "gone" after.
    ooitGelezen_ = ooitGelezen_ || nieuw->Toestand == LogToestand::Gelezen;
    emit Geladen();
    // A change that came in while reading starts one more reading now.
    if (nogEens_) {
        leesOpnieuw();
    }
}

void frmOverzicht::toonLog() {
    const QString pad = QDir::toNativeSeparators(pad_);
    QString probleem;
    switch (log_->Toestand) {
    case LogToestand::Ontbreekt:
        probleem = ooitGelezen_
                       ? QStringLiteral("Het logboek is er niet meer: %1").arg(pad)
                       : QStringLiteral("Er is nog geen logboek. Klopsel schrijft het na elke "
                                        "nagekeken pagina in dit bestand: %1")
                             .arg(pad);
        break;
    case LogToestand::MapOntbreekt:
        probleem = QStringLiteral("De map van het logboek is er niet of is niet bereikbaar "
                                  "(is de gedeelde map nog verbonden?): %1")
                       .arg(pad);
        break;
    case LogToestand::Onleesbaar:
        probleem =
            QStringLiteral("Het logboek %1 kan niet gelezen worden: %2.").arg(pad, log_->Waarom);
        break;
    case LogToestand::Gelezen:
    // No problem text for these; a stopped reading never reaches here because ontvang returns
    // first.
    case LogToestand::Afgebroken:
        break;
    }
    // Old figures are mentioned only when a reading once succeeded and it held at least one
    // record.
    const bool metCijfers = !gelezenOm_.isEmpty() && log_->Gegevens.Log.Records.size() > 0;
    if (!probleem.isEmpty() && metCijfers && ooitGelezen_) {
        probleem += QStringLiteral(" De cijfers zijn van de laatste keer dat het lukte (%1).")
                        .arg(gelezenOm_);
    }
    probleem_ = probleem;

    QString status;
    if (log_->Toestand == LogToestand::Gelezen) {
        const Logboek& log = log_->Gegevens.Log;
        status = QStringLiteral("%1 — %2 pagina's").arg(pad).arg(log.Records.size());
        if (log.Overgeslagen > 0) {
            status += log.Overgeslagen == 1
                          ? QStringLiteral(" — 1 regel overgeslagen")
                          : QStringLiteral(" — %1 regels overgeslagen").arg(log.Overgeslagen);
        }
        if (log_->Afgekapt) {
            // MaxLogGrootte is in bytes; integer division by 1024*1024 gives whole megabytes.
            status += QStringLiteral(" — het logboek is te groot: alleen de eerste %1 MB gelezen")
                          .arg(MaxLogGrootte / (1024 * 1024));
        }
        status += QStringLiteral(" — gelezen om %1").arg(gelezenOm_);
    } else {
        status = QStringLiteral("Logboek niet gelezen: %1").arg(pad);
    }
    statusTekst_->setText(status);
    toonCijfers();
}

Periode frmOverzicht::periode() const {
    // vandaag_ is called on each use, so the period follows the current day.
    return PeriodeVoor(static_cast<PeriodeKeuze>(periodes_->checkedId()), vandaag_());
}

void frmOverzicht::ZetPeriode(PeriodeKeuze keuze) {
    periodes_->button(static_cast<int>(keuze))->setChecked(true);
    toonCijfers();
}

void frmOverzicht::toonCijfers() {
    const Klas& klas = Gegevens();
    // "This week" is worked out anew each time: after midnight it is another week.
    const Periode p = periode();
    const QList<KindCijfers> kinderen = Kinderen(klas, p);
    // The notice shows the log problem when there is one, and otherwise says nobody practised when
    // the list is empty or its first child has no pages.
    const bool geoefend = !kinderen.isEmpty() && kinderen.front().Paginas > 0;
    melding_->setText(!probleem_.isEmpty()
                          ? probleem_
                          : QStringLiteral("In deze periode is er nog niet geoefend."));
    melding_->setVisible(!probleem_.isEmpty() || !geoefend);

    QList<TabelRij> rijen;
    rijen.reserve(kinderen.size());
    for (const KindCijfers& k : kinderen) {
        TabelCel naam = tekstCel(naamTekst(k.Naam));
        rijen.append({{naam, getalCel(k.Paginas), procentCel(k), dagCel(k.LaatsteDag)}, k.Sleutel});
    }
    {
        // Blocked so refilling the table does not emit KeuzeVeranderd and run toonKind half way;
        // toonKind runs once at the end.
        const QSignalBlocker stil(kinderen_);
        kinderen_->Zet(rijen);
    }
    klasWoorden_->Zet(woordRijen(VaakFout(klas, p), true));
    klasSoorten_->Zet(soortRijen(FoutSoorten(klas, p)));
    // The same child stays chosen across periods; otherwise the weakest who
    // practised, who needs help most.
    if (kinderen_->GekozenSleutel().isEmpty()) {
        const QSignalBlocker stil(kinderen_);
        const QAbstractItemModel* rijen = kinderen_->model();
        int rij = 0;
        // Column 1 holds the page count; rows with 0 pages are passed over in the order the table
        // shows; if every row has 0 pages, row 0 is chosen.
        while (rij < rijen->rowCount() && rijen->index(rij, 1).data(SorteerRol).toInt() == 0) {
            ++rij;
        }
        kinderen_->selectRow(rij < rijen->rowCount() ? rij : 0);
    }
    toonKind();
}

void frmOverzicht::toonKind() {
    const QString sleutel = kinderen_->GekozenSleutel();
    // No child chosen, for example when the table is empty, clears the child's half.
    if (sleutel.isEmpty()) {
        kindKop_->setText(QStringLiteral("Kies een kind in de tabel."));
        kindNaam_.clear();
        kindWoorden_->Zet({});
        kindSoorten_->Zet({});
        grafiek_->Leeg();
        return;
    }
    const Klas& klas = Gegevens();
    const Periode p = periode();
    const QModelIndexList gekozen = kinderen_->selectionModel()->selectedRows();
    // The name is read from the selected row's first cell as shown, so a nameless child appears as
    // "(zonder naam)".
    const QString naam = gekozen.front().data().toString();
    kindNaam_ = naam;
    const QList<SoortCijfers> soorten = FoutSoorten(klas, p, sleutel);
    kindKop_->setText(
        soorten.isEmpty()
            ? QStringLiteral("%1 had in deze periode niets fout").arg(naam)
            : QStringLiteral("%1, meest gemaakte fout: %2, bijvoorbeeld %3")
                  .arg(naam, SoortTekst(soorten.front().Soort), soorten.front().Voorbeeld));
    kindSoorten_->Zet(soortRijen(soorten));
    kindWoorden_->Zet(woordRijen(VaakFout(klas, p, sleutel), false));
    grafiek_->Toon(naam, VerloopVan(klas, p, sleutel), p.Van, p.Tot);
}

void frmOverzicht::bewaarGrafiek() {
    const QString doel = vragen_->Bewaren(
        this, QStringLiteral("Grafiek bewaren"),
        QDir(standaardMap()).filePath("voortgang-" + veiligeBestandsnaam(kindNaam_) + ".png"),
        QStringLiteral("PNG-afbeelding (*.png)"));
    if (doel.isEmpty()) {
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QString waarom;
    // The chart is drawn into memory as PNG and then written through SchrijfGewoonBestand; when
    // drawing fails the write is not tried.
    const bool gelukt =
        grafiek_->grab().save(&buffer, "PNG") && SchrijfGewoonBestand(doel, png, &waarom);
    statusBar()->showMessage(
        gelukt ? QStringLiteral("Grafiek bewaard in %1").arg(doel)
               : QStringLiteral("Bewaren is niet gelukt: %1 (%2)").arg(doel, waarom),
        8000);
}

void frmOverzicht::bewaarTabel(const OverzichtTabel* tabel, const QString& naam) {
    const QString doel = vragen_->Bewaren(this, QStringLiteral("Tabel bewaren"),
                                          QDir(standaardMap()).filePath(naam + ".csv"),
                                          QStringLiteral("CSV-bestand (*.csv)"));
    if (doel.isEmpty()) {
        return;
    }
    QString waarom;
    // Writes what the table shows, via Getoond, as CSV.
    const bool gelukt = SchrijfGewoonBestand(doel, TabelCsv(tabel->Getoond()), &waarom);
    statusBar()->showMessage(
        gelukt ? QStringLiteral("Tabel bewaard in %1").arg(doel)
               : QStringLiteral("Bewaren is niet gelukt: %1 (%2)").arg(doel, waarom),
        8000);
}

void frmOverzicht::kiesLog() {
    // The dialog starts in the folder of the log now open.
    const QString gekozen =
        vragen_->Openen(this, QStringLiteral("Logboek openen"), QFileInfo(pad_).absolutePath(),
                        QStringLiteral("Logboek (*.csv);;Alle bestanden (*)"));
    // A cancelled dialog returns an empty path and leaves the current log open.
    if (!gekozen.isEmpty()) {
        Open(gekozen);
    }
}
