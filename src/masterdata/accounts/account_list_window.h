#pragma once
// The list of a small master with a separate editor (money accounts, tax rates,
// auxiliary subjects): every row in a grid, 增加 and 修改 (or a double click) open the
// list's editor on a new or the current record, 删除 deletes the current row unless it
// is the system row or another table still names it. Cells typed in place are written
// when the row is left, except the columns marked read-only. What differs per list is
// its AccountListKind; a list is a descriptor and a small subclass for its class.
#include "masterdata/kit/master_list_window.h"
#include "platform/db/dataset.h"

#include <functional>

namespace tl::masterdata {

struct AccountListKind {
    QString table;       // "zl_tv"
    QString windowName;  // objectName, "frm_zl_tv"
    QString caption;     // "税率设置"
    // The data module's query the grid shows.
    std::function<tl::db::Dataset*()> query;
    QString sql;
    // The values of sql's parameters, read whenever the rows are; none: it takes none.
    std::function<QVariantList()> params;
    QVector<tl::ui::GridColumn> columns;
    // Rows that are only changed, never added or deleted: 修改 is the only command and
    // a double click does nothing.
    bool fixedRows = false;
    // Opens (or brings forward) the list's editor on that record; 0 for a new one.
    std::function<void(QWidget* owner, qint64 id)> openEditor;
    // Writes a row typed in the grid, where the table is saved through a procedure; none:
    // the row goes to the table as typed.
    tl::db::Dataset::Writer writer;
};

class AccountListWindow : public MasterListWindow {
    Q_OBJECT
public:
    // Show and refresh (also after an editor's save): reads the rows again.
    void Action_activeExecute();
    // 增加[&A]: the editor on a new record.
    void Action_addExecute();
    // 修改[&S]: the editor on the current record.
    void Action_upExecute();
    // 删除[&D]: deletes the current row after the checks and the question.
    void Action_delExecute();

protected:
    // `kind` is kept by reference: a list's descriptor lives as long as the program.
    AccountListWindow(QWidget* owner, const AccountListKind& kind);

private:
    tl::db::Dataset& query() const;

    const AccountListKind& kind_;
};

}  // namespace tl::masterdata
