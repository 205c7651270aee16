/*
 * Helpers that windows call on a DataGrid and the dataset behind it, to sort, fill lists, and add,
 * save or toggle records. Functions with SQL of their own open it on the caller's scratch query.
 * Enter moves through the shown columns and ends in the same append a window can call directly.
 * Append, post and the enabling update answer an exception with a message box and false; the list
 * fillers and bind_and_open let it reach the caller.
 */
#include "platform/ui/grid_routines.h"

#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/refusal_captions.h"

#include <QComboBox>

namespace tl::ui {

namespace {

const QString kUp = QStringLiteral("↑");
const QString kDown = QStringLiteral("↓");

// Every value of one field of a freshly opened query, in row order.
QStringList field_values(db::Dataset& scratch, const QString& sql, const QString& field) {
    // Replaces whatever the scratch query held and leaves it open, so a caller must not pass a
    // dataset whose rows it still needs.
    scratch.open(sql);
    const int column = scratch.fieldIndex(field);
    if (column < 0) scratch.field(field);  // raises the missing-field error
    QStringList values;
    for (int r = 0; r < scratch.recordCount(); ++r) values << scratch.value(r, column).toString();
    return values;
}

// Takes off one leading arrow, so "↑zhi" gives "zhi"; an unmarked title comes back unchanged,
// which tells the sort to leave that column alone.
QString without_marker(const QString& title) {
    return title.startsWith(kUp) || title.startsWith(kDown) ? title.mid(1) : title;
}

int next_shown_column(const DataGrid& grid, int from) {
    for (int i = from + 1; i < grid.columnCount(); ++i)
        if (grid.column(i).visible) return i;
    return -1;
}

}  // namespace

QColor zebra_cell_colour_eh(int recNo) { return recNo % 2 ? QColor(Qt::white) : QColor(255, 240, 202); }
QColor zebra_draw_cell_eh(int recNo) { return recNo % 2 ? QColor(255, 240, 202) : QColor(Qt::white); }

void sort_grid_eh_by_title(db::Dataset& ds, DataGrid& grid, int column) {
    if (!ds.isOpen()) return;
    // Old arrows go before the clicked column is read, or a second click would put "↓" in front of
    // "↑".
    for (int i = 0; i < grid.columnCount(); ++i) {
        GridColumn c = grid.column(i);
        const QString plain = without_marker(c.title);
        if (plain == c.title) continue;
        c.title = plain;
        grid.setColumn(i, c);
    }
    GridColumn clicked = grid.column(column);
    const QString ascending = clicked.fieldName + " ASC";
    // The direction comes from the dataset's sort text, not from the arrow: "name ASC" turns to
    // "name DESC", and anything else, another field's order included, turns to "name ASC".
    const bool asc = ds.sortText() != ascending;
    ds.setSortText(asc ? ascending : clicked.fieldName + " DESC");
    clicked.title = (asc ? kUp : kDown) + clicked.title;
    grid.setColumn(column, clicked);
}

void fill_combo(QComboBox& combo, db::Dataset& scratch, const QString& sql) {
    // Read before the box is cleared, so an exception from the query leaves its old items in
    // place.
    const QStringList names = field_values(scratch, sql, QStringLiteral("name"));
    combo.clear();
    combo.setCurrentText({});
    combo.addItems(names);
    combo.setCurrentIndex(-1);  // adding to an empty box would select the first item
}

void fill_column_picklist(DataGrid& grid, int column, db::Dataset& scratch, const QString& sql) {
    GridColumn c = grid.column(column);
    c.pickList = field_values(scratch, sql, QStringLiteral("zhi"));
    // c is a copy: the new list counts only once it is handed back.
    grid.setColumn(column, c);
}

void bind_and_open(db::Dataset& query, DataGrid& grid, const QString& sql) {
    grid.setDataset(&query);
    query.open(sql);
}

bool grid_append_row(DataGrid& grid) {
    try {
        grid.dataset()->append();
    } catch (const std::exception&) {
        show_message(QStringLiteral("名称或编码重复！请重新录入名称或编码。"), kTitleTip, Icon::Error, &grid);
        return false;
    }
    // Typing starts in the new row's first column, wherever the cursor was on the last one.
    grid.setCurrentColumn(next_shown_column(grid, -1));
    return true;
}

bool grid_post(DataGrid& grid) {
    db::Dataset& ds = *grid.dataset();
    try {
        // Inside the try, so that what it throws is reported as a failed save, and ahead of the
        // state check, which then sees the state it leaves.
        grid.commitEdits();
        // Only a record being browsed is put into edit; an insert or edit under way is posted as
        // it is.
        if (ds.state() == db::Dataset::State::Browse) ds.edit();
        ds.post();
    } catch (const db::DbError& e) {
        // the server's or the window's own refusal says what to mend, naming the column by its
        // title; the engine's words do not
        show_message(with_reason(QStringLiteral("保存失败！"),
                                 e.forOperator() ? named_in(e.text(), grid.parentWidget()) : QString()),
                     kTitleTip, Icon::Error, &grid);
        return false;
    } catch (const std::exception&) {
        show_message(QStringLiteral("保存失败！"), kTitleTip, Icon::Error, &grid);
        return false;
    }
    show_message(QStringLiteral("保存成功！"), kTitleTip, Icon::Information, &grid);
    return true;
}

bool grid_enter_key(DataGrid& grid, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // Hidden columns are skipped: with column 1 hidden, Enter in 0 goes to 2.
    const int next = next_shown_column(grid, grid.currentColumn());
    if (next >= 0) {
        grid.setCurrentColumn(next);
        return true;
    }
    // A list to read, one whose rows are all given, or a locked one: Enter stops at its end.
    if (!grid.enterAppendsRow() || grid.isLocked() || (grid.dataset() && grid.dataset()->isReadOnly())) return true;
    // The result is dropped, as a refused append has already told the operator and the key is used
    // up either way.
    grid_append_row(grid);
    return true;
}

bool toggle_enabled(db::Dataset& query, const QString& table, db::Dataset& scratch, const QString& name) {
    const qint64 autoid = query.field("autoid").asLargeInt();
    const QString shown = name.isEmpty() ? query.field("name").asString() : name;
    const bool enable = query.field("bit_en").asString() != "1";
    const QString question = (enable ? QStringLiteral("确定要使用:") : QStringLiteral("确定要停用:")) + shown + "吗?";
    if (!ask_yes_no(question, kTitleTipInfo)) return false;
    try {
        // The update runs on scratch, so the rows of `query` keep the old bit_en until the caller
        // rereads them. `table` becomes part of the statement's text and must be a valid table
        // name.
        scratch.execSql("update " + table + " set bit_en=? where autoid=?", {enable ? 1 : 0, autoid});
    } catch (const std::exception&) {
        show_message(QStringLiteral("设置失败！"), kTitleTip, Icon::Error);
        return false;
    }
    show_message(QStringLiteral("设置成功！"), kTitleTip, Icon::Information);
    return true;
}

}  // namespace tl::ui
