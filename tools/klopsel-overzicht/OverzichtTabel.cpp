/*
 * Shows the overview's tables and exports them. TabelModel holds rows that Zet replaces whole, and
 * gives each cell's text, sort value, export text, row key, colour, weight and alignment through
 * display and user roles. OverzichtTabel shows that model through a QSortFilterProxyModel that
 * sorts on SorteerRol. It keeps the chosen child across each Zet by its key, and sizes its columns
 * once, on the first Zet that brings rows. TabelCsv reads any model, such as the proxy from
 * Getoond, row by row through ExportRol into a ';'-separated CSV.
 */
#include "OverzichtTabel.h"

#include <QFont>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <algorithm>

namespace {
// Only the first rows are measured: a thousand words would hold up each change.
constexpr int GemetenRijen = 50;

// Spreadsheets run a cell that starts like this as a formula.
bool isFormuleBegin(const QString& tekst) {
    // The string holds '=', '+', '-', '@', tab and carriage return. Only the first character is
    // checked, so "-3" also gets a leading "'".
    static const QString Begin = QStringLiteral("=+-@\t\r");
    return !tekst.isEmpty() && Begin.contains(tekst.front());
}

QByteArray csvVeld(const QString& tekst) {
    // Example: "=SOM(A1)" becomes "'=SOM(A1)". A field is quoted only when it holds ';', '"' or a
    // line break, and inner quotes are doubled, so a"b;c gives "a""b;c".
    const QString veilig = isFormuleBegin(tekst) ? u'\'' + tekst : tekst;
    if (!veilig.contains(u';') && !veilig.contains(u'"') && !veilig.contains(u'\n') &&
        !veilig.contains(u'\r')) {
        return veilig.toUtf8();
    }
    QString binnen = veilig;
    binnen.replace(u'"', QStringLiteral("\"\""));
    return '"' + binnen.toUtf8() + '"';
}

QByteArray csvRegel(const QStringList& velden) {
    QByteArray regel;
    for (qsizetype i = 0; i < velden.size(); ++i) {
        regel += (i > 0 ? ";" : "") + csvVeld(velden[i]);
    }
    // Each line, the header line included, ends in CRLF.
    return regel + "\r\n";
}
} // namespace

TabelModel::TabelModel(QStringList koppen, QObject* ouder)
    : QAbstractTableModel(ouder), koppen_(std::move(koppen)) {}

void TabelModel::Zet(QList<TabelRij> rijen) {
    beginResetModel();
    rijen_ = std::move(rijen);
    endResetModel();
}

int TabelModel::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(rijen_.size());
}

int TabelModel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(koppen_.size());
}

QVariant TabelModel::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= rijen_.size()) {
        return {};
    }
    const TabelRij& rij = rijen_[index.row()];
    // value() returns a default cell for a column the row lacks, so a short row shows empty cells.
    const TabelCel& cel = rij.Cellen.value(index.column());
    switch (rol) {
    case Qt::DisplayRole:
    // The tooltip repeats the text, so a name cut short with an ellipsis can be read in full.
    case Qt::ToolTipRole:
        return cel.Tekst;
    case SorteerRol:
        // A cell without Sorteer sorts by its text. With Sorteer, e.g. 45 for "45%", numbers sort
        // by value rather than as text, where "9%" would come after "45%".
        return cel.Sorteer.isValid() ? cel.Sorteer : QVariant(cel.Tekst);
    case ExportRol:
        return cel.Export.isEmpty() ? cel.Tekst : cel.Export;
    case SleutelRol:
        return rij.Sleutel;
    case Qt::BackgroundRole:
        // An invalid colour returns no value, so the view's alternating row colours stay.
        return cel.Achtergrond.isValid() ? QVariant(cel.Achtergrond) : QVariant();
    case Qt::FontRole:
        if (cel.Vet) {
            QFont vet;
            vet.setBold(true);
            return vet;
        }
        return {};
    case Qt::TextAlignmentRole:
        return cel.Rechts ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    default:
        return {};
    }
}

QVariant TabelModel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    // Only column captions are given here; any other request goes to the base class.
    if (richting == Qt::Horizontal && rol == Qt::DisplayRole && sectie < koppen_.size()) {
        return koppen_[sectie];
    }
    return QAbstractTableModel::headerData(sectie, richting, rol);
}

