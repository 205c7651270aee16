/*
 * Lists the warehouses with their flags as display texts, filtered by name and state, and opens
 * the editor for changes. The constructor prepares actions, filters and columns; the first show
 * runs the query, loads the print template and applies the rights. Action_selectExecute() rebuilds
 * the SQL from the filters each time and is also the refresh after a delete or a save in the
 * editor.
 */
#include "masterdata/stores/warehouses.h"

#include "masterdata/dm_zl.h"
#include "masterdata/kit/master_rows.h"
#include "masterdata/kit/record_opener.h"
#include "masterdata/stores/enabled_filter.h"
#include "masterdata/stores/warehouse_editor.h"
#include "platform/ui/command_letters.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"

#include <QComboBox>
#include <QLineEdit>

namespace tl::masterdata {

// Null while no list window exists; the editor tests it before refreshing.
QPointer<Tfrm_zl_ck> frm_zl_ck;

namespace {

// Every warehouse with its outlet and the display texts of its three flags.
const char* kWarehousesSql =
    "select C.*,W.name wd,EN.bit_name,CG.bit_name bit_cgname,XS.bit_name bit_xsname from zl_ck C "
    " left outer join csys_wd W on C.wid=W.autoid "
    " left outer join czl_bit_en EN on C.bit_en=EN.bit_en "
    " left outer join czl_bit_en CG on C.bit_cg=CG.bit_en "
    " left outer join czl_bit_en XS on C.bit_xs=XS.bit_en "
    " where 1=1 ";

}  // namespace

Tfrm_zl_ck::Tfrm_zl_ck(QWidget* owner)
    : MasterListWindow(owner, QStringLiteral("frm_zl_ck"), QStringLiteral("仓库资料"), {640, 440}) {
    // Runs after the constructor has finished, so the filter boxes that the query reads already
    // exist.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    actions()->add("Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    actions()->add("Action_chonglu", QStringLiteral("重录[&Q]"), [this] { Action_chongluExecute(); });
    actions()->add("Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    actions()->add("Action_edit", tl::ui::lettered(QStringLiteral("修改")), [this] { Action_editExecute(); });
    actions()->add("Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    addPrintActions(QStringLiteral("仓库资料.frf"));
    addExportAction();
    actions()->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    setPopupMenu({"Action_print", "Action_prive", "Action_sheji"});
    buildFilters();
    // bit_name, bit_cgname and bit_xsname come from three separate joins to czl_bit_en, one for
    // each flag; their aliases must match kWarehousesSql.
    setColumns({{"name", QStringLiteral("仓库名称"), 160},
                {"wd", QStringLiteral("归属网点"), 120, false},
                {"bit_name", QStringLiteral("是否有效"), 70},
                {"bit_cgname", QStringLiteral("采购默认"), 70},
                {"bit_xsname", QStringLiteral("销售默认"), 70}});
    grid()->setStriping(tl::ui::Striping::CellColour);
    setTitleSort(true);
    onRowDoubleClicked(QStringLiteral("Action_edit"));
    // The grid does not write to this dataset; the editor and delete_master_row() make the
    // changes.
    DM_ZL->adoq_zl_ck->setReadOnly(true);
}

// Sets name_ and enabled_, which Action_selectExecute() dereferences, so the constructor has to
// call it.
void Tfrm_zl_ck::buildFilters() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("查询条件"));
    name_ = panel->add(QStringLiteral("仓库"), new QLineEdit, "edit_name");
    enabled_ = panel->add(QStringLiteral("有效"), make_enabled_filter(), "combox_bit_en");
    addAboveGrid(panel);
}

void Tfrm_zl_ck::Action_showExecute() {
    Action_selectExecute();
    loadPrintTemplate();
    applyListRights();
}

void Tfrm_zl_ck::Action_selectExecute() {
    // The "where 1=1" at the end of the fixed SQL lets each filter be appended with " and ",
    // whether or not another one precedes it.
    QString sql = QString::fromLatin1(kWarehousesSql);
    QVariantList params;
    // Condition and value are added together. The name "east" with "是" gives " and C.name like ?
    // and C.bit_en=1" and the single value "%east%".
    if (!name_->text().isEmpty()) {
        sql += " and C.name like ?";
        params << "%" + name_->text() + "%";
    }
    sql += enabled_condition(*enabled_, "C.bit_en");
    showRows(*DM_ZL->adoq_zl_ck, sql + " order by C.autoid", params);
}

// Index 0 is the empty entry of make_enabled_filter(). The rows stay as they are until the next
// query.
void Tfrm_zl_ck::Action_chongluExecute() { enabled_->setCurrentIndex(0); }

// Id 0 stands for a warehouse that is not stored yet.
void Tfrm_zl_ck::Action_addExecute() { open_record_editor(frm_zl_ck_edit, this, 0); }

void Tfrm_zl_ck::Action_editExecute() { open_record_editor(frm_zl_ck_edit, this, currentAutoid()); }

void Tfrm_zl_ck::Action_delExecute() {
    const qint64 id = currentAutoid();
    // An id of 0 means no current row, so the command ends without a delete or a new query.
    if (id == 0) return;
    delete_master_row("zl_ck", id, QString());
    Action_selectExecute();
}

}  // namespace tl::masterdata
