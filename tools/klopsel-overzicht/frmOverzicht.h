#pragma once

#include "Overzicht.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <optional>

class QButtonGroup;
class QChart;
class QChartView;
class QLabel;
class QTableWidget;

// A table as CSV, rows in the order shown: numbers as numbers, days as
// yyyy-MM-dd, so a spreadsheet reads them as such.
QByteArray TabelCsv(const QTableWidget& tabel);

// The teacher's window over the results log: the children, the chosen child's
// progress and mistakes, and the class's most missed words, all for one period.
class frmOverzicht final : public QMainWindow {
    Q_OBJECT
public:
    explicit frmOverzicht(QWidget* ouder = nullptr);

    // Reads the log at `pad` beside the window's event loop and shows it; Geladen follows.
    void Open(const QString& pad);
    void ZetPeriode(PeriodeKeuze keuze);

signals:
    void Geladen();

private:
    void bouwMenu();
    QWidget* bouwKinderen();
    QWidget* bouwKind();
    void toonLog();
    void toonCijfers();
    void toonKind();
    void toonGrafiek(const QString& sleutel, const QString& naam);
    void bewaarGrafiek();
    void bewaarTabel(QTableWidget* tabel, const QString& naam);
    void kiesLog();

    QString pad_;
    QString kindNaam_;
    std::optional<ResultatenLezing> log_;
    QFutureWatcher<std::optional<ResultatenLezing>> lezer_;
    Periode periode_;
    QButtonGroup* periodes_ = nullptr;
    QLabel* melding_ = nullptr;
    QLabel* statusTekst_ = nullptr;
    QTableWidget* kinderen_ = nullptr;
    QTableWidget* klasWoorden_ = nullptr;
    QTableWidget* kindWoorden_ = nullptr;
    QLabel* kindKop_ = nullptr;
    QChart* grafiek_ = nullptr;
    QChartView* grafiekBeeld_ = nullptr;
};
