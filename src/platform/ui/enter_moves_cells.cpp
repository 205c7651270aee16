#include "platform/ui/enter_moves_cells.h"

#include "platform/ui/data_grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace tl::ui {

namespace {

bool takes_typing(const QAbstractItemView& view, const QModelIndex& cell) {
    const auto* table = qobject_cast<const QTableView*>(&view);
    return cell.flags().testFlag(Qt::ItemIsEditable) && !(table && table->isColumnHidden(cell.column()));
}

// The next cell after `from` that takes typing; `from` itself when there is none.
QModelIndex next_typed_cell(const QAbstractItemView& view, const QModelIndex& from) {
    const QAbstractItemModel* model = view.model();
    for (int row = from.row(); row < model->rowCount(); ++row)
        for (int column = row == from.row() ? from.column() + 1 : 0; column < model->columnCount(); ++column)
            if (const QModelIndex cell = model->index(row, column); takes_typing(view, cell)) return cell;
    return from;
}

// Watches the keys of the view and of its cells' editors from the application, before the
// editor's delegate, which would only close the editor where it is.
class EnterMoves : public QObject {
public:
    explicit EnterMoves(QAbstractItemView& view) : QObject(&view), view_(view) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const bool editing = view_.viewport()->isAncestorOf(widget);
        if ((widget != &view_ && !editing) || !view_.currentIndex().isValid()) return false;
        if (editing) {
            if (!commit_open_cell(view_)) return true;
            view_.setFocus();
        }
        view_.setCurrentIndex(next_typed_cell(view_, view_.currentIndex()));
        return true;
    }

private:
    QAbstractItemView& view_;
};

}  // namespace

void enter_moves_across_cells(QAbstractItemView& view) { new EnterMoves(view); }

}  // namespace tl::ui
