/*
 * Searches a data grid for a text and moves the grid's current cell to the match. request()
 * gathers the dialog's fields, find_in_grid walks the cells, and findNext shows the result. The
 * grid's current cell is the only record of how far the search has come, so moving it between two
 * presses moves the starting point too.
 */
#include "platform/ui/grid_find_dialog.h"

#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tl::ui {

namespace {

// An empty search text matches every cell under Anywhere and Start, but only empty cells under
// Whole.
bool matches(const QString& cell, const FindRequest& r) {
    const Qt::CaseSensitivity cs = r.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    switch (r.match) {
    case FindRequest::Match::Anywhere: return cell.contains(r.text, cs);
    case FindRequest::Match::Whole: return cell.compare(r.text, cs) == 0;
    case FindRequest::Match::Start: return cell.startsWith(r.text, cs);
    }
    return false;
}

}  // namespace

// Walks left to right, then down, starting one cell after `from` so that the last match is not
// found again: from row 2, column 4 of five columns it goes on at row 3, column 0. It does not
// wrap round; past the last row it returns an invalid index. An invalid `from` starts at the first
// cell.
QModelIndex find_in_grid(const DataGrid& grid, const FindRequest& request, const QModelIndex& from) {
    const QAbstractItemModel* model = grid.model();
    const int columns = grid.columnCount();
    int row = from.isValid() ? from.row() : 0;
    int col = from.isValid() ? from.column() + 1 : 0;
    for (; row < model->rowCount(); ++row, col = 0) {
        for (; col < columns; ++col) {
            // A negative column means all visible ones; hidden columns are passed over, as a match
            // there could not be seen.
            const bool searched = request.column < 0 ? grid.column(col).visible : col == request.column;
            if (searched && matches(model->index(row, col).data().toString(), request)) return model->index(row, col);
        }
    }
    return {};
}

GridFindDialog::GridFindDialog(DataGrid* grid)
    : QDialog(grid), grid_(grid), text_(new QLineEdit), column_(new QComboBox), match_(new QComboBox),
      case_(new QCheckBox(QStringLiteral("区分大小写"))) {
    setObjectName(QStringLiteral("frm_grid_find"));
    setWindowTitle(QStringLiteral("查找"));
    text_->setObjectName(QStringLiteral("Edit_text"));
    column_->setObjectName(QStringLiteral("Combox_column"));
    match_->setObjectName(QStringLiteral("Combox_match"));
    case_->setObjectName(QStringLiteral("CheckBox_case"));
    column_->addItem(QStringLiteral("全部列"), -1);
    // Each entry carries its grid column as data, because hidden columns are left out and an
    // entry's position does not tell the column.
    for (int i = 0; i < grid->columnCount(); ++i)
        if (grid->column(i).visible) column_->addItem(grid->column(i).title, i);
    // request() casts the position in this list to FindRequest::Match, so the order here must
    // follow that enum's values.
    match_->addItems({QStringLiteral("任意部分"), QStringLiteral("整个字段"), QStringLiteral("字段开头")});

    auto* buttons = new QDialogButtonBox;
    // ActionRole leaves the dialog open when pressed, so the search can be repeated.
    QPushButton* find = buttons->addButton(QStringLiteral("查找下一个"), QDialogButtonBox::ActionRole);
    find->setObjectName(QStringLiteral("btn_find"));
    find->setDefault(true);
    buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btn_close"));
    connect(find, &QPushButton::clicked, this, &GridFindDialog::findNext);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("查找内容："), text_);
    form->addRow(QStringLiteral("查找范围："), column_);
    form->addRow(QStringLiteral("匹配："), match_);
    form->addRow(case_);
    form->addRow(buttons);
}

void GridFindDialog::run(DataGrid* grid) {
    GridFindDialog dialog(grid);
    dialog.exec();
}

FindRequest GridFindDialog::request() const {
    return {text_->text(), column_->currentData().toInt(), FindRequest::Match(match_->currentIndex()),
            case_->isChecked()};
}

bool GridFindDialog::findNext() {
    const QModelIndex found = find_in_grid(*grid_, request(), grid_->currentIndex());
    if (!found.isValid()) {
        show_message(QStringLiteral("没有找到“%1”。").arg(text_->text()), kTitleTip, Icon::Information, this);
        return false;
    }
    // Also sets where the next search starts.
    grid_->setCurrentIndex(found);
    grid_->scrollTo(found);
    return true;
}

}  // namespace tl::ui
