/*
 * Shows the stock account classes from the view v_zl_h_km and opens the editor for adding and
 * changing. Action_activeExecute() reads the rows and applies the rights; it runs on the first
 * show, after a delete, and when the editor has saved.
 */
#include "masterdata/stores/stock_classes.h"

#include "masterdata/dm_zl.h"
#include "masterdata/kit/master_rows.h"
#include "masterdata/kit/record_opener.h"
#include "masterdata/stores/stock_class_editor.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"

namespace tl::masterdata {

// Null while no list window exists, in which case the editor skips the refresh after a save.
QPointer<Tfrm_zl_h_km> frm_zl_h_km;

Tfrm_zl_h_km::Tfrm_zl_h_km(QWidget* owner)
    : MasterListWindow(owner, QStringLiteral("frm_zl_h_km"), QStringLiteral("存货核算"), {760, 420}) {
    tl::ui::on_first_show(this, [this] { Action_activeExecute(); });
    actions()->add("Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    actions()->add("Action_edit", QStringLiteral("修改[&S]"), [this] { Action_editExecute(); });
    actions()->add("Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    actions()->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    // The subject columns stand in the same order as kSubjects in the editor; keep the two in
    // step.
    setColumns({{"name", QStringLiteral("核算名称"), 120},
                {"r_km", QStringLiteral("销售成本核算科目"), 120},
                {"s_km", QStringLiteral("销售/其他出业务科目"), 130},
                {"c_km", QStringLiteral("存货/其他入核算科目"), 130},
                {"t_km", QStringLiteral("调整科目"), 100},
                {"z_km", QStringLiteral("赠品成本科目"), 100},
                {"zk_km", QStringLiteral("折扣成本科目"), 100, false}});
    onRowDoubleClicked(QStringLiteral("Action_edit"));
    // Rows of the view are for display; writing goes through the editor to zl_h_km.
    DM_ZL->adoq_zl_h_km->setReadOnly(true);
}

void Tfrm_zl_h_km::Action_activeExecute() {
    showRows(*DM_ZL->adoq_zl_h_km, QStringLiteral("select * from v_zl_h_km order by autoid"));
    applyListRights();
}

// Id 0 asks the editor for a new class.
void Tfrm_zl_h_km::Action_addExecute() { open_record_editor(frm_zl_h_km_edit, this, 0); }

void Tfrm_zl_h_km::Action_editExecute() { open_record_editor(frm_zl_h_km_edit, this, currentAutoid()); }

void Tfrm_zl_h_km::Action_delExecute() {
    const qint64 id = currentAutoid();
    // Without a current row the id is 0 and nothing is deleted.
    if (id == 0) return;
    delete_master_row("zl_h_km", id);
    Action_activeExecute();
}

}  // namespace tl::masterdata
