#pragma once
#include "platform/ui/typed_cell.h"

#include <QStyledItemDelegate>

namespace tl::ui {

class DataGrid;

// Paints a grid's cells (row colours, the selected cell black on aqua, a column's own
// background) and edits them: a cell with a pick list through a drop-down, a number, date
// or flag cell as the text typed (typed_cell.h), read back as the value it says.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(DataGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // Whether what `editor` holds for the cell `index` can go to the row; when it cannot
    // (a number cell holding no number, a text longer than its column keeps) the operator
    // has been told why, once, and the editor keeps the text and the focus.
    bool accepts(QWidget* editor, const QModelIndex& index) const;

protected:
    // Enter in a cell's editor hands the text to the row at once, closes the editor and
    // then acts as Enter on the grid: one press moves on once, and a key typed right after
    // it lands in the next cell, not in an editor still waiting to close.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    CellType cellType(const QModelIndex& index) const;
    TypedCell typed(QWidget* editor, const QModelIndex& index) const;
    DataGrid* grid_;
    // While a refusal is shown: the box takes the focus from the editor, which must then
    // neither hand its text to the row (refused again) nor close.
    mutable bool refusing_ = false;
};

}  // namespace tl::ui
