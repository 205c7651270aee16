/*
 * Lets the operator collect material lines from several tasks. The window has three levels: tasks
 * found by the filters, the lines of the clicked task, and the chosen lines below. Ticked lines
 * are copied from the second to the third, where ticks mark rows to remove, and OK delivers the
 * chosen ones to the calling window. The rows live in datasets fetched by name through shengchan,
 * so each method fetches them again instead of keeping them.
 */
#include "planning/task_line_picker.h"

#include "docpick/line_picker.h"
#include "docservices/column_layout_dialog.h"
#include "planning/plan_controls.h"
#include "planning/plan_sql.h"
#include "planning/task_filters.h"
#include "platform/db/dataset.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/guarded.h"
#include "shell/class_pub.h"

#include <QAction>

namespace tl::planning {

QPointer<Tfrm_jxc_scrw_tishi> frm_jxc_scrw_tishi;

namespace {

const QString kLinesLayout = QStringLiteral("jxc_scrw_tishi.ini");
// Put straight before the goods columns by task_lines_sql, hence the trailing comma. Every row
// arrives with bit_check 0, that is, unticked.
const QString kTick = QStringLiteral("0 bit_check,");

tl::ui::DataGrid* lines_grid(const char* name, tl::db::Dataset& rows) {
    auto* grid = new tl::ui::DataGrid;
    grid->setObjectName(QString::fromLatin1(name));
    grid->setDataset(&rows);
    return grid;
}

// The tick column in front; the layout file places the others.
void show_ticks(tl::ui::DataGrid& grid) {
    // The layout comes first and the tick settings go on top of it. column(i) is copied into
    // `tick`, so the changes reach the grid through setColumn.
    tl::ui::apply_grid_layout(grid, tl::ui::layout_path(kLinesLayout));
    for (int i = 0; i < grid.columnCount(); ++i)
        if (grid.column(i).fieldName == QLatin1String("bit_check")) {
            tl::ui::GridColumn tick = grid.column(i);
            tick.checkBox = true;
            tick.title = QStringLiteral("选择");
            grid.setColumn(i, tick);
        }
}

}  // namespace

Tfrm_jxc_scrw_tishi::Tfrm_jxc_scrw_tishi(QWidget* owner)
    : ListWindow(owner, QStringLiteral("frm_jxc_scrw_tishi"), QStringLiteral("生产任务单选择"), {980, 680}),
      filters_(new TaskFilters(QStringLiteral("否"))) {
    // The first queries wait until the window is shown, by which time the grids below exist.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    tl::ui::ActionBar* bar = actions();
    bar->add("Action_select_zhu", QStringLiteral("查询[&S]"), [this] { Action_select_zhuExecute(); });
    bar->add("Action_chonglu", QStringLiteral("重录[&Q]"), [this] { filters_->reset(); });
    bar->addButton("ToolButton1", "Action_set", QStringLiteral("列设置"), [this] {
        tl::docservices::open_column_layout_dialog(QStringLiteral("Tfrm_jxc_scrw_tishi_set"), this);
    });
    bar->add("Action_xuan", QStringLiteral("添加"), [this] { Action_xuanExecute(); });
    bar->add("Action_del", QStringLiteral("移除"), [this] { Action_delExecute(); });
    bar->add("Action_tishi_ok", QStringLiteral("确定"), [this] { Action_tishi_okExecute(); });
    bar->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });

    grid()->setObjectName(QStringLiteral("DBGridEh_zhu"));
    addAboveGrid(filters_->panel());
    setLayoutFile(QStringLiteral("jxc_scrw_zhu.ini"));
    setStriped(true);
    // A click on a task loads its lines; they replace the previous task's lines along with any
    // ticks there, while the chosen lines stay.
    connect(grid(), &QAbstractItemView::clicked, this, [this] { tl::ui::run_guarded([this] { showLines(); }); });
    lines_ = lines_grid("DBGridEh_mx", shengchan("adoq_jxc_scrw_tishi_mx"));
    chosen_ = lines_grid("DBGridEh_tishi", shengchan("adoq_jxc_scrw_tishi_ok"));
    addToBody(lines_, 1);
    addToBody(chosen_, 1);
}

