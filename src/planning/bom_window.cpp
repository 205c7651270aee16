/*
 * Lists bills of materials by product filters, shows the components of the clicked one, and starts
 * editing, deletion or a production task from it. Both grids read shared datasets fetched by name
 * through shengchan: Action_selectExecute fills the upper one and showComponents the lower.
 * clicked_grid remembers which grid was clicked last, and Action_delExecute depends on it. A fresh
 * query resets it, so a click has to come before each deletion.
 */
#include "planning/bom_window.h"

#include "docservices/column_layout_dialog.h"
#include "planning/bom_editor.h"
#include "planning/materials.h"
#include "planning/plan_controls.h"
#include "planning/plan_print.h"
#include "planning/plan_sql.h"
#include "planning/task_editor.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/named_call.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/forms.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/grid_export.h"
#include "shell/class_pub.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "shell/rights.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace tl::planning {

QPointer<Tfrm_zl_bom_zhu> frm_zl_bom_zhu;

namespace {

const QString kLayout = QStringLiteral("zl_bom.ini");

}  // namespace

Tfrm_zl_bom_zhu::Tfrm_zl_bom_zhu(QWidget* owner)
    : ListWindow(owner, QStringLiteral("frm_zl_bom_zhu"), QStringLiteral(" BOM管理"), {900, 600}) {
    // Loading waits for the first show because the query reads the filter boxes and the component
    // grid, which are created further down and have no initialisers.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    tl::ui::ActionBar* bar = actions();
    bar->addButton("tb_scrw", "Action_ok", QStringLiteral("生成任务单"), [this] { Action_okExecute(); });
    bar->addButton("tb_add", "Action_add", QStringLiteral("增加[&A]"), [this] { openEditor({}); });
    bar->addButton("tb_del", "Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    bar->addButton("tb_edit", "Action_edit", QStringLiteral("修改[&M]"), [this] {
        // A negative recNo means there is no current row, so there is nothing to edit.
        if (grid()->dataset()->recNo() >= 0) openEditor(grid()->dataset()->field("dh").asString());
    });
    bar->addButton("tb_excel", "Action_excel", QStringLiteral("导出[&E]"),
                   [this] { tl::xlsx::export_grids_eh_to_excel({grid()}); });
    bar->addButton("tb_select", "Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    // Only empties the boxes; the list keeps its rows until the next query.
    bar->addButton("ToolButton12", "Action_chonglu", QStringLiteral("重录[&Q]"), [this] {
        for (QLineEdit* box : {code_, name_, model_, memo_}) box->clear();
    });
    (new PlanPrint(this, QStringLiteral("zl_bom.frf"), "adoq_zl_bom_print", kBomPrintSql))->addActions();
    bar->addButton("tb_colset", "Action_set", QStringLiteral("列设置"),
                   [this] { tl::docservices::open_column_layout_dialog(QStringLiteral("Tfrm_zl_bom_set"), this); });
    bar->addHidden("N1", QStringLiteral("保存列宽"), [this] { saveColumnWidths(); });
    bar->addButton("ToolButton4", "Action_close", QStringLiteral("退出[&C]"), [this] { close(); });

    auto* filters = new tl::ui::FilterPanel(QStringLiteral("查询条件"));
    code_ = filters->add(QStringLiteral("编号："), new QLineEdit, QStringLiteral("edit_h_code"));
    name_ = filters->add(QStringLiteral("名称："), new QLineEdit, QStringLiteral("edit_h_name"));
    model_ = filters->add(QStringLiteral("型号："), new QLineEdit, QStringLiteral("edit_h_xh"));
    memo_ = filters->add(QStringLiteral("备注："), new QLineEdit, QStringLiteral("edit_memo"));
    addAboveGrid(filters);
    setLayoutFile(kLayout);
    setStriped(true);
    setTitleSort(true);
    onRowDoubleClicked(QStringLiteral("Action_edit"));
    connect(grid(), &QAbstractItemView::clicked, this, [this] { tl::ui::run_guarded([this] { showComponents(); }); });

    components_ = new tl::ui::DataGrid;
    components_->setObjectName(QStringLiteral("DBGridEh2"));
    components_->setTitleSort(true);
    components_->setDataset(&shengchan("adoq_zl_bom_mx"));
    // Clicking a component makes it the target of a deletion, in place of the BOM above it.
    connect(components_, &QAbstractItemView::clicked, this, [this] { clicked_grid = 2; });
    // Double-clicking a component edits the whole BOM, since Action_edit takes its number from the
    // current row of the upper grid.
    connect(components_, &QAbstractItemView::doubleClicked, this,
            [this] { actions()->run(QStringLiteral("Action_edit")); });
    addToBody(components_, 1);
    QMenu* popup = bar->menu(
        this, QStringLiteral("PopupMenu1"),
        {"Action_ok:生产任务单", "Action_add", "Action_del", "Action_edit", "Action_print", "N_prieve", "N_sheji",
         "Action_excel", "Action_select", "Action_set", "N1"});
    for (QWidget* shown : std::initializer_list<QWidget*>{grid(), components_}) tl::ui::popup_on_right_click(shown, popup);
}

// Runs at first show and again after a deletion, so both the list and the rights are renewed each
// time.
void Tfrm_zl_bom_zhu::Action_showExecute() {
    Action_selectExecute();
    using tl::shell::Right;
    tl::shell::apply_rights(*actions(), {{"Action_add", Right::Add},
                                         {"Action_del", Right::Delete},
                                         {"Action_edit", Right::Edit},
                                         {"Action_excel", Right::Excel},
                                         {"Action_select", Right::Select},
                                         {"Action_print", Right::Print},
                                         {"N_sheji", Right::Design},
                                         {"Action_set", Right::ColumnSet}});
}

