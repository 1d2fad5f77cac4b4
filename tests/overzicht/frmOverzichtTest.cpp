#include "frmOverzicht.h"
#include "Bestanden.h"
#include "Dubbels.h"
#include "OverzichtTabel.h"
#include "VoortgangGrafiek.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QProcess>
#include <QRadioButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

// The window over the small class log: what the teacher reads in it, and what
// a damaged, a missing or an unreadable log shows. "Today" is Friday 14 March 2025.
namespace {

const QDate Vrijdag(2025, 3, 14);

class VasteVragen final : public BestandVragen {
public:
    QString Antwoord;
    QString Openen(QWidget*, const QString&, const QString&, const QString&) override {
        return Antwoord;
    }
    QString Bewaren(QWidget*, const QString&, const QString&, const QString&) override {
        return Antwoord;
    }
};

struct Venster {
    QDate Vandaag = Vrijdag;
    std::shared_ptr<VasteVragen> Vragen = std::make_shared<VasteVragen>();
    frmOverzicht Scherm{[this] { return Vandaag; }, Vragen};

    explicit Venster(const QString& pad) {
        QSignalSpy geladen(&Scherm, &frmOverzicht::Geladen);
        Scherm.Open(pad);
        EXPECT_TRUE(geladen.wait(10000));
    }
    OverzichtTabel* Tabel(const char* naam) { return Kind<OverzichtTabel>(&Scherm, naam); }
    int Rijen(const char* tabel) { return Tabel(tabel)->model()->rowCount(); }
    QStringList Rij(const char* tabel, int rij, int rol = Qt::DisplayRole) {
        const QAbstractItemModel* m = Tabel(tabel)->model();
        QStringList cellen;
        for (int k = 0; k < m->columnCount(); ++k) {
            cellen << m->index(rij, k).data(rol).toString();
        }
        return cellen;
    }
    QString Melding() {
        auto* m = Kind<QLabel>(&Scherm, "lblMelding");
        return m->isVisibleTo(&Scherm) ? m->text() : QString();
    }
    void Kies(PeriodeKeuze keuze) {
        Kind<QRadioButton>(&Scherm, QString("optPeriode(%1)").arg(int(keuze)))->click();
    }
    // What F5 does, waiting for the reading to come back.
    bool Vernieuw() {
        QSignalSpy geladen(&Scherm, &frmOverzicht::Geladen);
        for (QAction* a : Scherm.findChildren<QAction*>()) {
            if (a->shortcut() == QKeySequence(QKeySequence::Refresh)) {
                a->trigger();
            }
        }
        return geladen.wait(10000);
    }
};

void schrijf(const QString& pad, const QList<Resultaat>& records) {
    QByteArray tekst = ResultatenKop();
    for (const Resultaat& r : records) {
        tekst += ResultaatRegel(r);
    }
    SchrijfBestand(pad, tekst);
}

// A page of exercise 1 on `dag` with `punten` of 20.
Resultaat pagina(const QString& naam, const QDate& dag, int punten, int nr = 1) {
    QList<FoutWoord> fouten;
    for (int i = 0; i < (20 - punten) / 2; ++i) {
        fouten.append({"katten", "katt-en", "kat-ten"});
    }
    return MaakResultaat(naam, 1, nr, punten, 20, fouten, QDateTime(dag, QTime(10, nr)));
}

} // namespace

TEST(frmOverzicht, ToontDeKlasMetDeZwaksteBovenaanEnTeltDeSchade) {
    Venster v(KLOPSEL_FIXTURES "/klas.csv");
    ASSERT_EQ(v.Rijen("tblKinderen"), 4);
    EXPECT_EQ(v.Rij("tblKinderen", 0).mid(0, 3), (QStringList{"Daan", "2", "60%"}));
    EXPECT_EQ(v.Rij("tblKinderen", 1).mid(0, 3), (QStringList{"sanne ", "3", "83%"}));
    EXPECT_EQ(v.Rij("tblKlasWoorden", 0), (QStringList{"kat", "1", "3", "2", "kat", "k-at"}));
    const QString status = Kind<QLabel>(&v.Scherm, "lblStatus")->text();
    EXPECT_TRUE(status.contains("1 regel overgeslagen")) << status.toStdString();
    EXPECT_TRUE(status.contains("gelezen om")) << status.toStdString();
    EXPECT_EQ(v.Melding(), "");

    // The weakest child is chosen at once, with what to explain to him.
    EXPECT_EQ(v.Rij("tblKindWoorden", 0), (QStringList{"kat", "1", "2", "kat", "k-at"}));
    EXPECT_EQ(
        Kind<QLabel>(&v.Scherm, "lblKind")->text(),
        "Daan, meest gemaakte fout: te veel klankgroepen, bijvoorbeeld kat: k-at (juist: kat)");
    EXPECT_EQ(v.Rij("tblKindSoorten", 0)[0], "te veel klankgroepen");
    auto* kinderen = v.Tabel("tblKinderen");
    kinderen->KiesSleutel(KindSleutel("Jan \"de Kat\", <b>"));
    EXPECT_EQ(v.Rij("tblKindWoorden", 0), (QStringList{"kat", "1", "1", "kat", "ka-t"}));

    // Sorting by name keeps the chosen child.
    kinderen->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(v.Rij("tblKinderen", 0)[0], "Daan");
    EXPECT_EQ(kinderen->GekozenSleutel(), KindSleutel("Jan \"de Kat\", <b>"));
}

