#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QVariant>

class QSortFilterProxyModel;

// What a cell holds beside its text: the value it sorts by, the text a CSV
// export gives (so "45%" reaches a spreadsheet as 45), the row's child.
constexpr int SorteerRol = Qt::UserRole;
constexpr int ExportRol = Qt::UserRole + 1;
constexpr int SleutelRol = Qt::UserRole + 2;

struct TabelCel {
    QString Tekst;
    QVariant Sorteer;   // invalid: sorts by the text
    QString Export;     // empty: the text
    QColor Achtergrond; // invalid: none
    bool Vet = false;
    bool Rechts = false;
};
struct TabelRij {
    QList<TabelCel> Cellen;
    QString Sleutel;
};

// The rows of one of the overview's tables, handed over whole after each count.
class TabelModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TabelModel(QStringList koppen, QObject* ouder = nullptr);
    void Zet(QList<TabelRij> rijen);

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override;

private:
    QStringList koppen_;
    QList<TabelRij> rijen_;
};

// A sortable table over a TabelModel. Its columns are sized once, from the
// headers and the first rows, and a name column never grows past a set
// width: a long name is cut short with "…" and shown whole in its tooltip.
class OverzichtTabel final : public QTableView {
    Q_OBJECT
public:
    // `breedste`: the widest a column may start out, in average characters.
    OverzichtTabel(const QString& naam, const QStringList& koppen, int sorteerKolom,
                   Qt::SortOrder volgorde, int breedste = 20, QWidget* ouder = nullptr);
    void Zet(QList<TabelRij> rijen);
    // The child of the chosen row, or empty.
    QString GekozenSleutel() const;
    void KiesSleutel(const QString& sleutel);
    // The rows in the order shown.
    const QAbstractItemModel& Getoond() const;

signals:
    void KeuzeVeranderd();

private:
    void maatKolommen();

    TabelModel* model_;
    QSortFilterProxyModel* volgorde_;
    int breedste_;
    bool gemeten_ = false;
};

// A table as CSV for a Dutch spreadsheet, rows in the order shown: fields
// separated by ";", numbers as numbers, days as yyyy-MM-dd, and a text that
// a spreadsheet would run as a formula (=, +, -, @) starting with a "'".
QByteArray TabelCsv(const QAbstractItemModel& tabel);
