#pragma once
#include <QStyledItemDelegate>

namespace tl::ui {

class DataGrid;

// Paints a grid's cells (row colours, the selected cell black on aqua, a column's own
// background) and edits cells with a pick list through a drop-down.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(DataGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    // In a grid where Enter moves on, Enter in a cell's editor hands the text to the row at
    // once, closes the editor and moves on: one press, and a key typed right after it lands
    // in the next cell, not in an editor still waiting to close.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    const QStringList& pickList(const QModelIndex& index) const;
    DataGrid* grid_;
};

}  // namespace tl::ui
