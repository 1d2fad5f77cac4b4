#include "frmOverzicht.h"

#include "WoordenPagina.h"

#include "Csv.h"

#include <QApplication>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QRadioButton>
#include <QSaveFile>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace {
// Beside its text a cell may carry the number it sorts by and the text a CSV
// export gives, so "45%" sorts as 45 and reaches a spreadsheet as a number.
constexpr int SorteerRol = Qt::UserRole;
constexpr int ExportRol = Qt::UserRole + 1;
constexpr int SleutelRol = Qt::UserRole + 2;

// Below these shares a child needs help, or a close look.
constexpr double HulpGrens = 0.6;
constexpr double LetOpGrens = 0.8;

class Cel final : public QTableWidgetItem {
public:
    explicit Cel(const QString& tekst) : QTableWidgetItem(tekst) {}
    bool operator<(const QTableWidgetItem& ander) const override {
        const QVariant a = data(SorteerRol);
        const QVariant b = ander.data(SorteerRol);
        if (a.isValid() && b.isValid()) {
            return a.toDouble() < b.toDouble();
        }
        return QString::localeAwareCompare(text(), ander.text()) < 0;
    }
};

Cel* tekstCel(const QString& tekst) {
    return new Cel(tekst);
}

Cel* getalCel(int getal) {
    auto* c = new Cel(QString::number(getal));
    c->setData(SorteerRol, getal);
    c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

const QLocale& nederlands() {
    static const QLocale taal(QLocale::Dutch, QLocale::Netherlands);
    return taal;
}

Cel* dagCel(const QDate& dag) {
    auto* c = new Cel(nederlands().toString(dag, QStringLiteral("ddd d MMM yyyy")));
    c->setData(SorteerRol, static_cast<double>(dag.toJulianDay()));
    c->setData(ExportRol, dag.toString(Qt::ISODate));
    return c;
}

QColor kleurVoor(double aandeel) {
    if (aandeel < HulpGrens) {
        return QColor(0xF6, 0xB8, 0xB8);
    }
    return aandeel < LetOpGrens ? QColor(0xFF, 0xDF, 0xA6) : QColor(0xC9, 0xEC, 0xC9);
}

Cel* aandeelCel(double aandeel) {
    const int procent = qRound(aandeel * 100);
    auto* c = new Cel(QStringLiteral("%1%").arg(procent));
    c->setData(SorteerRol, aandeel);
    c->setData(ExportRol, QString::number(procent));
    c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c->setBackground(kleurVoor(aandeel));
    if (aandeel < HulpGrens) {
        QFont vet = c->font();
        vet.setBold(true);
        c->setFont(vet);
    }
    return c;
}

QString getyptTekst(const QString& antwoord) {
    return antwoord.isEmpty() ? QStringLiteral("(leeg)") : antwoord;
}

QTableWidget* maakTabel(const QString& naam, const QStringList& koppen) {
    auto* t = new QTableWidget(0, static_cast<int>(koppen.size()));
    t->setObjectName(naam);
    t->setHorizontalHeaderLabels(koppen);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setAlternatingRowColors(true);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The widths follow the first rows shown; measuring every one of a
    // thousand words would hold up each change of period.
    t->horizontalHeader()->setResizeContentsPrecision(100);
    t->setSortingEnabled(true);
    return t;
}

// Fills a table row by row; sorting waits until all rows are in, then the
// order the teacher last chose (or the given one) comes back.
void vulTabel(QTableWidget* t, const QList<QList<QTableWidgetItem*>>& rijen) {
    const int kolom = t->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder volgorde = t->horizontalHeader()->sortIndicatorOrder();
    t->setSortingEnabled(false);
    t->clearContents();
    t->setRowCount(static_cast<int>(rijen.size()));
    for (int r = 0; r < rijen.size(); ++r) {
        for (int k = 0; k < rijen[r].size(); ++k) {
            t->setItem(r, k, rijen[r][k]);
        }
    }
    t->setSortingEnabled(true);
    if (kolom >= 0 && kolom < t->columnCount()) {
        t->sortItems(kolom, volgorde);
    }
}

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
} // namespace

