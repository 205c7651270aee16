/*
 * Edits the list of warehouses given to one outlet. The dataset rows_ holds the rows on screen,
 * and typing changes nothing but that copy. Saving first turns the rows into assignments, then in
 * one transaction deletes the stored rows that no longer hold and passes the named warehouses to
 * zl_wdck_save. Deleting works on the current row at once, without waiting for a save. After a
 * save the list is read again, which gives new rows their stored keys.
 */
#include "shell/admin/outlet_warehouses.h"

#include "platform/db/procedures.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/dm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tl::shell {

Tfrm_zl_wdck::Tfrm_zl_wdck(QWidget* owner, qint64 wid, const QString& outletText)
    : QDialog(owner), wid_(wid), rows_(DM->adoc_main), actions_(new tl::ui::ActionBar(this)),
      grid_(new tl::ui::DataGrid(this)) {
    tl::ui::on_first_show(this, [this] { Action_activeExecute(); });
    setObjectName(QStringLiteral("frm_zl_wdck"));
    setWindowTitle(QStringLiteral("仓库归属到网点"));
    resize(360, 360);
    rows_.setBatchOptimistic(true);
    actions_->add("Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    actions_->add("Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    actions_->add("Action_save", QStringLiteral("保存[&S]"), [this] { Action_saveExecute(); });
    actions_->add("Action_close", QStringLiteral("退出[&C]"), [this] { reject(); });
    auto* outlet = new QLabel(outletText, this);
    outlet->setObjectName(QStringLiteral("lb_wd"));
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("网点名称："), this));
    head->addWidget(outlet, 1);
    grid_->setObjectName(QStringLiteral("DBGridEh1"));
    grid_->setColumns({{"ck_name", QStringLiteral("仓库名称"), 200}});
    grid_->setDataset(&rows_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(actions_);
    layout->addLayout(head);
    layout->addWidget(grid_, 1);
}

void Tfrm_zl_wdck::Action_activeExecute() {
    rows_.open("select wc.autoid, wc.ckid, c.name as ck_name from zl_wdck wc join zl_ck c on c.autoid=wc.ckid"
               " where wc.wid=? order by wc.autoid",
               {wid_});
    // Refilled on each read, so the pick list holds the warehouses enabled at that time. A stored
    // row may still name a disabled one.
    fill_column_picklist(*grid_, 0, "select name as zhi from zl_ck where bit_en=1 order by autoid");
}

void Tfrm_zl_wdck::Action_addExecute() {
    rows_.append();  // the grid follows to the new row
    grid_->setFocus();
}

void Tfrm_zl_wdck::Action_saveExecute() {
    // The names are resolved before the transaction begins, so an unknown name refuses the save
    // with the table untouched.
    const QVector<Assignment> rows = assignments();
    tl::db::Connection& c = *DM->adoc_main;
    tl::db::Transaction all(c);
    for (const Assignment& row : rows) {
        // Old rows go before new ones are stored. If row 5 changes from warehouse 1 to 2 and row 6
        // from 2 to 1, both are deleted here and both pairs are then given again below.
        if (row.replacesStored()) c.exec("delete from zl_wdck where autoid=? and wid=?", {row.stored, wid_});
    }
    for (const Assignment& row : rows) {
        if (!row.ckid.isNull()) tl::db::call(c, "zl_wdck_save", {wid_, row.ckid});
    }
    all.commit();
    Action_activeExecute();
}

// The warehouse of every row, by its name (a row without a name names none), beside
// the stored row and warehouse it was read as.
QVector<Tfrm_zl_wdck::Assignment> Tfrm_zl_wdck::assignments() {
    // Posts the row still being edited, so that its name is part of what is read below.
    rows_.post();
    QVector<Assignment> rows;
    for (int r = 0; r < rows_.recordCount(); ++r) {
        Assignment row{rows_.value(r, "autoid"), rows_.value(r, "ckid"), {}};
        const QString name = rows_.value(r, "ck_name").toString().trimmed();
        if (!name.isEmpty()) {
            // Where several warehouses share a name, an enabled one sorts first, then the lowest
            // key. Disabled ones are not excluded, since a stored row may name one.
            const QString ckid =
                query_value("select autoid as zhi from zl_ck where name=? order by bit_en desc, autoid", {name});
            if (ckid.isEmpty()) refuse(QStringLiteral("没有名为“%1”的仓库，仓库归属没有保存。").arg(name));
            row.ckid = ckid.toLongLong();
        }
        rows << row;
    }
    return rows;
}

// A row typed and never stored leaves the list only; a stored one leaves the table too.
void Tfrm_zl_wdck::Action_delExecute() {
    if (rows_.isEmpty()) return;
    const QVariant key = rows_.field("autoid").value();
    if (key.isNull()) {
        rows_.remove();
        return;
    }
    // Stays false unless the delete was run, so a row whose deletion was not confirmed remains in
    // the list.
    bool deleted = false;
    confirm_and_exec([&] {
        exec_sql_quiet("delete from zl_wdck where autoid=?", {key});
        deleted = true;
    });
    if (deleted) rows_.remove();
}

void Tfrm_zl_wdck::refuse(const QString& text) {
    tl::ui::show_message(text, tl::ui::kTitleTip, tl::ui::Icon::Warning, this);
    throw AbortAction{};
}

}  // namespace tl::shell
