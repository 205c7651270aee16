#include "platform/ui/grid_delegate.h"

#include "platform/ui/data_grid.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "platform/ui/number_fit.h"
#include "platform/ui/pick_list_editor.h"
#include "platform/ui/typed_cell.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

namespace tl::ui {

GridDelegate::GridDelegate(DataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    const QColor own = grid_->column(index.column()).background;
    const QColor background = own.isValid() ? own : grid_->rowColour(index.row());
    if (opt.state & QStyle::State_Selected) {
        painter->fillRect(opt.rect, QColor(0, 255, 255));
        opt.state &= ~QStyle::State_Selected;
        opt.palette.setColor(QPalette::Text, Qt::black);
    } else if (background.isValid()) {
        painter->fillRect(opt.rect, background);
    }
    initStyleOption(&opt, index);
    const QWidget* view = opt.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    if (cellType(index).kind == CellKind::Number) {
        // the style's text rectangle, less the margin it leaves on each side
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const int width = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view).width() - 2 * margin;
        opt.text = fitted_number(opt.text, opt.fontMetrics, width);
    }
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);
}

CellType GridDelegate::cellType(const QModelIndex& index) const {
    const auto* model = qobject_cast<const GridModel*>(index.model());
    return model ? model->cellType(index) : CellType{};
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const QStringList items = grid_->pickList(index);
    if (items.isEmpty()) {
        // The item editor of a number takes whole numbers only, or two places; a date's
        // takes no date typed in full, and each engine's date would get another.
        if (cellType(index).kind != CellKind::Text) return new QLineEdit(parent);
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    return new PickListEditor(items, parent);
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // The list opens at the cell's item (none for a text that names no item).
        const QString value = index.data(Qt::EditRole).toString();
        combo->setCurrentIndex(combo->findText(value));
        combo->setEditText(value);
        // As in a plain cell, the key that opens the editor replaces what the cell held.
        combo->lineEdit()->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor); line && cellType(index).kind != CellKind::Text) {
        line->setText(cell_text(index.data(Qt::EditRole), cellType(index).kind));
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

// What the editor's text puts in the cell; a value of its own kind for an editor that is
// not typed into (none here but the item editors of other types), taken as it is.
TypedCell GridDelegate::typed(QWidget* editor, const QModelIndex& index) const {
    QString text;
    if (const auto* combo = qobject_cast<QComboBox*>(editor)) text = combo->currentText();
    else if (const auto* line = qobject_cast<QLineEdit*>(editor)) text = line->text();
    else return {};
    const auto* model = qobject_cast<const GridModel*>(index.model());
    if (!model) return {text, {}};
    return read_typed_cell(text, model->cellType(index), model->caption(index.column()));
}

bool GridDelegate::accepts(QWidget* editor, const QModelIndex& index) const {
    const TypedCell cell = typed(editor, index);
    if (cell.refusal.isEmpty()) return true;
    if (refusing_) return false;  // told already: the box on screen took the editor's focus
    const QPointer<QWidget> open(editor);
    refusing_ = true;
    show_message(cell.refusal, kTitleTip, Icon::Warning, grid_);
    refusing_ = false;
    if (open) open->setFocus();
    return false;
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (refusing_ && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)) return false;
    if (editor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!accepts(editor, grid_->currentIndex())) return true;  // the editor stays, its text refused
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            grid_->setFocus();
            QKeyEvent onGrid(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            run_guarded([this, &onGrid] { QApplication::sendEvent(grid_, &onGrid); });
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (!qobject_cast<QComboBox*>(editor) && !qobject_cast<QLineEdit*>(editor))
        return QStyledItemDelegate::setModelData(editor, model, index);
    if (!accepts(editor, index)) return;
    model->setData(index, typed(editor, index).value);
}

}  // namespace tl::ui