// Every outlet's BOMs whose product matches the filters.
void Tfrm_zl_bom_zhu::Action_selectExecute() {
    // The condition 1=1 is always true and gives add_like a where clause to extend, whichever
    // filters are filled in.
    QString sql = "select " + kGoodsColumns +
                  "ZH.h_sl,ZH.dh,ZH.hid from zl_bom_zhu ZH INNER JOIN zl_hp H ON H.autoid=ZH.hid" + kGoodsJoins +
                  " where 1=1";
    QVariantList params;
    const std::pair<QLineEdit*, const char*> filters[] = {
        {code_, "H.h_code"}, {name_, "H.h_name"}, {model_, "H.h_xh"}, {memo_, "H.memo"}};
    // Text and parameters grow together in add_like, so their order has to stay the same. The
    // order by is added only after the last condition.
    for (const auto& [box, column] : filters) add_like(sql, params, box->text(), {QString::fromLatin1(column)});
    showRows(shengchan("adoq_zl_bom_zhu"), sql + " order by ZH.dh", params);
    clicked_grid = 0;
    // No BOM is clicked after a new query, so the component query is run again without a number
    // instead of leaving the last BOM's components beside the new list.
    shengchan("adoq_zl_bom_mx").open(bom_components_sql(QStringLiteral("M.dh=?")), {QString()});
    tl::ui::apply_grid_layout(*components_, tl::ui::layout_path(kLayout));
}

void Tfrm_zl_bom_zhu::showComponents() {
    // Set even when no row is current; Action_delExecute checks recNo itself before it deletes.
    clicked_grid = 1;
    const QString dh = grid()->dataset()->recNo() >= 0 ? grid()->dataset()->field("dh").asString() : QString();
    shengchan("adoq_zl_bom_mx").open(bom_components_sql(QStringLiteral("M.dh=?")), {dh});
    tl::ui::apply_grid_layout(*components_, tl::ui::layout_path(kLayout));
}

void Tfrm_zl_bom_zhu::openEditor(const QString& dh) {
    // An empty number starts a new BOM. The document is shown only if show_form_once returns an
    // editor.
    if (Tfrm_zl_bom_mx* editor = tl::ui::show_form_once(frm_zl_bom_mx, this)) editor->showDocument(dh);
}

// The whole BOM when its row was clicked last, else the component clicked: asked, then
// asked again as every statement run on confirmation is, and reported. The list shows
// again whatever the answers, but not after a failure.
void Tfrm_zl_bom_zhu::Action_delExecute() {
    if (clicked_grid == 0) return;
    tl::db::Dataset& bom = *grid()->dataset();
    tl::db::Dataset& component = shengchan("adoq_zl_bom_mx");
    // Both datasets carry hid and dh, so the code below reads either one the same way; hid is the
    // product in the first and the component in the second.
    tl::db::Dataset& row = clicked_grid == 1 ? bom : component;
    if (row.recNo() < 0) return;
    if (tl::ui::ask_yes_no(QStringLiteral("真的要删除吗？删除数据将不能恢复"))) {
        const bool whole = clicked_grid == 1;
        // Both values are copied before the statement runs, so they do not depend on the dataset's
        // current row during the confirmation.
        const QVariant hid = row.field("hid").value();
        const QString dh = row.field("dh").asString();
        tl::shell::confirm_and_exec([&] {
            // One procedure serves both cases, with 0 marking the id that does not apply: a BOM of
            // product 15 sends zh_hid 15 and mx_hid 0, a component 40 sends zh_hid 0 and mx_hid
            // 40.
            tl::db::call(*tl::shell::DM->adoc_main, QStringLiteral("zl_bom_del"),
                         {{"zh_hid", whole ? hid : 0}, {"mx_hid", whole ? 0 : hid}, {"dh", dh}});
        });
    }
    Action_showExecute();
}

// The task editor takes the BOM of the current row: its product, planned at 1, and the
// components at the quantities the BOM states, read from that BOM (whatever the component
// grid last showed). The window closes either way. The chosen BOM goes into the task
// editor that asked for it; opened from the menu, into a new task. Either way the task
// comes to the front.
void Tfrm_zl_bom_zhu::Action_okExecute() {
    tl::db::Dataset& bom = *grid()->dataset();
    const bool chosen = bom.isOpen() && bom.recNo() >= 0;
    // Number, product and caller are all read before close(), so nothing below depends on the
    // closed window's rows.
    const QString dh = chosen ? bom.field("dh").asString() : QString();
    const QString product = chosen ? bom.field("h_code").asString() : QString();
    // The label alone is not enough: if the task editor has been destroyed meanwhile, its pointer
    // is null and the BOM goes into a new task.
    const bool asked = caller_label == QStringLiteral("生产任务单") && frm_jxc_scrw_mx;
    close();
    if (!chosen) return;
    // Opened without an owner, since this window has just been closed.
    Tfrm_jxc_scrw_mx* task = tl::ui::show_form_once(frm_jxc_scrw_mx, nullptr);
    // Clears the editor for a new task before the product is put in; a task that asked for the BOM
    // keeps what it already holds.
    if (!asked) task->showDocument({});
    task->takeProduct(product, 1, bom_materials(dh), {});
}

}  // namespace tl::planning