QByteArray TabelCsv(const QTableWidget& tabel) {
    QStringList koppen;
    for (int k = 0; k < tabel.columnCount(); ++k) {
        koppen << tabel.horizontalHeaderItem(k)->text();
    }
    // The same form as the log: a spreadsheet opens it as UTF-8 at once.
    QByteArray tekst = "\xEF\xBB\xBF" + CsvRegel(koppen);
    for (int r = 0; r < tabel.rowCount(); ++r) {
        QStringList velden;
        for (int k = 0; k < tabel.columnCount(); ++k) {
            const QTableWidgetItem* cel = tabel.item(r, k);
            const QVariant export_ = cel->data(ExportRol);
            velden << (export_.isValid() ? export_.toString() : cel->text());
        }
        tekst += CsvRegel(velden);
    }
    return tekst;
}

frmOverzicht::frmOverzicht(QWidget* ouder) : QMainWindow(ouder) {
    setObjectName("frmOverzicht");
    auto* midden = new QWidget;
    auto* lagen = new QVBoxLayout(midden);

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
    splitser->setStretchFactor(0, 2);
    splitser->setStretchFactor(1, 3);
    lagen->addWidget(splitser, 1);
    auto* paginas = new QTabWidget;
    paginas->setObjectName("tabPaginas");
    paginas->addTab(midden, QStringLiteral("&Resultaten"));
    auto* woorden = new WoordenPagina;
    paginas->addTab(woorden, QStringLiteral("W&oorden"));
    if (!woorden->Melding().isEmpty()) {
        paginas->setTabIcon(1, style()->standardIcon(QStyle::SP_MessageBoxWarning));
    }
    setCentralWidget(paginas);

    statusTekst_ = new QLabel;
    statusTekst_->setObjectName("lblStatus");
    statusTekst_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(statusTekst_, 1);
    bouwMenu();

    connect(periodes_, &QButtonGroup::idClicked, this,
            [this](int id) { ZetPeriode(static_cast<PeriodeKeuze>(id)); });
    connect(kinderen_, &QTableWidget::itemSelectionChanged, this, &frmOverzicht::toonKind);
    connect(&lezer_, &QFutureWatcherBase::finished, this, [this] {
        log_ = lezer_.result();
        toonLog();
        emit Geladen();
    });
    periode_ = PeriodeVoor(PeriodeKeuze::Alles, QDate::currentDate());
}

void frmOverzicht::bouwMenu() {
    QMenu* bestand = menuBar()->addMenu(QStringLiteral("&Bestand"));
    bestand->addAction(QStringLiteral("Logboek &openen…"), QKeySequence::Open, this,
                       &frmOverzicht::kiesLog);
    bestand->addAction(QStringLiteral("&Vernieuwen"), QKeySequence::Refresh, this,
                       [this] { Open(pad_); });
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
    kinderen_ =
        maakTabel("tblKinderen", {QStringLiteral("Naam"), QStringLiteral("Pagina's"),
                                  QStringLiteral("Gemiddeld"), QStringLiteral("Laatst geoefend")});
    kinderen_->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    kinderen_->horizontalHeaderItem(2)->setToolTip(
        QStringLiteral("Gemiddelde punten per pagina, als deel van wat de pagina kon opleveren"));
    binnen->addWidget(kinderen_);
    auto* uitleg = new QLabel(QStringLiteral(
        "Gemiddeld: rood onder 60% (heeft hulp nodig), oranje onder 80%, groen vanaf 80%."));
    uitleg->setWordWrap(true);
    binnen->addWidget(uitleg);
    lagen->addWidget(groep, 3);

    auto* klas = new QGroupBox(QStringLiteral("Vaak fout in de klas"));
    auto* klasLagen = new QVBoxLayout(klas);
    klasWoorden_ =
        maakTabel("tblKlasWoorden",
                  {QStringLiteral("Woord"), QStringLiteral("Keer fout"), QStringLiteral("Kinderen"),
                   QStringLiteral("Juist"), QStringLiteral("Vaakst getypt")});
    klasWoorden_->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
    klasLagen->addWidget(klasWoorden_);
    lagen->addWidget(klas, 2);
    return kolom;
}

