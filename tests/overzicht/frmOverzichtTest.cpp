#include "frmOverzicht.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <gtest/gtest.h>

// The window over the small class log: what the teacher reads in it, and what
// a damaged or a missing log shows.
namespace {

struct Venster {
    frmOverzicht Scherm;
    explicit Venster(const QString& pad) {
        QSignalSpy geladen(&Scherm, &frmOverzicht::Geladen);
        Scherm.Open(pad);
        EXPECT_TRUE(geladen.wait(10000));
    }
    template <typename T> T* Zoek(const char* naam) {
        T* gevonden = Scherm.findChild<T*>(naam);
        EXPECT_NE(gevonden, nullptr) << naam;
        return gevonden;
    }
    QStringList Rij(const char* tabel, int rij) {
        auto* t = Zoek<QTableWidget>(tabel);
        QStringList cellen;
        for (int k = 0; k < t->columnCount(); ++k) {
            cellen << t->item(rij, k)->text();
        }
        return cellen;
    }
};

} // namespace

TEST(frmOverzicht, ToontDeKlasMetDeZwaksteBovenaanEnTeltDeSchade) {
    Venster v(KLOPSEL_FIXTURES "/klas.csv");
    auto* kinderen = v.Zoek<QTableWidget>("tblKinderen");
    ASSERT_EQ(kinderen->rowCount(), 4);
    EXPECT_EQ(v.Rij("tblKinderen", 0).mid(0, 3), (QStringList{"Daan", "2", "60%"}));
    EXPECT_EQ(v.Rij("tblKinderen", 1).mid(0, 3), (QStringList{"sanne ", "3", "83%"}));
    EXPECT_EQ(v.Rij("tblKlasWoorden", 0),
              (QStringList{"zonnebril", "4", "3", "zon-ne-bril", "zon-nebril"}));
    EXPECT_TRUE(v.Zoek<QLabel>("lblStatus")->text().endsWith("1 regel overgeslagen"));
    EXPECT_FALSE(v.Zoek<QLabel>("lblMelding")->isVisibleTo(&v.Scherm));

    // Saved as CSV: shares as whole percents, days as ISO dates, names quoted by the CSV rules.
    EXPECT_EQ(TabelCsv(*kinderen).toStdString(),
              "\xEF\xBB\xBFNaam,Pagina's,Gemiddeld,Laatst geoefend\r\n"
              "Daan,2,60,2025-03-12\r\n"
              "\"sanne \",3,83,2025-03-11\r\n"
              "Mila,2,85,2025-03-14\r\n"
              "\"Jan \"\"de Kat\"\", <b>\",1,90,2025-02-28\r\n");

    // The weakest child is chosen at once; another click shows that child's words.
    EXPECT_EQ(v.Rij("tblKindWoorden", 0), (QStringList{"kat", "2", "kat", "k-at"}));
    kinderen->selectRow(3);
    EXPECT_EQ(v.Zoek<QLabel>("lblKind")->text(), "Woorden die Jan \"de Kat\", <b> vaak fout had");
    EXPECT_EQ(v.Rij("tblKindWoorden", 0), (QStringList{"kat", "1", "kat", "ka-t"}));

    // Sorting by name keeps the chosen child.
    kinderen->sortItems(0, Qt::AscendingOrder);
    EXPECT_EQ(v.Rij("tblKinderen", 0)[0], "Daan");
    EXPECT_EQ(kinderen->selectedItems().front()->text(), "Jan \"de Kat\", <b>");
}

TEST(frmOverzicht, DePeriodeGeldtVoorAlleTabellen) {
    Venster v(KLOPSEL_FIXTURES "/klas.csv");
    const ResultatenLezing log = *LeesResultatenBestand(KLOPSEL_FIXTURES "/klas.csv");
    for (const PeriodeKeuze keuze :
         {PeriodeKeuze::DezeWeek, PeriodeKeuze::DezeMaand, PeriodeKeuze::Alles}) {
        const QByteArray knop = QString("optPeriode(%1)").arg(static_cast<int>(keuze)).toLatin1();
        v.Zoek<QRadioButton>(knop.constData())->click();
        const Periode periode = PeriodeVoor(keuze, QDate::currentDate());
        EXPECT_EQ(v.Zoek<QTableWidget>("tblKinderen")->rowCount(),
                  Kinderen(log.Resultaten, periode).size());
        EXPECT_EQ(v.Zoek<QTableWidget>("tblKlasWoorden")->rowCount(),
                  VaakFout(log.Resultaten, periode).size());
        EXPECT_EQ(v.Zoek<QLabel>("lblMelding")->isVisibleTo(&v.Scherm),
                  Kinderen(log.Resultaten, periode).isEmpty());
    }
}

TEST(frmOverzicht, OntbrekendLogGeeftEenLeegOverzichtMetDePlek) {
    const QString pad = "/nergens/klas 3b/resultaten.csv";
    Venster v(pad);
    auto* melding = v.Zoek<QLabel>("lblMelding");
    EXPECT_TRUE(melding->isVisibleTo(&v.Scherm));
    EXPECT_TRUE(melding->text().contains(pad)) << melding->text().toStdString();
    EXPECT_EQ(v.Zoek<QTableWidget>("tblKinderen")->rowCount(), 0);
    EXPECT_EQ(v.Zoek<QTableWidget>("tblKlasWoorden")->rowCount(), 0);
    EXPECT_EQ(v.Zoek<QTableWidget>("tblKindWoorden")->rowCount(), 0);
}
