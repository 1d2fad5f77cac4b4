#pragma once

#include "ScoreTabel.h"

#include <QListWidget>
#include <QStyledItemDelegate>

// The top-ten list draws each row in fixed character columns of its own font:
// rank in columns 0-2, the name in 3-27, the score from column 30 and the
// exercise in a column of its own, at least four blanks after the score. Each field is drawn in its
// own place, so a name can neither reorder the row (right-to-left script), nor push the numbers
// aside (wide emoji, a name of hundreds of characters): a name that does not fit its 25 columns is
// cut with an ellipsis. The item's text stays the plain display line.
class ScoreLijstTekenaar : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* schilder, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override;
    // Every row the same size, a cell of the list's grid, whatever its name.
    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override;
};

// The character columns a heading stands over: the score's first digit, and
// the exercise after room for a score of three digits and four blanks. A
// longer score pushes its row's exercise to the right, never a shorter one
// to the left.
constexpr int ScoreKolom = 30;
constexpr int SoortKolom = ScoreKolom + 3 + 4;

// Where character column `kolom` of the rows starts, in the list's own
// coordinates, measured with the list's font.
qreal KolomX(const QListWidget& lijst, int kolom);

// Empties `lijst` and adds the rows 1 to 10 of the table.
void VulScoreLijst(QListWidget& lijst, const ScoreTabel& tabel);