// TaskFilters is no QObject, so no Qt parent frees it. Deleting it leaves the panel alone, as it
// has no destructor that touches the controls.
Tfrm_jxc_scrw_tishi::~Tfrm_jxc_scrw_tishi() { delete filters_; }

// The month's dates are set before the query that reads them, and showLines follows because it
// takes the current task from the result.
void Tfrm_jxc_scrw_tishi::Action_showExecute() {
    filters_->setDates(tl::shell::month_first_day(), tl::shell::month_last_day());
    Action_select_zhuExecute();
    showLines();
    // Uses the same SQL as the lines grid, so both datasets have the same fields;
    // Action_xuanExecute copies by field name and depends on that.
    shengchan("adoq_jxc_scrw_tishi_ok").open(task_lines_sql(kTick), {QString()});
    show_ticks(*chosen_);
}

// Every outlet's tasks; the lines shown stay until a task is clicked.
void Tfrm_jxc_scrw_tishi::Action_select_zhuExecute() {
    QVariantList params;
    const QString condition = filters_->condition(params);
    showRows(shengchan("adoq_jxc_scrw_tishi_zhu"), task_sql(condition) + " order by ZH.dh", params);
}

void Tfrm_jxc_scrw_tishi::showLines() {
    tl::db::Dataset& tasks = *grid()->dataset();
    // A negative recNo means there is no current task; an empty number is bound then.
    const QString dh = tasks.recNo() >= 0 ? tasks.field("dh").asString() : QString();
    shengchan("adoq_jxc_scrw_tishi_mx").open(task_lines_sql(kTick), {dh});
    show_ticks(*lines_);
}

// The ticked lines appended below, ticks kept: copying again appends them again.
void Tfrm_jxc_scrw_tishi::Action_xuanExecute() {
    tl::db::Dataset& lines = shengchan("adoq_jxc_scrw_tishi_mx");
    tl::db::Dataset& chosen = shengchan("adoq_jxc_scrw_tishi_ok");
    // Works in two passes: the ticked rows are copied out whole, then appended, so reading the
    // source is over before the chosen rows change.
    QVector<QVariantList> ticked;
    for (int row = 0; row < lines.recordCount(); ++row) {
        if (lines.value(row, "bit_check").toInt() == 0) continue;
        QVariantList values;
        for (int column = 0; column < lines.fieldCount(); ++column) values << lines.value(row, column);
        ticked << values;
    }
    for (const QVariantList& values : ticked) {
        chosen.append();
        for (int column = 0; column < lines.fieldCount(); ++column)
            chosen.setValue(lines.fieldName(column), values[column]);
        // The copied tick is cleared, because a tick among the chosen lines marks a row for
        // Action_delExecute to remove.
        chosen.setValue(QStringLiteral("bit_check"), 0);
        chosen.post();
    }
}

void Tfrm_jxc_scrw_tishi::Action_delExecute() {
    tl::db::Dataset& chosen = shengchan("adoq_jxc_scrw_tishi_ok");
    // Goes from the bottom up, since removing a row shifts those after it. With rows 1 and 2
    // ticked, 2 goes first and 1 keeps its place; from the top, the old row 2 would slip to 1 and
    // be skipped.
    for (int row = chosen.recordCount() - 1; row >= 0; --row)
        if (chosen.value(row, "bit_check").toInt() != 0) {
            chosen.moveTo(row);
            chosen.remove();
        }
}

// Hands the chosen lines to the window caller_label names and closes; stays open when
// that window has gone.
void Tfrm_jxc_scrw_tishi::Action_tishi_okExecute() {
    tl::db::Dataset& chosen = shengchan("adoq_jxc_scrw_tishi_ok");
    // Puts the chosen lines back on their first row before delivery; the call below passes just
    // the label, not the dataset.
    if (!chosen.isEmpty()) chosen.first();
    if (QWidget* taker = tl::docpick::deliver_lines(caller_label)) tl::docpick::close_back_to(this, taker);
}

}  // namespace tl::planning