// For a Dutch spreadsheet: ";" between fields, numbers as numbers, and a name
// that would run as a formula made plain text.
TEST(frmOverzicht, DeCsvIsVeiligVoorEenNederlandsRekenblad) {
    QTemporaryDir map;
    const QString pad = map.filePath("resultaten.csv");
    schrijf(pad, {pagina("=HYPERLINK(\"http://x\";\"klik\")", Vrijdag, 18),
                  pagina("Daan; de 2e", Vrijdag, 10), pagina("@Mila", Vrijdag, 20)});
    Venster v(pad);
    EXPECT_EQ(TabelCsv(v.Tabel("tblKinderen")->Getoond()).toStdString(),
              "\xEF\xBB\xBFNaam;Pagina's;Gemiddeld;Laatst geoefend\r\n"
              "\"Daan; de 2e\";1;50;2025-03-14\r\n"
              "\"'=HYPERLINK(\"\"http://x\"\";\"\"klik\"\")\";1;90;2025-03-14\r\n"
              "'@Mila;1;100;2025-03-14\r\n");
}

// The colour follows the percentage shown: 4, 10, 7 and 3 out of 10 is 60%
// and orange, just as one page of 6 out of 10.
TEST(frmOverzicht, HetzelfdePercentageHeeftDezelfdeKleur) {
    QTemporaryDir map;
    const QString pad = map.filePath("resultaten.csv");
    QList<Resultaat> log;
    int nr = 0;
    for (const int punten : {4, 10, 7, 3}) {
        QList<FoutWoord> fouten(10 - punten, FoutWoord{"boom", "2", "1"});
        log.append(
            MaakResultaat("Sanne", 2, ++nr, punten, 10, fouten, QDateTime(Vrijdag, QTime(9, nr))));
    }
    log.append(MaakResultaat("Daan", 2, 1, 6, 10, QList<FoutWoord>(4, FoutWoord{"boom", "2", "1"}),
                             QDateTime(Vrijdag, QTime(9, 0))));
    schrijf(pad, log);
    Venster v(pad);
    ASSERT_EQ(v.Rijen("tblKinderen"), 2);
    const QAbstractItemModel* m = v.Tabel("tblKinderen")->model();
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(m->index(r, 2).data().toString(), "60%");
        EXPECT_EQ(m->index(r, 2).data(Qt::BackgroundRole).value<QColor>(),
                  QColor(0xFF, 0xDF, 0xA6));
    }
}

// The first columns of every row of a table, as the teacher reads them.
QList<QStringList> rijen(Venster& v, const char* tabel, int kolommen) {
    QList<QStringList> uit;
    for (int r = 0; r < v.Rijen(tabel); ++r) {
        uit << v.Rij(tabel, r).mid(0, kolommen);
    }
    return uit;
}