OverzichtTabel::OverzichtTabel(const QString& naam, const QStringList& koppen, int sorteerKolom,
                               Qt::SortOrder volgorde, int breedste, QWidget* ouder)
    : QTableView(ouder), model_(new TabelModel(koppen, this)),
      volgorde_(new QSortFilterProxyModel(this)), breedste_(breedste) {
    setObjectName(naam);
    // The proxy does the sorting on SorteerRol, and text values compare by locale.
    volgorde_->setSourceModel(model_);
    volgorde_->setSortRole(SorteerRol);
    volgorde_->setSortLocaleAware(true);
    setModel(volgorde_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setSortingEnabled(true);
    sortByColumn(sorteerKolom, volgorde);
    // setModel makes a new selection model, so this connection has to come after it; the selection
    // is on the proxy's rows.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OverzichtTabel::KeuzeVeranderd);
}

void OverzichtTabel::Zet(QList<TabelRij> rijen) {
    // The key still finds the row after a reset, where a row index would not. Selection signals
    // are blocked while the rows are swapped, so KeuzeVeranderd comes only from selecting the kept
    // key again.
    const QString vorige = GekozenSleutel();
    {
        const QSignalBlocker stil(selectionModel());
        model_->Zet(std::move(rijen));
    }
    // Columns are measured only once, on the first Zet that brings rows; later counts keep the
    // widths, including any the user dragged.
    if (!gemeten_ && model_->rowCount() > 0) {
        maatKolommen();
    }
    if (!vorige.isEmpty()) {
        KiesSleutel(vorige);
    }
}

void OverzichtTabel::maatKolommen() {
    gemeten_ = true;
    // Example: with an average character 7 px wide and breedste_ 20, the cap is 140 px and the
    // margin 21 px.
    const int grens = fontMetrics().averageCharWidth() * breedste_;
    const int marge = fontMetrics().averageCharWidth() * 3;
    // The last column stretches to the view's edge, so it is not measured.
    for (int k = 0; k + 1 < model_->columnCount(); ++k) {
        int breedte = fontMetrics().horizontalAdvance(
                          model_->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString()) +
                      marge * 2;
        // Cells are measured in bold so that a bold cell fits too.
        QFont vet = font();
        vet.setBold(true);
        const QFontMetrics vetMaat(vet);
        // These are the model's first rows as handed in, not as the proxy sorts them.
        for (int r = 0; r < std::min(GemetenRijen, model_->rowCount()); ++r) {
            const QString tekst = model_->index(r, k).data().toString();
            breedte = std::max(breedte, vetMaat.horizontalAdvance(tekst) + marge);
        }
        setColumnWidth(k, std::min(breedte, grens));
    }
}

QString OverzichtTabel::GekozenSleutel() const {
    // With single selection the first selected row is the only one; its key is read through the
    // proxy.
    const QModelIndexList gekozen = selectionModel()->selectedRows();
    return gekozen.isEmpty() ? QString() : gekozen.front().data(SleutelRol).toString();
}

void OverzichtTabel::KiesSleutel(const QString& sleutel) {
    // Searches the shown rows in order; when no row has that key, the selection is left as it is.
    for (int r = 0; r < volgorde_->rowCount(); ++r) {
        if (volgorde_->index(r, 0).data(SleutelRol).toString() == sleutel) {
            selectRow(r);
            return;
        }
    }
}

const QAbstractItemModel& OverzichtTabel::Getoond() const {
    return *volgorde_;
}

QByteArray TabelCsv(const QAbstractItemModel& tabel) {
    QStringList koppen;
    for (int k = 0; k < tabel.columnCount(); ++k) {
        koppen << tabel.headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    // A byte-order mark: a spreadsheet opens it as UTF-8 at once.
    QByteArray tekst = "\xEF\xBB\xBF" + csvRegel(koppen);
    for (int r = 0; r < tabel.rowCount(); ++r) {
        QStringList velden;
        for (int k = 0; k < tabel.columnCount(); ++k) {
            // ExportRol gives the export text, or the shown text when the cell has none.
            velden << tabel.index(r, k).data(ExportRol).toString();
        }
        tekst += csvRegel(velden);
    }
    return tekst;
}
