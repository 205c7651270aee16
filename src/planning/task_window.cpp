/*
 * Builds the production task list window: tasks in the upper grid, the material lines of the
 * clicked one below, both read-only. The filter panel supplies a condition and its parameters, the
 * query fills the upper grid, and a click passes that row's dh to the query for the lower one.
 * Adding and editing both go to one shared editor form. The first query waits until the window is
 * first shown.
 */
#include "planning/task_window.h"

#include "docservices/column_layout_dialog.h"
#include "planning/plan_controls.h"
#include "planning/plan_print.h"
#include "planning/plan_sql.h"
#include "planning/task_editor.h"
#include "planning/task_filters.h"
#include "platform/db/dataset.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/forms.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/guarded.h"
#include "platform/xlsx/grid_export.h"
#include "shell/rights.h"

#include <QAction>
#include <QMenu>

namespace tl::planning {

// A QPointer turns null by itself when the window is destroyed, so test it before use.
QPointer<Tfrm_jxc_scrw_zhu> frm_jxc_scrw_zhu;

Tfrm_jxc_scrw_zhu::Tfrm_jxc_scrw_zhu(QWidget* owner)
    : ListWindow(owner, QStringLiteral("frm_jxc_scrw_zhu"), QStringLiteral("生产任务单"), {980, 620}),
      filters_(new TaskFilters) {
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    tl::ui::ActionBar* bar = actions();
    bar->addButton("tb_add", "Action_add", QStringLiteral("增加[&A]"), [this] { openEditor({}); });
    bar->addButton("tb_edit", "Action_edit", QStringLiteral("修改[&M]"), [this] {
        // A negative recNo means there is no current row, so edit does nothing on an empty list.
        // Double-clicking a row triggers the same action and passes the same check.
        if (grid()->dataset()->recNo() >= 0) openEditor(grid()->dataset()->field("dh").asString());
    });
    bar->addButton("tb_excel", "Action_excel", QStringLiteral("导出[&E]"),
                   [this] { tl::xlsx::export_grids_eh_to_excel({grid()}); });
    bar->addButton("tb_select", "Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    // This handler only resets the filters and runs no query itself.
    bar->addButton("ToolButton12", "Action_chonglu", QStringLiteral("重录[&Q]"), [this] { filters_->reset(); });
    (new PlanPrint(this, QStringLiteral("jxc_scrw.frf"), "adoq_jxc_scrw_print", task_print_sql()))->addActions();
    bar->addButton("tb_colset", "Action_set_zhu", QStringLiteral("主列设置"), [this] {
        tl::docservices::open_column_layout_dialog(QStringLiteral("Tfrm_jxc_scrw_zhu_set"), this);
    });
    bar->addButton("tb_colset_mx", "Action_set_mx", QStringLiteral("细列设置"), [this] {
        tl::docservices::open_column_layout_dialog(QStringLiteral("Tfrm_jxc_scrw_mx_set"), this);
    });
    bar->addButton("ToolButton4", "Action_close", QStringLiteral("退出[&C]"), [this] { close(); });

    addAboveGrid(filters_->panel());
    setLayoutFile(QStringLiteral("jxc_scrw_zhu.ini"));
    setStriped(true);
    setTitleSort(true);
    onRowDoubleClicked(QStringLiteral("Action_edit"));
    // Reading the lines can fail in the database, and an exception must not leave a Qt slot, hence
    // run_guarded. lines_ is created further down, but the lambda reads it only at click time.
    connect(grid(), &QAbstractItemView::clicked, this,
            [this] { tl::ui::run_guarded([this] { showLines(grid()->dataset()->field("dh").asString()); }); });

    lines_ = new tl::ui::DataGrid;
    lines_->setObjectName(QStringLiteral("DBGridEh2"));
    lines_->setTitleSort(true);
    // The grid stays bound to this dataset; showLines reopens it under the same name, so the two
    // names must match.
    lines_->setDataset(&shengchan("adoq_jxc_scrw_mx"));
    addToBody(lines_, 1);
    QMenu* popup =
        bar->menu(this, QStringLiteral("PopupMenu1"),
                  {"Action_add", "Action_edit", "Action_print", "N_prieve", "N_sheji", "Action_excel", "Action_select",
                   "Action_set_zhu", "Action_set_mx"});
    for (QWidget* shown : std::initializer_list<QWidget*>{grid(), lines_}) tl::ui::popup_on_right_click(shown, popup);
    // The list shows the tasks and their lines; they are changed in the task's editor alone.
    for (tl::ui::DataGrid* shown : {grid(), lines_}) shown->setLocked(true);
}

// filters_ is created without a parent, so it is deleted by hand.
Tfrm_jxc_scrw_zhu::~Tfrm_jxc_scrw_zhu() { delete filters_; }

void Tfrm_jxc_scrw_zhu::Action_showExecute() {
    // The dates are set before the query because the condition is built from the filters.
    filters_->setDates(QDate::currentDate(), QDate::currentDate());
    Action_selectExecute();
    using tl::shell::Right;
    // The keys must equal the action names given in the constructor; renaming an action means
    // changing both.
    tl::shell::apply_rights(*actions(), {{"Action_add", Right::Add},
                                         {"Action_edit", Right::Edit},
                                         {"Action_excel", Right::Excel},
                                         {"Action_select", Right::Select},
                                         {"Action_print", Right::Print},
                                         {"N_sheji", Right::Design},
                                         {"Action_set_zhu", Right::ColumnSet},
                                         {"Action_set_mx", Right::ColumnSet}});
    showLines({});
}

// Every outlet's tasks.
void Tfrm_jxc_scrw_zhu::Action_selectExecute() {
    QVariantList params;
    // condition() also fills params, so it runs as its own statement: inside the showRows call,
    // argument order would be unspecified.
    const QString condition = filters_->condition(params);
    showRows(shengchan("adoq_jxc_scrw_zhu"), task_sql(condition) + " order by ZH.dh", params);
}

void Tfrm_jxc_scrw_zhu::showLines(const QString& dh) {
    shengchan("adoq_jxc_scrw_mx").open(task_lines_sql(), {dh});
    tl::ui::apply_grid_layout(*lines_, tl::ui::layout_path(QStringLiteral("jxc_scrw_mx.ini")));
}

void Tfrm_jxc_scrw_zhu::openEditor(const QString& dh) {
    // An empty dh comes from the add button; a null editor is skipped.
    if (Tfrm_jxc_scrw_mx* editor = tl::ui::show_form_once(frm_jxc_scrw_mx, this)) editor->showDocument(dh);
}

}  // namespace tl::planning