// On Friday 14 March the week holds the pages of 11 to 14 March, the month
// adds Sanne's page of 3 March, and everything adds Sanne's of 20 February and
// Jan's of 28 February. Worked out by hand from the fixture.
TEST(frmOverzicht, DePeriodeGeldtVoorAlleTabellen) {
    const QString jan = "Jan \"de Kat\", <b>";
    const struct {
        PeriodeKeuze Keuze;
        const char* Wat;
        QList<QStringList> Kinderen; // name, pages, mean: who needs help on top
        QList<QStringList> Woorden;  // word, exercise, times wrong
        QList<QStringList> Soorten;  // kind of mistake, times
    } gevallen[] = {
        {PeriodeKeuze::DezeWeek,
         "deze week",
         {{jan, "0", "niet geoefend"},
          {"Daan", "2", "60%"},
          {"sanne ", "1", "70%"},
          {"Mila", "2", "85%"}},
         {{"eend", "2", "2"},
          {"kat", "1", "2"},
          {"olifant", "1", "2"},
          {"zonnebril", "1", "2"},
          {"appel", "1", "1"},
          {"appel", "2", "1"},
          {"boom", "1", "1"},
          {"boom", "2", "1"},
          {"olifant", "2", "1"},
          {"zonnebril", "2", "1"}},
         {{"te veel klankgroepen", "4"},
          {"telt te veel klankgroepen", "4"},
          {"te weinig klankgroepen", "2"},
          {"telt te weinig klankgroepen", "2"},
          {"niets ingevuld", "1"},
          {"grens op een andere plek", "1"}}},
        {PeriodeKeuze::DezeMaand,
         "deze maand",
         {{jan, "0", "niet geoefend"},
          {"Daan", "2", "60%"},
          {"sanne ", "2", "75%"},
          {"Mila", "2", "85%"}},
         {{"zonnebril", "1", "3"},
          {"boom", "1", "2"},
          {"eend", "2", "2"},
          {"kat", "1", "2"},
          {"olifant", "1", "2"},
          {"appel", "1", "1"},
          {"appel", "2", "1"},
          {"boom", "2", "1"},
          {"olifant", "2", "1"},
          {"zonnebril", "2", "1"}},
         {{"te veel klankgroepen", "5"},
          {"telt te veel klankgroepen", "4"},
          {"te weinig klankgroepen", "2"},
          {"telt te weinig klankgroepen", "2"},
          {"niets ingevuld", "1"},
          {"splitst een klinkergroep", "1"},
          {"grens op een andere plek", "1"}}},
        {PeriodeKeuze::Alles,
         "alles",
         {{"Daan", "2", "60%"}, {"sanne ", "3", "83%"}, {"Mila", "2", "85%"}, {jan, "1", "90%"}},
         {{"kat", "1", "3"},
          {"zonnebril", "1", "3"},
          {"boom", "1", "2"},
          {"eend", "2", "2"},
          {"olifant", "1", "2"},
          {"appel", "1", "1"},
          {"appel", "2", "1"},
          {"boom", "2", "1"},
          {"olifant", "2", "1"},
          {"zonnebril", "2", "1"}},
         {{"te veel klankgroepen", "6"},
          {"telt te veel klankgroepen", "4"},
          {"te weinig klankgroepen", "2"},
          {"telt te weinig klankgroepen", "2"},
          {"niets ingevuld", "1"},
          {"splitst een klinkergroep", "1"},
          {"grens op een andere plek", "1"}}},
    };
    Venster v(KLOPSEL_FIXTURES "/klas.csv");
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Wat);
        v.Kies(g.Keuze);
        EXPECT_EQ(rijen(v, "tblKinderen", 3), g.Kinderen);
        EXPECT_EQ(rijen(v, "tblKlasWoorden", 3), g.Woorden);
        EXPECT_EQ(rijen(v, "tblKlasSoorten", 2), g.Soorten);
    }
    // Jan practised in February: this week he is listed on top, not practised,
    // with the day he last did; the child chosen is the weakest who did practise.
    v.Kies(PeriodeKeuze::DezeWeek);
    EXPECT_EQ(v.Rij("tblKinderen", 0)[3], "vr 28 feb. 2025");
    EXPECT_EQ(v.Tabel("tblKinderen")->GekozenSleutel(), "daan");
}

// "This week" follows the clock: after midnight into Monday, F5 shows the new week.
TEST(frmOverzicht, NaMiddernachtIsHetEenNieuweWeek) {
    Venster v(KLOPSEL_FIXTURES "/klas.csv");
    v.Vandaag = QDate(2025, 3, 16); // Sunday
    const auto nietGeoefend = [&] {
        int aantal = 0;
        for (int r = 0; r < v.Rijen("tblKinderen"); ++r) {
            aantal += v.Rij("tblKinderen", r)[2] == "niet geoefend";
        }
        return aantal;
    };
    v.Kies(PeriodeKeuze::DezeWeek);
    EXPECT_EQ(nietGeoefend(), 1);
    v.Vandaag = QDate(2025, 3, 17);
    ASSERT_TRUE(v.Vernieuw());
    EXPECT_EQ(nietGeoefend(), 4);
    EXPECT_EQ(v.Melding(), "In deze periode is er nog niet geoefend.");
}

