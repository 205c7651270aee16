/*
 * Edits one exchange plan: header boxes, a grid of goods lines, and save, approval, reversal and
 * deletion through stored procedures. The number box decides which plan is shown, and an empty one
 * means a new plan. Edited lines wait in the batch dataset adoq_h_huan_set_mx until writePlan
 * sends them. Action_showExecute reloads lines, header and rights, and every successful save,
 * approval, reversal or deletion ends by going through it. Goods reach a line through putGoods,
 * whether typed, picked in the pop-up or returned by the goods browser. doc_bit_en holds the shown
 * plan's approval and gates editing.
 */
#include "exchange/exchange_plan_window.h"

#include "docengine/goods_popups.h"
#include "docservices/column_layout_dialog.h"
#include "docservices/column_layout_registry.h"
#include "exchange/day_picker.h"
#include "exchange/exchange_datasets.h"
#include "exchange/exchange_plan_list.h"
#include "masterdata/browser/goods_picker.h"
#include "masterdata/dm_zl.h"
#include "masterdata/search/goods_search.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/named_call.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/os/program_dir.h"
#include "platform/report/report.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "platform/ui/status_line.h"
#include "platform/xlsx/grid_export.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/rights.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>

namespace tl::exchange {

// Becomes null when the window is destroyed; the plan list tests it before handing a plan over.
QPointer<Tfrm_h_huan_set> frm_h_huan_set;

namespace {

using tl::shell::DM;

// Besides titling the window, this is the key the goods browser is opened with and the picker is
// registered under, so both must use the same text.
const QString kLabel = QStringLiteral("换购设置");
const QString kLayoutFile = QStringLiteral("h_huan_set.ini");
// Action_enExecute parses with this form what stampTime wrote, so both branches of stampTime must
// produce exactly this shape.
const QString kSecond = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kNoSuchGoods = QStringLiteral("货品编码不存在，请重新录入！");

// The joins are inner: a stored line is listed only while its item, unit and attribute rows exist.
// Ordering by autoid keeps the lines in the order they were stored.
const QString kLinesSql =
    "select H.h_code,H.h_name,H.h_xh,J.name h_jldw,HK.name hk_name,M.h_dj,M.h_sl,M.fen,M.bit_yx,M.h_memo"
    " from h_huan_set_mx M join zl_hp H on M.hid=H.autoid join zl_h_jldw J on H.h_jid=J.autoid"
    " join zl_hk HK on M.hkid=HK.autoid where M.dh=? order by M.autoid";
// Outer joins throughout, so a plan without an approver, department or employee row still yields
// its header.
const QString kHeaderSql =
    "select ZH.*,W.name wd,BM.name bmname,Y.y_name,U.username,SH.username shname from h_huan_set_zhu ZH"
    " left outer join csys_wd W on ZH.wid=W.autoid left outer join csys_user U on ZH.uid=U.autoid"
    " left outer join csys_user SH on ZH.shid=SH.autoid left outer join zl_bumen BM on ZH.bmid=BM.autoid"
    " left outer join zl_yg Y on ZH.sellid=Y.autoid where ZH.dh=?";

// Other code refers to these columns by position: 0 (编码) and 8 (有效) in the Enter handler, 4 (属性)
// as the place to go after a pick, 6 and 7 (数量, 积分) for the totals. Insert or move a column only
// together with those numbers.
QVector<tl::ui::GridColumn> plan_line_columns() {
    QVector<tl::ui::GridColumn> columns = {{"h_code", "编码", 90}, {"h_name", "名称", 150}, {"h_xh", "型号", 90},
                                           {"h_jldw", "单位", 50}, {"hk_name", "属性", 70}, {"h_dj", "换购价", 70},
                                           {"h_sl", "数量", 60},   {"fen", "积分", 60},     {"bit_yx", "有效", 40},
                                           {"h_memo", "备注", 150}};
    // Name, model and unit belong to the goods item: putGoods fills them and writePlan does not
    // send them.
    for (int i = 1; i <= 3; ++i) columns[i].readOnly = true;
    columns[8].checkBox = true;
    return columns;
}

QLineEdit* read_only_box() {
    auto* box = new QLineEdit;
    box->setReadOnly(true);
    return box;
}

QComboBox* editable_combo() {
    auto* combo = new QComboBox;
    combo->setEditable(true);
    return combo;
}

// A null or blank cell becomes "0", so the save procedure receives a number for it; " 12.5 " goes
// out as "12.5".
QString text_or_zero(const QVariant& v) {
    const QString text = v.toString().trimmed();
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// Gives 0 when no row matches, which the callers read as an unknown name. SQL cannot bind
// identifiers, so table and column are pasted into the text and must be constants of this code;
// only the name is bound.
qint64 id_of(const char* table, const char* column, const QString& name) {
    return DM->adoc_main->scalar(QString("select autoid from %1 where %2=?").arg(table, column), {name}).toLongLong();
}

}  // namespace

// The commands are added first, because the grid's menu, the key handlers and applyRights refer to
// them by name. Header, grid and footer follow in the order they stand in the window, and the plan
// itself is read at the first show.
Tfrm_h_huan_set::Tfrm_h_huan_set(QWidget* owner) : ToolWindow(owner, "frm_h_huan_set", kLabel, {960, 560}) {
    tl::ui::ActionBar* bar = actions();
    bar->addButton("tb_select", "Action_select", QStringLiteral("查询[&S]"),
                   [this] { tl::shell::open_registered_window("Tfrm_h_huan_set_select", this); });
    bar->addButton("tb_add", "Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    bar->addButton("tb_del", "Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    bar->addButton("tb_save", "Action_save", QStringLiteral("保存[&B]"), [this] { Action_saveExecute(); });
    bar->addButton("tb_bit_en", "Action_en", QStringLiteral("审核[&O]"), [this] { Action_enExecute(); });
    bar->addButton("tb_bit_shf", "Action_shf", QStringLiteral("反审核"), [this] { Action_shfExecute(); });
    bar->addButton("tb_print", "Action_print", QStringLiteral("打印[&P]"), [this] { planReport().print(); });
    bar->addHidden("Action_prieve", QStringLiteral("预览"), [this] { planReport().showPreview(this); });
    bar->addHidden("Action_sheji", QStringLiteral("设计"), [this] { planReport().design(this); });
    bar->addButton("tb_excel", "Action_excel", QStringLiteral("导出[&E]"),
                   [this] { tl::xlsx::export_grids_eh_to_excel({grid_}); });
    bar->addButton("tb_addrow", "Action_rowadd", QStringLiteral("增加行"), [this] { Action_rowaddExecute(); });
    bar->addButton("tb_delrow", "Action_rowdel", QStringLiteral("删除行"), [this] { Action_rowdelExecute(); });
    bar->addButton("tb_set", "Action_col_set", QStringLiteral("列设置"),
                   [this] { tl::docservices::open_column_layout_dialog("Tfrm_h_huan_set_set", this); });
    bar->addButton("tb_close", "Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    bar->addHidden("Action_lk_hp", QStringLiteral("选择货品"),
                   [this] { tl::masterdata::open_goods_browser(this, kLabel); });
    bar->addHidden("Action_lk_kc", QStringLiteral("查看库存"), [this] {
        tl::shell::open_registered_window(QStringLiteral("Tfrm_jxc_kucunrep"), this, QStringLiteral("库存报表"));
    });
    bar->addHidden("N4", QStringLiteral("保存列宽"),
                   [this] { tl::ui::save_grid_widths(*grid_, tl::ui::layout_path(kLayoutFile)); });
    report_ = new tl::report::Report(this);
    report_->setObjectName(QStringLiteral("frReport1"));

    buildHeader();
    grid_ = new tl::ui::DataGrid(this);
    grid_->setObjectName(QStringLiteral("DBGridEh1"));
    grid_->setColumns(plan_line_columns());
    grid_->setStriping(tl::ui::Striping::CellColour);
    grid_->setTitleSort(true);
    grid_->setEnterMovesColumn(true);
    // The lines belong to the data module, not to this window; the methods below reach the same
    // dataset by its name.
    grid_->setDataset(&exchange_dataset("adoq_h_huan_set_mx"));
    addToBody(grid_, 1);
    tl::ui::popup_on_right_click(grid_, bar->menu(this, "PopupMenu1",
                                                  {"Action_save", "Action_print", "Action_prieve", "Action_sheji", "-",
                                                   "Action_rowadd", "Action_rowdel", "-", "Action_lk_hp",
                                                   "Action_lk_kc", "-", "N4"}));
    // Enter in the code column looks the typed code up, once; Enter in 有效 starts a new line.
    grid_->setEnterHandler([this] {
        // True tells the grid the key is dealt with; false leaves Enter to the grid's own step to
        // the next column.
        switch (grid_->currentColumn()) {
        case 0: lookUpTypedCode(); return true;
        case 8: actions()->run(QStringLiteral("Action_rowadd")); return true;
        default: return false;
        }
    });
    // A key typed into the empty lines, or after a click below the last one, starts a line
    // with it, as in the goods documents.
    grid_->setRowStarter([this] {
        // The command gives no result of its own, so the line count before and after tells whether
        // it added a line. If the count has not grown, the answer is false and there is no line to
        // take the key.
        const int lines = exchange_dataset("adoq_h_huan_set_mx").recordCount();
        actions()->run(QStringLiteral("Action_rowadd"));
        return exchange_dataset("adoq_h_huan_set_mx").recordCount() > lines;
    });
    // The field names must match the columns and aliases lookUpTypedCode selects, h_danjia being
    // such an alias. The pop-up searches in a dataset of its own, so a search leaves the plan's
    // lines alone.
    popup_ = new tl::docengine::GoodsPopup({"Panel_tishi",
                                            "DBGridEh_tishi",
                                            {{"h_code", "编码", 90},
                                             {"h_name", "名称", 150},
                                             {"h_xh", "型号", 90},
                                             {"kc_sl", "库存", 70},
                                             {"h_danjia", "参考价", 70}},
                                            {510, 201}},
                                           *new tl::db::Dataset(DM->adoc_main, this), this);
    // A row picked by hand takes the same path as a search with a single result.
    popup_->onPick = [this] { fillFromPopup(); };
    buildFooter();
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
}

void Tfrm_h_huan_set::buildHeader() {
    auto* header = new tl::ui::FilterPanel(QString(), this, 3);
    header->setObjectName(QStringLiteral("Panel1"));
    name_ = header->add(QStringLiteral("换购名称："), new QLineEdit, "Edit_name");
    begins_ = header->add(QStringLiteral("开始日期："), day_picker(), "dtp_begrq");
    ends_ = header->add(QStringLiteral("终止日期："), day_picker(), "dtp_endrq");
    number_ = header->add(QStringLiteral("单号："), read_only_box(), "Edit_dh");
    entered_ = header->add(QStringLiteral("录入日期："), new QDateTimeEdit(QDateTime::currentDateTime()), "dtp_rq");
    entered_->setDisplayFormat(kSecond);
    // Hidden below, yet Action_showExecute still puts the plan's state into it.
    state_ = header->add(QString(), read_only_box(), "Edit_state");
    state_->hide();
    // Enter walks the name and the dates; at 终止日期 it takes the operator into the lines,
    // starting the first one on a plan that has none.
    tl::ui::EnterMovesFocus::install(header);
    tl::ui::enter_runs(ends_, [this] {
        if (exchange_dataset("adoq_h_huan_set_mx").isEmpty()) actions()->run(QStringLiteral("Action_rowadd"));
        grid_->setFocus();
        grid_->setCurrentColumn(0);
    });
    addToBody(header);
}

void Tfrm_h_huan_set::buildFooter() {
    auto* footer = new tl::ui::FilterPanel(QString(), this, 4);
    footer->setObjectName(QStringLiteral("Panel2"));
    outlet_ = footer->add(QStringLiteral("网点："), read_only_box(), "Edit_wid");
    // Both combos accept free typing, which is why checkBeforeSave looks their texts up and
    // writePlan turns them into ids by name.
    department_ = footer->add(QStringLiteral("部门："), editable_combo(), "Combox_bmid");
    employee_ = footer->add(QStringLiteral("经办人员："), editable_combo(), "Combox_sellid");
    summary_ = footer->add(QStringLiteral("摘要："), new QLineEdit, "Edit_zhaiyao");
    maker_ = footer->add(QStringLiteral("制单人："), read_only_box(), "Edit_uid");
    approver_ = footer->add(QStringLiteral("审核人："), read_only_box(), "Edit_shid");
    approvedAt_ = footer->add(QStringLiteral("审核日期："), read_only_box(), "Edit_shrq");
    addToBody(footer);
    // More than a display: saveWhenModified reads this label to learn whether a save went through.
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Panel_err"));
    status_->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    tl::ui::set_status_line(this, status_);
    addToBody(status_);
}

QString Tfrm_h_huan_set::number() const { return number_->text(); }
QString Tfrm_h_huan_set::statusText() const { return status_->text(); }
void Tfrm_h_huan_set::say(const QString& text) { status_->setText(text); }

// Throws after showing the text, so nothing that follows the failed check in the running command
// is executed.
void Tfrm_h_huan_set::refuse(const QString& text) {
    say(text);
    throw tl::ui::AbortAction{};
}

// The number goes into the box first, because Action_showExecute takes the plan to load from
// there.
void Tfrm_h_huan_set::showPlan(const QString& dh) {
    number_->setText(dh);
    Action_showExecute();
}

// Loads whatever plan the number box names. The defaults for dates, outlet, department, employee
// and maker are set first and then overwritten from the stored header, so they remain when the
// number is empty or finds no header. The lines are opened anew, so edits have to be saved before
// this runs.
void Tfrm_h_huan_set::Action_showExecute() {
    const QString dh = number_->text();
    exchange_dataset("adoq_h_huan_set_mx").open(kLinesSql, {dh});
    tl::ui::apply_grid_layout(*grid_, tl::ui::layout_path(kLayoutFile));
    grid_->setFooter(0, {tl::ui::FooterKind::Text, QStringLiteral("合计")});
    grid_->setTotals({6, 7});
    // The lists offer only enabled departments and the enabled employees of the current outlet. A
    // stored plan's names are set as text further down, so they show even when the lists no longer
    // contain them.
    tl::shell::fill_combo(*department_, "select name as name from zl_bumen where bit_en=1");
    tl::shell::fill_combo(*employee_,
                          "select y_name as name from zl_yg where bit_en=1 and y_wid=" + tl::shell::cur_wid);
    // On an empty list itemText(0) is an empty text, so the box stays blank and the save check has
    // to catch it.
    department_->setEditText(department_->itemText(0));
    employee_->setEditText(employee_->itemText(0));
    // When the server's clock rules, the box shows its time and is locked; otherwise it starts at
    // the client's time and the operator may choose another day.
    entered_->setEnabled(!tl::shell::sys_bit_server_dt);
    entered_->setDateTime(tl::shell::sys_bit_server_dt ? tl::shell::server_date_minus(nullptr, "0")
                                                       : QDateTime::currentDateTime());
    begins_->setDate(QDate::currentDate());
    ends_->setDate(QDate::currentDate());
    outlet_->setText(tl::shell::cur_wd);
    maker_->setText(tl::shell::cur_username);
    // Reset before the header is read; otherwise a new plan opened after an approved one would
    // still count as approved.
    doc_bit_en = 0;
    if (!dh.isEmpty()) {
        tl::db::Dataset header(DM->adoc_main);
        header.open(kHeaderSql, {dh});
        if (!header.isEmpty()) {
            name_->setText(header.field("name").asString());
            begins_->setDate(tl::db::valueDateTime(header.field("begrq").value()).date());
            ends_->setDate(tl::db::valueDateTime(header.field("endrq").value()).date());
            entered_->setDateTime(tl::db::valueDateTime(header.field("rq").value()));
            outlet_->setText(header.field("wd").asString());
            department_->setEditText(header.field("bmname").asString());
            employee_->setEditText(header.field("y_name").asString());
            summary_->setText(header.field("zhaiyao").asString());
            maker_->setText(header.field("username").asString());
            approver_->setText(header.field("shname").asString());
            approvedAt_->setText(tl::db::valueText(header.field("shrq").value()));
            state_->setText(header.field("state").asString());
            doc_bit_en = header.field("bit_en").asInt();
        }
    }
    report_->loadFromFile(tl::os::beside_program("rep/H换购单据.frf"));
    // Must stay last, since it reads the doc_bit_en settled just above.
    applyRights();
}

// An approved plan is read only; the rights gate the rest.
void Tfrm_h_huan_set::applyRights() {
    using tl::shell::Right;
    tl::shell::apply_rights(*actions(), {{"Action_add", Right::Add},
                                         {"Action_del", Right::Edit},
                                         {"Action_save", Right::Edit},
                                         {"Action_select", Right::Select},
                                         {"Action_excel", Right::Excel},
                                         {"Action_print", Right::Print},
                                         {"Action_prieve", Right::Print},
                                         {"Action_sheji", Right::Print},
                                         {"Action_en", Right::Approve},
                                         {"Action_shf", Right::ReverseApprove}});
    // Runs after the rights, so that approval has the last word: Action_del, Action_save and
    // Action_en are switched off even for an operator who holds the right. The two row commands
    // are missing from the rights table, so the else branch has to enable them again after an
    // approved plan was shown.
    if (doc_bit_en == 1)
        for (const char* name : {"Action_del", "Action_save", "Action_en", "Action_rowadd", "Action_rowdel"})
            actions()->action(name)->setEnabled(false);
    else
        for (const char* name : {"Action_rowadd", "Action_rowdel"}) actions()->action(name)->setEnabled(true);
}

// Clearing the number is what turns the window to a new plan. No number is taken here; writePlan
// asks for one at the first save.
void Tfrm_h_huan_set::Action_addExecute() {
    number_->clear();
    Action_showExecute();
    focusFirstField();
}

void Tfrm_h_huan_set::Action_rowaddExecute() {
    tl::db::Dataset& lines = exchange_dataset("adoq_h_huan_set_mx");
    // The new line starts with quantity 1 and is posted at once, so the dataset is back in Browse
    // state and putGoods later edits this same line. The cursor goes to the code column, where
    // Enter starts the lookup.
    lines.append();
    lines.setValue("h_sl", 1);
    lines.post();
    grid_->setFocus();
    grid_->setCurrentColumn(0);
}

void Tfrm_h_huan_set::Action_rowdelExecute() {
    tl::db::Dataset& lines = exchange_dataset("adoq_h_huan_set_mx");
    // Only the client's copy loses the line; the stored one stays until a save replaces all lines.
    if (!lines.isEmpty()) lines.remove();
}

// One enabled goods item found fills the line, several open the pop-up, none is refused.
void Tfrm_h_huan_set::lookUpTypedCode() {
    tl::db::Dataset& lines = exchange_dataset("adoq_h_huan_set_mx");
    // A negative record number means there is no current line to fill.
    if (lines.recNo() < 0) return;
    // Apostrophes are removed and outer spaces trimmed: " A'01 " is searched as "A01".
    const QString typed = lines.field("h_code").asString().remove(u'\'').trimmed();
    // a line already holding an item's code and name was filled
    if (typed.isEmpty() || (!lines.field("h_name").asString().isEmpty() && id_of("zl_hp", "h_code", typed) != 0))
        return;
    tl::db::Dataset& found = popup_->rows();
    const tl::masterdata::GoodsSearchStatement s = tl::masterdata::goods_popup_statement(
        *DM->adoc_main, typed, "H.h_code,H.h_name,H.h_xh,J.name h_jldw,H.h_jia_cg_can h_danjia,H.kc_sl");
    found.open(s.sql, s.params);
    // With a single hit the pop-up is never shown; its dataset already stands on that row, and
    // fillFromPopup reads it from there.
    if (found.recordCount() == 1) return fillFromPopup();
    if (found.isEmpty()) {
        tl::ui::show_message(kNoSuchGoods, tl::ui::kTitleTip, tl::ui::Icon::Information, this);
        grid_->setCurrentColumn(0);
        return;
    }
    popup_->popUp({grid_->x() + 10, grid_->y() + 40}, true);
}

// The plan needs a name before goods are accepted. Without one the line keeps just the typed code,
// and a pop-up that is open stays open, because the return comes before hide().
void Tfrm_h_huan_set::fillFromPopup() {
    if (name_->text().isEmpty()) {
        say(QStringLiteral("换购名称不能为空"));
        tl::ui::show_message(QStringLiteral("换购名称不能为空！"), tl::ui::kTitleTip, tl::ui::Icon::Information, this);
        return;
    }
    popup_->hide();
    // An item found by its code starts with quantity 1 and ticked as valid. The two browser
    // commands pass 0 and a null flag instead, and text_or_zero sends a flag left null as 0.
    putGoods(popup_->rows().field("h_code").asString(), 1, 1);
    grid_->setCurrentColumn(4);
}

// Overwrites the current line with the goods item and sets price and points back to 0; a line is
// appended only when there are none. The item is read from zl_hp by its code, so every way in
// fills the same columns. A code that finds nothing leaves the line as it was.
void Tfrm_h_huan_set::putGoods(const QString& code, double quantity, const QVariant& valid) {
    tl::db::Dataset goods(DM->adoc_main);
    // The subquery takes the attribute linked to the item first: of links with autoid 7 and 9, the
    // one of 7 is used.
    goods.open(
        "select H.h_code,H.h_name,H.h_xh,J.name h_jldw,(select HK.name from zl_hp_hk HHK join zl_hk HK on "
        "HK.autoid=HHK.hkid where HHK.hid=H.autoid order by HHK.autoid limit 1) hk_name from zl_hp H "
        "join zl_h_jldw J on H.h_jid=J.autoid where H.h_code=?",
        {code});
    if (goods.isEmpty()) return;
    tl::db::Dataset& lines = exchange_dataset("adoq_h_huan_set_mx");
    // edit() is called only from Browse. A line just appended and not yet posted is filled as it
    // stands, which Action_zl_hp_fill_xuanze_duoExecute relies on.
    if (lines.isEmpty()) lines.append();
    else if (lines.state() == tl::db::Dataset::State::Browse) lines.edit();
    for (const char* field : {"h_code", "h_name", "h_xh", "h_jldw"}) lines.setValue(field, goods.field(field).value());
    const QString attribute = goods.field("hk_name").asString();
    // An item without a linked attribute gets the default def_xs_hk_name, so that the line has an
    // attribute for the save check to look up.
    lines.setValue("hk_name", attribute.isEmpty() ? tl::shell::def_xs_hk_name : attribute);
    lines.setValue("h_dj", 0);
    lines.setValue("h_sl", quantity);
    lines.setValue("fen", 0);
    lines.setValue("bit_yx", valid);
    lines.post();
}

// Receives one item chosen in the goods browser and puts it into the current line, replacing what
// stood there. The dataset belongs to the master data module and may not have been opened yet,
// hence the isOpen test before isEmpty.
void Tfrm_h_huan_set::Action_zl_hp_fill_xuanzeExecute() {
    tl::db::Dataset& chosen = *tl::masterdata::DM_ZL->adoq_zl_hp_return;
    if (!chosen.isOpen() || chosen.isEmpty()) {
        tl::ui::show_message(kNoSuchGoods, tl::ui::kTitleTip, tl::ui::Icon::Information, this);
        return;
    }
    putGoods(chosen.field("h_code").asString(), 0, QVariant());
    grid_->setCurrentColumn(4);
}

void Tfrm_h_huan_set::Action_zl_hp_fill_xuanze_duoExecute() {
    tl::db::Dataset& chosen = *tl::masterdata::DM_ZL->adoq_zl_hp_return_ok;
    if (!chosen.isOpen() || chosen.isEmpty()) return;
    tl::db::Dataset& lines = exchange_dataset("adoq_h_huan_set_mx");
    chosen.forEachRow([&] {
        // Gives each chosen item a line of its own; without this append, putGoods would write them
        // all over the same line.
        lines.append();
        putGoods(chosen.field("h_code").asString(), 0, QVariant());
    });
}

// The time sent for a new plan, an approval and its reversal. Under the server's clock it is the
// server's full time. Otherwise the day comes from the entry box and the time of day from the
// client's clock: a box showing 08:00:00 at 14:30:05 gives the chosen day with 14:30:05.
QString Tfrm_h_huan_set::stampTime() const {
    if (tl::shell::sys_bit_server_dt) return tl::shell::server_date_minus(nullptr, "0").toString(kSecond);
    return entered_->date().toString("yyyy-MM-dd ") + QTime::currentTime().toString("hh:mm:ss");
}

// Everything a save needs, before anything is written.
void Tfrm_h_huan_set::checkBeforeSave() {
    // Each refusal throws, so the operator hears of the first problem only, in the order of the
    // tests below.
    if (id_of("zl_bumen", "name", department_->currentText()) == 0)
        refuse(QStringLiteral("部门为空或不正确,请重新选择"));
    if (id_of("zl_yg", "y_name", employee_->currentText()) == 0)
        refuse(QStringLiteral("经办人员为空或不正确,请重新选择"));
    tl::db::Dataset& lines = exchange_dataset("adoq_h_huan_set_mx");
    if (lines.isEmpty()) refuse(QStringLiteral("请录入货品信息后再保存"));
    // Two lookups a line: ten lines cost twenty queries here, and writePlan repeats them for the
    // ids. Since an id of 0 is refused here, writePlan can pass its ids on without testing them.
    for (int row = 0; row < lines.recordCount(); ++row) {
        if (id_of("zl_hp", "h_code", lines.value(row, "h_code").toString()) == 0)
            refuse(QStringLiteral("货品编码为空或不正确,请重新选择"));
        if (id_of("zl_hk", "name", lines.value(row, "hk_name").toString()) == 0)
            refuse(QStringLiteral("属性为空或不正确,请重新选择"));
    }
    // Equal days pass: writePlan stores such a plan as running from 00:00:00 to 23:59:59 of that
    // day.
    if (begins_->date() > ends_->date()) refuse(QStringLiteral("开始日期不能晚于终止日期，请重新选择"));
}

// A new plan takes its number, then every stored line is replaced by the grid's, each with
// the quantity typed; all of it or nothing.
void Tfrm_h_huan_set::writePlan() {
    tl::db::Connection& c = *DM->adoc_main;
    tl::db::Dataset& lines = exchange_dataset("adoq_h_huan_set_mx");
    // The number is worked on in a local copy and reaches the box only after the transaction. If
    // the save of a new plan fails, the box stays empty and the next attempt is again treated as a
    // new plan.
    QString dh = number_->text();
    tl::db::in_transaction(c, [&] {
        // A stored plan keeps the entry time it already has; only a new one takes stampTime. This
        // must be settled first, because the procedure that gives the number takes the time as
        // well.
        const QString rq =
            dh.isEmpty() ? stampTime() : tl::db::valueText(c.scalar("select rq from h_huan_set_zhu where dh=?", {dh}));
        if (dh.isEmpty())
            dh = tl::db::call(
                     c, "h_huan_set_zhu_dh",
                     tl::db::NamedArgs{
                         {"rq", rq}, {"wid", tl::shell::cur_wid}, {"uid", tl::shell::cur_uid}, {"my_head", "HS"}})
                     .output("dh")
                     .toString();
        // The loop below sends every line of the grid again, so the stored ones have to go first.
        // Being in the same transaction, they come back if a later call fails.
        tl::db::call(c, "h_huan_set_mx_del", tl::db::NamedArgs{{"dh", dh}});
        const qint64 department = id_of("zl_bumen", "name", department_->currentText());
        const qint64 employee = id_of("zl_yg", "y_name", employee_->currentText());
        // Each call carries the header fields along with one line, so a plan without lines would
        // send no header at all; checkBeforeSave refuses such a plan beforehand.
        for (int row = 0; row < lines.recordCount(); ++row)
            tl::db::call(c, "h_huan_set_save",
                         tl::db::NamedArgs{{"dh", dh},
                                           {"name", name_->text()},
                                           {"rq", rq},
                                           {"begrq", begins_->date().toString("yyyy-MM-dd 00:00:00")},
                                           {"endrq", ends_->date().toString("yyyy-MM-dd 23:59:59")},
                                           {"zhaiyao", summary_->text()},
                                           {"bmid", department},
                                           {"sellid", employee},
                                           {"hid", id_of("zl_hp", "h_code", lines.value(row, "h_code").toString())},
                                           {"hkid", id_of("zl_hk", "name", lines.value(row, "hk_name").toString())},
                                           {"h_dj", text_or_zero(lines.value(row, "h_dj"))},
                                           {"h_sl", text_or_zero(lines.value(row, "h_sl"))},
                                           {"fen", text_or_zero(lines.value(row, "fen"))},
                                           {"bit_yx", text_or_zero(lines.value(row, "bit_yx"))},
                                           {"h_memo", lines.value(row, "h_memo").toString()}});
    });
    number_->setText(dh);
}

void Tfrm_h_huan_set::Action_saveExecute() {
    // Puts a line still being edited into the dataset, so that the checks and the write both see
    // it.
    exchange_dataset("adoq_h_huan_set_mx").post();
    // Stands outside the try: a refusal ends the command with its own text on the status line,
    // while the handler below deals with database errors only.
    checkBeforeSave();
    try {
        writePlan();
    } catch (const tl::db::DbError& e) {
        say(QStringLiteral("保存失败"));
        tl::ui::show_message(e.text(), tl::ui::kTitleTipInfo, tl::ui::Icon::Information, this);
        return;
    }
    // Reads the plan back as stored, which also gives the lines a fresh start without pending
    // changes.
    Action_showExecute();
    // saveWhenModified compares the status line with exactly this text; change both together.
    say(QStringLiteral("保存成功"));
}

// Lines changed since the plan was shown are saved first; false when that save failed.
bool Tfrm_h_huan_set::saveWhenModified() {
    tl::db::Dataset& lines = exchange_dataset("adoq_h_huan_set_mx");
    // Posted first, so that a line still being edited counts as a pending change.
    lines.post();
    if (!lines.hasPendingChanges()) return true;
    // A refused check throws from here and ends the approval as well. A database failure returns
    // normally, and then only the status line tells it from a success.
    Action_saveExecute();
    if (status_->text() == QLatin1String("保存成功")) return true;
    tl::ui::show_message(QStringLiteral("数据已修改，请先保存后再审核! "), tl::ui::kTitleTipInfo,
                         tl::ui::Icon::Information, this);
    return false;
}

void Tfrm_h_huan_set::Action_enExecute() {
    // The save comes first because it gives a new plan its number. A new plan without any lines
    // has nothing pending and still no number, so it ends here without a message.
    if (!saveWhenModified() || number_->text().isEmpty()) return;
    if (!tl::ui::ask_yes_no(QStringLiteral("真的要审核吗？请确认数据是否正确"), tl::ui::kTitleTipInfo, this)) return;
    // Taken after the operator's yes and used twice, so the box and the procedure get the same
    // time.
    const QString time = stampTime();
    entered_->setDateTime(QDateTime::fromString(time, kSecond));
    try {
        tl::db::call(*DM->adoc_main, "h_huan_set_en",
                     tl::db::NamedArgs{{"dh", number_->text()}, {"uid", tl::shell::cur_uid}, {"rq", time}});
    } catch (const tl::db::DbError& e) {
        return say(tl::ui::with_reason(QStringLiteral("审核失败,请重新操作"), e.text()));
    }
    // Reads bit_en back, which makes applyRights lock the editing commands.
    Action_showExecute();
    say(QStringLiteral("审核成功"));
}

void Tfrm_h_huan_set::Action_shfExecute() {
    if (!tl::ui::ask_yes_no(QStringLiteral("真的要反审核吗？"), tl::ui::kTitleTipInfo, this)) return;
    try {
        tl::db::call(*DM->adoc_main, "h_huan_set_en_f",
                     tl::db::NamedArgs{{"dh", number_->text()}, {"uid", tl::shell::cur_uid}, {"rq", stampTime()}});
    } catch (const tl::db::DbError& e) {
        return say(tl::ui::with_reason(QStringLiteral("反审核失败,请重新操作"), e.text()));
    }
    // Reads bit_en back, so that applyRights can open the editing commands again.
    Action_showExecute();
    say(QStringLiteral("反审核成功"));
}

void Tfrm_h_huan_set::Action_delExecute() {
    // Judges by the approval read at the last show, the same value by which applyRights disables
    // the command.
    if (doc_bit_en == 1) {
        tl::ui::show_message(QStringLiteral("已审核单据,无法删除,请反审核后再删除！"), tl::ui::kTitleTip,
                             tl::ui::Icon::Information, this);
        return;
    }
    if (number_->text().isEmpty()) return;
    if (!tl::ui::ask_yes_no(QStringLiteral("真的要删除吗？删除数据将不能恢复"), tl::ui::kTitleTipInfo, this)) return;
    // No handler here: a database error leaves the method before the next line, so the plan stays
    // on screen instead of giving way to a new one.
    tl::db::call(*DM->adoc_main, "h_huan_set_del", tl::db::NamedArgs{{"dh", number_->text()}});
    Action_addExecute();
}

// Prepares the report for printing, preview and design alike, with a new query each time. It reads
// the stored plan, so edits not yet saved do not appear. Each row holds one line with the header
// fields repeated; thanks to the outer joins a plan without lines still gives one row.
tl::report::Report& Tfrm_h_huan_set::planReport() {
    exchange_dataset("adoq_h_huan_set_zhu")
        .open(
            "select ZH.*,W.name wd,BM.name bmname,Y.y_name,U.username,SH.username shname,H.h_code,H.h_name,H.h_xh,"
            "J.name h_jldw,HK.name hk_name,M.h_sl,M.h_dj,M.fen,M.bit_yx,M.h_memo from h_huan_set_zhu ZH"
            " left outer join h_huan_set_mx M on ZH.dh=M.dh left outer join csys_wd W on ZH.wid=W.autoid"
            " left outer join csys_user U on ZH.uid=U.autoid left outer join csys_user SH on ZH.shid=SH.autoid"
            " left outer join zl_bumen BM on ZH.bmid=BM.autoid left outer join zl_yg Y on ZH.sellid=Y.autoid"
            " left outer join zl_hk HK on M.hkid=HK.autoid left outer join zl_hp H on M.hid=H.autoid"
            " left outer join zl_h_jldw J on H.h_jid=J.autoid where ZH.dh=? order by M.autoid",
            {number_->text()});
    report_->setMasterDataset(&exchange_dataset("adoq_h_huan_set_zhu"));
    report_->setPrintedSubject(number_->text());
    return *report_;
}

void register_exchange_plans() {
    tl::shell::register_window("Tfrm_h_huan_set", frm_h_huan_set);
    // its 查询 runs it as a dialog of the plan window
    tl::shell::register_modal_window("Tfrm_h_huan_set_select", frm_h_huan_set_select);
    // The functions read the pointers when called, not now; a window opened later is found, and
    // one that is closed and destroyed gives null.
    tl::docservices::register_layout_owner("Tfrm_h_huan_set", [] { return frm_h_huan_set.data(); });
    tl::docservices::register_layout_owner("Tfrm_h_huan_set_select", [] { return frm_h_huan_set_select.data(); });
    // The browser opened with kLabel returns its choice through these two methods: the first takes
    // a single item, the second a whole selection.
    tl::masterdata::register_goods_picker_opener(kLabel, frm_h_huan_set,
                                                 &Tfrm_h_huan_set::Action_zl_hp_fill_xuanzeExecute,
                                                 &Tfrm_h_huan_set::Action_zl_hp_fill_xuanze_duoExecute);
}

}  // namespace tl::exchange
