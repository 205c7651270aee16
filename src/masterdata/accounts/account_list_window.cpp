/*
 * Drives a grid over one small master from its AccountListKind: the constructor sets up the
 * commands, the columns and the way typed rows are written, and the first show reads the rows.
 * Action_activeExecute is the one reading path, run on the first show, after a delete and after an
 * editor's save, and it applies the rights again each time.
 */
#include "masterdata/accounts/account_list_window.h"

#include "masterdata/kit/master_rows.h"
#include "platform/db/dataset.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "shell/rights.h"

namespace tl::masterdata {

AccountListWindow::AccountListWindow(QWidget* owner, const AccountListKind& kind)
    : MasterListWindow(owner, kind.windowName, kind.caption, {640, 420}), kind_(kind) {
    tl::ui::on_first_show(this, [this] { Action_activeExecute(); });
    if (!kind_.fixedRows) actions()->add("Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    actions()->add("Action_up", QStringLiteral("修改[&S]"), [this] { Action_upExecute(); });
    if (!kind_.fixedRows) actions()->add("Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    actions()->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    setColumns(kind_.columns);
    setStriped(true);
    setTitleSort(true);
    if (!kind_.fixedRows) onRowDoubleClicked(QStringLiteral("Action_up"));
    tl::db::Dataset& rows = query();
    // a row typed into here is changed: without 修改 the list is only looked at
    rows.setReadOnly(!tl::shell::granted(tl::shell::Right::Edit));
    // A list's statement may join other tables, so the one that takes the typed changes is named.
    rows.setUpdateTable(kind_.table);
    if (kind_.writer) rows.setWriter(kind_.writer);
}

tl::db::Dataset& AccountListWindow::query() const { return *kind_.query(); }

void AccountListWindow::Action_activeExecute() {
    // The parameters are asked for at each read, so a value such as today's date is current even
    // in a window left open past midnight.
    showRows(query(), kind_.sql, kind_.params ? kind_.params() : QVariantList{});
    applyListRights();
}

void AccountListWindow::Action_addExecute() { kind_.openEditor(this, 0); }

void AccountListWindow::Action_upExecute() {
    // To openEditor an id of 0 means a new record, so without a current id nothing is opened.
    if (const qint64 id = currentAutoid()) kind_.openEditor(this, id);
}

void AccountListWindow::Action_delExecute() {
    delete_master_row(kind_.table, currentAutoid());
    Action_activeExecute();
}

}  // namespace tl::masterdata