QWidget* frmOverzicht::bouwKind() {
    auto* kolom = new QWidget;
    auto* lagen = new QVBoxLayout(kolom);
    lagen->setContentsMargins(0, 0, 0, 0);

    grafiek_ = new QChart;
    grafiek_->setLocale(nederlands());
    grafiek_->legend()->setAlignment(Qt::AlignBottom);
    grafiekBeeld_ = new QChartView(grafiek_);
    grafiekBeeld_->setObjectName("chtVoortgang");
    grafiekBeeld_->setRenderHint(QPainter::Antialiasing);
    grafiekBeeld_->setMinimumHeight(260);
    lagen->addWidget(grafiekBeeld_, 3);

    auto* groep = new QGroupBox;
    auto* binnen = new QVBoxLayout(groep);
    kindKop_ = new QLabel;
    kindKop_->setObjectName("lblKind");
    kindKop_->setTextFormat(Qt::PlainText);
    QFont vet = kindKop_->font();
    vet.setBold(true);
    kindKop_->setFont(vet);
    binnen->addWidget(kindKop_);
    kindWoorden_ =
        maakTabel("tblKindWoorden", {QStringLiteral("Woord"), QStringLiteral("Keer fout"),
                                     QStringLiteral("Juist"), QStringLiteral("Vaakst getypt")});
    kindWoorden_->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
    binnen->addWidget(kindWoorden_);
    lagen->addWidget(groep, 2);
    return kolom;
}

void frmOverzicht::Open(const QString& pad) {
    pad_ = pad;
    setWindowTitle(QFileInfo(pad).fileName());
    statusTekst_->setText(QStringLiteral("Logboek lezen…"));
    lezer_.setFuture(QtConcurrent::run([pad] { return LeesResultatenBestand(pad); }));
}

void frmOverzicht::ZetPeriode(PeriodeKeuze keuze) {
    periodes_->button(static_cast<int>(keuze))->setChecked(true);
    periode_ = PeriodeVoor(keuze, QDate::currentDate());
    toonCijfers();
}

void frmOverzicht::toonLog() {
    const QString pad = QDir::toNativeSeparators(pad_);
    if (!log_) {
        melding_->setText(QStringLiteral("Er is nog geen logboek. Klopsel schrijft het na elke "
                                         "nagekeken pagina in dit bestand: %1")
                              .arg(pad));
        statusTekst_->setText(QStringLiteral("Geen logboek gevonden: %1").arg(pad));
    } else {
        QString status = QStringLiteral("%1 — %2 pagina's").arg(pad).arg(log_->Resultaten.size());
        if (log_->Overgeslagen > 0) {
            status += log_->Overgeslagen == 1
                          ? QStringLiteral(" — 1 regel overgeslagen")
                          : QStringLiteral(" — %1 regels overgeslagen").arg(log_->Overgeslagen);
        }
        statusTekst_->setText(status);
    }
    toonCijfers();
}

