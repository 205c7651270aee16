#include "platform/ui/grid_delegate.h"

#include "platform/ui/data_grid.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "platform/ui/typed_cell.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPainter>

namespace tl::ui {

GridDelegate::GridDelegate(DataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

const QStringList& GridDelegate::pickList(const QModelIndex& index) const {
    return grid_->column(index.column()).pickList;
}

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
    QStyledItemDelegate::paint(painter, opt, index);
}

bool GridDelegate::numberCell(const QModelIndex& index) const {
    const auto* model = qobject_cast<const GridModel*>(index.model());
    return model && model->holdsNumbers(index);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // The item editor a number would get takes whole numbers only, or two places.
    if (pickList(index).isEmpty() && numberCell(index)) return new QLineEdit(parent);
    if (pickList(index).isEmpty()) return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->addItems(pickList(index));
    return combo;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentText(index.data(Qt::EditRole).toString());
        // As in a plain cell, the key that opens the editor replaces what the cell held.
        combo->lineEdit()->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor); line && numberCell(index)) {
        line->setText(cell_number_text(index.data(Qt::EditRole)));
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

bool GridDelegate::accepts(QWidget* editor, const QModelIndex& index) const {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line || !numberCell(index) || typed_cell_number(line->text())) return true;
    show_message(not_a_number_text(line->text()), kTitleTip, Icon::Warning, grid_);
    return false;
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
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
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, combo->currentText());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor); line && numberCell(index)) {
        if (accepts(editor, index)) model->setData(index, *typed_cell_number(line->text()));
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

}  // namespace tl::ui