TEST(frmOverzicht, OntbrekendLogGeeftEenLeegOverzichtMetDePlek) {
    QTemporaryDir map;
    const QString pad = map.filePath("resultaten.csv");
    Venster v(pad);
    EXPECT_TRUE(v.Melding().startsWith("Er is nog geen logboek")) << v.Melding().toStdString();
    EXPECT_TRUE(v.Melding().contains(pad));
    EXPECT_EQ(v.Rijen("tblKinderen"), 0);
    EXPECT_EQ(v.Rijen("tblKlasWoorden"), 0);
    EXPECT_EQ(v.Rijen("tblKindWoorden"), 0);
}

// A log that is there but cannot be read, or whose folder is gone, is not
// "no log yet": the teacher must not conclude that nobody practised. A FIFO
// in the log's place does not hold the window up.
TEST(frmOverzicht, EenLogDatNietGelezenKanWordtNietVoorLeegAangezien) {
    QTemporaryDir map;
    const QString alsMap = map.filePath("map.csv");
    ASSERT_TRUE(QDir().mkpath(alsMap));
    const QString fifo = map.filePath("fifo.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A link to itself: a rarer reason, still said in Dutch.
    const QString lus = map.filePath("lus.csv");
    ASSERT_TRUE(QFile::link(lus, lus));
    const struct {
        QString Pad;
        const char* Deel;
    } gevallen[] = {
        {alsMap, "kan niet gelezen worden: het is een map"},
        {fifo, "kan niet gelezen worden: het is een FIFO"},
        {lus, "kan niet gelezen worden: het pad loopt via een symbolische koppeling"},
        {"/nergens/klas 3b/resultaten.csv", "De map van het logboek is er niet"},
    };
    for (const auto& g : gevallen) {
        Venster v(g.Pad);
        EXPECT_TRUE(v.Melding().contains(g.Deel)) << v.Melding().toStdString();
        EXPECT_FALSE(v.Melding().contains("nog geen logboek"));
    }

    // Read once, then the share goes: the figures stay, the message says so.
    QTemporaryDir klas;
    const QString pad = klas.filePath("resultaten.csv");
    schrijf(pad, {pagina("Sanne", Vrijdag, 18)});
    Venster v(pad);
    ASSERT_EQ(v.Rijen("tblKinderen"), 1);
    ASSERT_TRUE(klas.remove());
    ASSERT_TRUE(v.Vernieuw());
    EXPECT_TRUE(v.Melding().contains("De map van het logboek is er niet"))
        << v.Melding().toStdString();
    EXPECT_TRUE(v.Melding().contains("laatste keer dat het lukte"));
    EXPECT_EQ(v.Rijen("tblKinderen"), 1);
}

// The teacher keeps the window open during the lesson: pages marked meanwhile
// come in by themselves, also when the log is replaced as a whole.
TEST(frmOverzicht, HetLogWordtOpnieuwGelezenAlsHetVerandert) {
    QTemporaryDir map;
    const QString pad = map.filePath("resultaten.csv");
    schrijf(pad, {pagina("Sanne", Vrijdag, 18)});
    Venster v(pad);
    ASSERT_EQ(v.Rij("tblKinderen", 0)[1], "1");

    QSignalSpy geladen(&v.Scherm, &frmOverzicht::Geladen);
    ASSERT_TRUE(VoegResultaatToe(pad, pagina("Sanne", Vrijdag, 20, 2)));
    ASSERT_TRUE(geladen.wait(5000));
    EXPECT_EQ(v.Rij("tblKinderen", 0)[1], "2");

    const QString nieuw = map.filePath("nieuw.csv");
    schrijf(nieuw, {pagina("Sanne", Vrijdag, 18), pagina("Daan", Vrijdag, 12)});
    ASSERT_TRUE(QFile::remove(pad) && QFile::rename(nieuw, pad));
    ASSERT_TRUE(geladen.wait(5000));
    EXPECT_EQ(v.Rijen("tblKinderen"), 2);
    // And the watch holds on the new file.
    ASSERT_TRUE(VoegResultaatToe(pad, pagina("Mila", Vrijdag, 20)));
    ASSERT_TRUE(geladen.wait(5000));
    EXPECT_EQ(v.Rijen("tblKinderen"), 3);
}

// "Tabel bewaard" only over a file that holds the whole table.
TEST(frmOverzicht, BewarenZegtHetAlsHetNietLukt) {
    QTemporaryDir map;
    Venster v(KLOPSEL_FIXTURES "/klas.csv");
    QAction* bewaar = nullptr;
    for (QAction* a : v.Scherm.findChildren<QAction*>()) {
        if (a->text().startsWith("&Kinderen bewaren")) {
            bewaar = a;
        }
    }
    ASSERT_NE(bewaar, nullptr);
    const QString goed = map.filePath("kinderen.csv");
    const QString alsMap = map.filePath("een map.csv");
    ASSERT_TRUE(QDir().mkpath(alsMap));
    const struct {
        QString Doel;
        const char* Begin;
    } gevallen[] = {{goed, "Tabel bewaard"},
                    {alsMap, "Bewaren is niet gelukt"},
                    {map.filePath("weg/kinderen.csv"), "Bewaren is niet gelukt"}};
    for (const auto& g : gevallen) {
        v.Vragen->Antwoord = g.Doel;
        bewaar->trigger();
        EXPECT_TRUE(v.Scherm.statusBar()->currentMessage().startsWith(g.Begin))
            << v.Scherm.statusBar()->currentMessage().toStdString();
    }
    EXPECT_EQ(LeesBestand(goed), TabelCsv(v.Tabel("tblKinderen")->Getoond()));
}

// A 128-character name does not push the other columns out of sight.
TEST(frmOverzicht, EenLangeNaamHoudtDeAndereKolommenInBeeld) {
    QTemporaryDir map;
    const QString pad = map.filePath("resultaten.csv");
    schrijf(pad, {pagina(QString(128, u'W'), Vrijdag, 18), pagina("Daan", Vrijdag, 10)});
    Venster v(pad);
    v.Scherm.resize(1366, 768);
    v.Scherm.show();
    auto* tabel = v.Tabel("tblKinderen");
    const int naam = tabel->columnWidth(0);
    EXPECT_LT(naam, tabel->fontMetrics().horizontalAdvance(QString(128, u'W')) / 3);
    EXPECT_EQ(tabel->model()->index(1, 0).data(Qt::ToolTipRole).toString(), QString(128, u'W'));
}

// One dot a day; a line only between days less than a week apart; ticks on Mondays.
TEST(frmOverzicht, DeGrafiekVerbindtGeenWekenZonderOefenen) {
    Verloop verloop;
    verloop.Oefening1 = {{QDate(2025, 3, 3), 0.5, 1},
                         {QDate(2025, 3, 4), 0.6, 1},
                         {QDate(2025, 3, 20), 0.7, 1},
                         {QDate(2025, 3, 21), 0.8, 1}};
    verloop.Oefening2 = {{QDate(2025, 3, 10), 0.9, 1}};
    VoortgangGrafiek grafiek;
    grafiek.Toon("Sanne", verloop, QDate(2025, 3, 1), QDate(2025, 3, 28));
    int lijnen = 0;
    int punten = 0;
    for (QAbstractSeries* s : grafiek.chart()->series()) {
        if (auto* p = qobject_cast<QScatterSeries*>(s)) {
            punten += p->count();
        } else if (auto* l = qobject_cast<QLineSeries*>(s)) {
            ++lijnen;
            EXPECT_EQ(l->count(), 2);
        }
    }
    EXPECT_EQ(lijnen, 2);
    EXPECT_EQ(punten, 5);
    EXPECT_EQ(TikDagen(QDate(2025, 3, 1), QDate(2025, 3, 28)),
              (QList<QDate>{QDate(2025, 3, 3), QDate(2025, 3, 10), QDate(2025, 3, 17),
                            QDate(2025, 3, 24)}));
}

// A FIFO in the log's place: the program does not hang on it, and SIGTERM
// (a logout) ends it.
TEST(KlopselOverzicht, EenFifoAlsLogHoudtHetProgrammaNietVast) {
    QTemporaryDir map;
    const QString fifo = map.filePath("resultaten.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess programma;
    programma.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programma.start(KLOPSEL_OVERZICHT, {fifo});
    ASSERT_TRUE(programma.waitForStarted(10000));
    EXPECT_FALSE(programma.waitForFinished(1500)) << "the program ended on its own";
    programma.terminate();
    EXPECT_TRUE(programma.waitForFinished(10000)) << "SIGTERM did not end it";
    if (programma.state() != QProcess::NotRunning) {
        programma.kill();
        programma.waitForFinished();
    }
}