void frmOverzicht::toonCijfers() {
    const QList<Resultaat> leeg;
    const QList<Resultaat>& log = log_ ? log_->Resultaten : leeg;
    const QList<KindCijfers> kinderen = Kinderen(log, periode_);
    if (log_) {
        melding_->setText(QStringLiteral("In deze periode is er nog niet geoefend."));
        melding_->setVisible(kinderen.isEmpty());
    } else {
        melding_->show();
    }

    const QList<QTableWidgetItem*> gekozen = kinderen_->selectedItems();
    const QString vorige =
        gekozen.isEmpty() ? QString() : gekozen.front()->data(SleutelRol).toString();
    QList<QList<QTableWidgetItem*>> rijen;
    for (const KindCijfers& k : kinderen) {
        Cel* naam =
            tekstCel(k.Naam.simplified().isEmpty() ? QStringLiteral("(zonder naam)") : k.Naam);
        rijen.append({naam, getalCel(k.Paginas), aandeelCel(k.Aandeel), dagCel(k.LaatsteDag)});
        for (QTableWidgetItem* cel : rijen.back()) {
            cel->setData(SleutelRol, k.Sleutel);
        }
    }
    const QSignalBlocker stil(kinderen_);
    vulTabel(kinderen_, rijen);

    QList<QList<QTableWidgetItem*>> woorden;
    for (const WoordCijfers& w : VaakFout(log, periode_)) {
        woorden.append({tekstCel(w.Woord), getalCel(w.KeerFout), getalCel(w.Kinderen),
                        tekstCel(w.Juist), tekstCel(getyptTekst(w.VaakstGetypt))});
    }
    vulTabel(klasWoorden_, woorden);

    // The same child stays chosen across periods; otherwise the top row, who needs help most.
    int rij = kinderen_->rowCount() > 0 ? 0 : -1;
    for (int r = 0; r < kinderen_->rowCount(); ++r) {
        if (kinderen_->item(r, 0)->data(SleutelRol).toString() == vorige) {
            rij = r;
        }
    }
    if (rij >= 0) {
        kinderen_->selectRow(rij);
    }
    toonKind();
}

void frmOverzicht::toonKind() {
    const QList<QTableWidgetItem*> gekozen = kinderen_->selectedItems();
    const QList<Resultaat> leeg;
    const QList<Resultaat>& log = log_ ? log_->Resultaten : leeg;
    if (gekozen.isEmpty()) {
        kindKop_->setText(QStringLiteral("Kies een kind in de tabel."));
        kindNaam_.clear();
        vulTabel(kindWoorden_, {});
        toonGrafiek({}, {});
        return;
    }
    const QString sleutel = gekozen.front()->data(SleutelRol).toString();
    const QString naam = kinderen_->item(gekozen.front()->row(), 0)->text();
    kindKop_->setText(QStringLiteral("Woorden die %1 vaak fout had").arg(naam));
    kindNaam_ = naam;
    QList<QList<QTableWidgetItem*>> woorden;
    for (const WoordCijfers& w : VaakFout(log, periode_, sleutel)) {
        woorden.append({tekstCel(w.Woord), getalCel(w.KeerFout), tekstCel(w.Juist),
                        tekstCel(getyptTekst(w.VaakstGetypt))});
    }
    vulTabel(kindWoorden_, woorden);
    toonGrafiek(sleutel, naam);
}

void frmOverzicht::toonGrafiek(const QString& sleutel, const QString& naam) {
    grafiek_->removeAllSeries();
    for (QAbstractAxis* as : grafiek_->axes()) {
        grafiek_->removeAxis(as);
        delete as;
    }
    if (naam.isEmpty()) {
        grafiek_->setTitle(QString());
        return;
    }
    // The chart's title is rich text; a child's name is shown as typed.
    grafiek_->setTitle(
        QStringLiteral("<b>Voortgang van %1</b>: gemiddelde punten per pagina, per dag")
            .arg(naam.toHtmlEscaped()));
    const QList<Resultaat> leeg;
    const Verloop verloop = VerloopVan(log_ ? log_->Resultaten : leeg, periode_, sleutel);

    auto* x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("d MMM"));
    auto* y = new QValueAxis;
    y->setRange(0, 100);
    y->setTickCount(6);
    y->setLabelFormat(QStringLiteral("%d%%"));
    grafiek_->addAxis(x, Qt::AlignBottom);
    grafiek_->addAxis(y, Qt::AlignLeft);

    QDate eerste;
    QDate laatste;
    const std::pair<const QList<DagCijfer>*, QString> lijnen[] = {
        {&verloop.Oefening1, QStringLiteral("Oefening 1: klankgroepen splitsen")},
        {&verloop.Oefening2, QStringLiteral("Oefening 2: klankgroepen tellen")}};
    const QColor kleuren[] = {QColor(0x3A, 0x86, 0xFF), QColor(0x8E, 0x6C, 0xEF)};
    for (int i = 0; i < 2; ++i) {
        auto* lijn = new QLineSeries;
        lijn->setName(lijnen[i].second);
        lijn->setPointsVisible(true);
        QPen pen(kleuren[i], 2.5);
        lijn->setPen(pen);
        for (const DagCijfer& d : *lijnen[i].first) {
            lijn->append(QDateTime(d.Dag, QTime(12, 0)).toMSecsSinceEpoch(), d.Aandeel * 100);
            eerste = eerste.isValid() ? std::min(eerste, d.Dag) : d.Dag;
            laatste = laatste.isValid() ? std::max(laatste, d.Dag) : d.Dag;
        }
        grafiek_->addSeries(lijn);
        lijn->attachAxis(x);
        lijn->attachAxis(y);
    }
    if (periode_.Van.isValid()) {
        eerste = periode_.Van;
    }
    if (periode_.Tot.isValid()) {
        laatste = std::max(laatste, periode_.Tot);
    }
    if (!eerste.isValid()) {
        eerste = laatste = QDate::currentDate();
    }
    x->setRange(QDateTime(eerste, QTime(0, 0)), QDateTime(laatste.addDays(1), QTime(0, 0)));
    x->setTickCount(std::clamp(static_cast<int>(eerste.daysTo(laatste)) + 2, 2, 9));
}

void frmOverzicht::bewaarGrafiek() {
    const QString& naam = kindNaam_;
    const QString doel = QFileDialog::getSaveFileName(
        this, QStringLiteral("Grafiek bewaren"),
        QDir(standaardMap()).filePath("voortgang-" + veiligeBestandsnaam(naam) + ".png"),
        QStringLiteral("PNG-afbeelding (*.png)"));
    if (doel.isEmpty()) {
        return;
    }
    const bool gelukt = grafiekBeeld_->grab().save(doel, "PNG");
    statusBar()->showMessage(gelukt ? QStringLiteral("Grafiek bewaard in %1").arg(doel)
                                    : QStringLiteral("Bewaren is niet gelukt: %1").arg(doel),
                             8000);
}

void frmOverzicht::bewaarTabel(QTableWidget* tabel, const QString& naam) {
    const QString doel = QFileDialog::getSaveFileName(this, QStringLiteral("Tabel bewaren"),
                                                      QDir(standaardMap()).filePath(naam + ".csv"),
                                                      QStringLiteral("CSV-bestand (*.csv)"));
    if (doel.isEmpty()) {
        return;
    }
    const QByteArray tekst = TabelCsv(*tabel);
    QSaveFile bestand(doel);
    const bool gelukt = bestand.open(QIODevice::WriteOnly) &&
                        bestand.write(tekst) == tekst.size() && bestand.commit();
    statusBar()->showMessage(gelukt ? QStringLiteral("Tabel bewaard in %1").arg(doel)
                                    : QStringLiteral("Bewaren is niet gelukt: %1").arg(doel),
                             8000);
}

void frmOverzicht::kiesLog() {
    const QString gekozen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Logboek openen"), QFileInfo(pad_).absolutePath(),
        QStringLiteral("Logboek (*.csv);;Alle bestanden (*)"));
    if (!gekozen.isEmpty()) {
        Open(gekozen);
    }
}
