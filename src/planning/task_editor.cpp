/*
 * Edits one production task on top of PlanEditor. The constructor builds the header controls,
 * showHeader fills them from the stored row or with defaults, checkHeader tests them, and saveLine
 * sends them together with one material line. Other windows feed the task through takeProduct and
 * Action_zl_hp_fill_xuanze_duoExecute, which both end in addLine. storedTimes_ links showHeader to
 * dateText, so that a date left alone keeps its time of day. Department and employee are names on
 * screen and become ids in saveLine.
 */
#include "planning/task_editor.h"

#include "masterdata/browser/goods_picker.h"
#include "masterdata/dm_zl.h"
#include "planning/bom_window.h"
#include "planning/order_import.h"
#include "planning/plan_controls.h"
#include "planning/plan_sql.h"
#include "planning/task_window.h"
#include "platform/db/dataset.h"
#include "platform/db/named_call.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/forms.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/rights.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>

namespace tl::planning {

// A QPointer turns null by itself when the window is destroyed, so users test it before use.
QPointer<Tfrm_jxc_scrw_mx> frm_jxc_scrw_mx;

namespace {

using tl::shell::DM;

// The names here must agree with the rest of the task code: jh_sl, sj_sl and memo are columns that
// task_lines_sql selects, addLine's callers fill the two quantities, and saveLine reads all three
// back from the row.
PlanEditorLook task_look() {
    PlanEditorLook look;
    look.instanceName = QStringLiteral("frm_jxc_scrw_mx");
    look.caption = QStringLiteral("编辑生产任务");
    look.key = QStringLiteral("jxc_scrw");
    look.prefix = QStringLiteral("SC");
    look.codeControl = QStringLiteral("Edit_h_code");
    look.unitLabel = QStringLiteral("单位：");
    look.linesQuery = QStringLiteral("adoq_jxc_scrw_mx_edit");
    look.linesSql = task_lines_sql();
    look.layoutFile = QStringLiteral("jxc_scrw_mx.ini");
    look.quantities = {QStringLiteral("jh_sl"), QStringLiteral("sj_sl")};
    look.lineTexts = {QStringLiteral("memo")};
    return look;
}

// Editable, so the text may be a name that is not among the items; checkHeader therefore looks the
// typed name up in the database.
QComboBox* editable_combo() {
    auto* combo = new QComboBox;
    combo->setEditable(true);
    return combo;
}

}  // namespace

Tfrm_jxc_scrw_mx::Tfrm_jxc_scrw_mx(QWidget* owner) : PlanEditor(owner, task_look()) {
    tl::ui::FilterPanel* form = header();
    begins_ = form->add(QStringLiteral("开工日期："), date_picker(), QStringLiteral("dtp_beg_rq"));
    plannedEnd_ = form->add(QStringLiteral("计划完成日期："), date_picker(), QStringLiteral("dtp_jhend_rq"));
    actualEnd_ = form->add(QStringLiteral("实际完成日期："), date_picker(), QStringLiteral("dtp_sjend_rq"));
    planned_ =
        form->add(QStringLiteral("计划数量："), new QLineEdit(QStringLiteral("0")), QStringLiteral("Edit_jh_sl"));
    actual_ = form->add(QStringLiteral("实际数量："), new QLineEdit(QStringLiteral("0")), QStringLiteral("Edit_sj_sl"));
    finished_ = form->add(QString(), new QCheckBox(QStringLiteral("已完工")), QStringLiteral("CheckBox1"));
    order_ = form->add(QStringLiteral("订单："), new QLineEdit, QStringLiteral("Edit_dd_dh"));
    outlet_ = form->add(QStringLiteral("网点："), new QLineEdit, QStringLiteral("Edit_wid"));
    maker_ = form->add(QStringLiteral("制单人："), new QLineEdit, QStringLiteral("Edit_uid"));
    department_ = form->add(QStringLiteral("部门："), editable_combo(), QStringLiteral("Combox_bmid"));
    employee_ = form->add(QStringLiteral("人员："), editable_combo(), QStringLiteral("Combox_sellid"));
    summary_ = form->add(QStringLiteral("摘要："), new QLineEdit, QStringLiteral("Edit_zhaiyao"));
    // Display only: saveLine reads neither box, and sends cur_uid as the user.
    outlet_->setReadOnly(true);
    maker_->setReadOnly(true);
    // Enter walks the three dates into the planned quantity, and from there into the lines,
    // starting the first one on a task that has none. Each field is entered as Tab enters it,
    // its text selected, so that what is typed replaces it.
    const auto enterMoves = [](QWidget* from, QWidget* to) {
        tl::ui::enter_runs(from, [to] { to->setFocus(Qt::TabFocusReason); });
    };
    enterMoves(begins_, plannedEnd_);
    enterMoves(plannedEnd_, actualEnd_);
    enterMoves(actualEnd_, planned_);
    tl::ui::enter_runs(planned_, [this] { enterLines(); });
    // Choosing a department narrows the employees to it. Emptying the box leaves the list as it
    // is; the unfiltered list comes from showHeader, which calls fillEmployees with no name.
    connect(department_, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (!name.isEmpty()) tl::ui::run_guarded([&] { fillEmployees(name); });
    });

    tl::ui::ActionBar* bar = actions();
    bar->addHidden("Action_tishi_bom", QStringLiteral("导入产品BOM"), [this] {
        Tfrm_zl_bom_zhu* boms = tl::ui::show_form_once(frm_zl_bom_zhu, this);
        if (!boms) return;  // the operator may not have the bills of materials
        boms->caller_label = QStringLiteral("生产任务单");
        boms->Action_showExecute();
    });
    bar->addHidden("N1", QStringLiteral("引入销售订单"), [this] { tl::ui::show_form_once(frm_jxc_scrw_dddh, this); });
    bar->addHidden("N3", QStringLiteral("查看货品"), [this] {
        tl::masterdata::open_goods_browser(this, QStringLiteral("生产任务单"), tl::masterdata::PickerLog::None);
    });
    bar->addHidden("N5", QStringLiteral("查看库存"), [this] {
        tl::shell::open_registered_window(QStringLiteral("Tfrm_jxc_kucunrep"), this, QStringLiteral("库存报表"));
    });
    // The menus pick their actions by name, so they are built after the addHidden calls. The
    // header offers the two imports, the lines grid the two lookups.
    tl::ui::popup_on_right_click(form, bar->menu(this, QStringLiteral("PopupMenu1"), {"Action_tishi_bom", "N1"}));
    tl::ui::popup_on_right_click(linesGrid(), bar->menu(this, QStringLiteral("PopupMenu2"), {"N3", "N5"}));
    readDocument({});
}

// Fills the header for `dh`. When no row is found the task counts as new: today's dates, empty
// quantities, the signed-in user and outlet, not finished. It writes to every header control, so
// the constructor must have created them first.
void Tfrm_jxc_scrw_mx::showHeader(const QString& dh) {
    tl::shell::fill_combo(*department_, QStringLiteral("select name as name from zl_bumen where bit_en=1"));
    fillEmployees({});
    tl::db::Dataset q(DM->adoc_main);
    q.open(task_sql(QStringLiteral("ZH.dh=?")), {dh});
    const bool stored = !q.isEmpty();
    // Times left from the task shown before would otherwise be taken for this one's wherever the
    // dates happen to agree.
    storedTimes_.clear();
    // A valid stored time is shown as its date and remembered whole. A new task or a null date
    // shows today and gets no entry, so dateText gives it the current time of day.
    const auto day = [&](QDateEdit* picker, const char* field) {
        const QDateTime time = stored ? q.field(field).asDateTime() : QDateTime();
        if (time.isValid()) storedTimes_.insert(picker, time);
        picker->setDate(time.isValid() ? time.date() : QDate::currentDate());
    };
    day(begins_, "beg_rq");
    day(plannedEnd_, "jhend_rq");
    day(actualEnd_, "sjend_rq");
    const auto text = [&](const char* field) { return stored ? q.field(field).asString() : QString(); };
    // the quantities as stored, every digit: a save without an edit stores them again unchanged
    planned_->setText(stored ? tl::db::valueText(q.field("jh_sl").value()) : QString());
    actual_->setText(stored ? tl::db::valueText(q.field("sj_sl").value()) : QString());
    order_->setText(text("dd_dh"));
    outlet_->setText(stored ? text("wd") : tl::shell::cur_wd);
    maker_->setText(stored ? text("username") : tl::shell::cur_username);
    summary_->setText(text("zhaiyao"));
    // Department before employee: a changed department name fires currentTextChanged and rebuilds
    // the employee list, so the stored employee is written once that is done.
    department_->setCurrentText(text("bm_name"));
    employee_->setCurrentText(text("sell_name"));
    // Set before `open` is worked out, which reads the box and not the row. A new task is
    // unchecked and so open to everyone.
    finished_->setChecked(stored && q.field("bit_end").asInt() == 1);
    // A finished task is changed only by whoever may reverse approvals; the server holds
    // to the same rule.
    const bool open = !finished_->isChecked() || tl::shell::granted(tl::shell::Right::ReverseApprove);
    productCode()->setEnabled(open);
    // On a closed task the save and delete actions disappear, and the product code is disabled
    // above; the other header fields stay editable but cannot be saved through that action.
    for (const char* name : {"Action_save", "Action_del"}) actions()->action(name)->setVisible(open);
}

// A product entered here starts at 1 planned and 1 actual, unlike takeProduct, which sets the
// actual quantity to 0. Focus goes to the first date, where the Enter chain set up in the
// constructor begins.
void Tfrm_jxc_scrw_mx::productFilled() {
    planned_->setText(QStringLiteral("1"));
    actual_->setText(QStringLiteral("1"));
    begins_->setFocus();
}

// Tests the header in order: department, employee, quantities. The two names are compared with all
// rows of their tables, without the bit_en=1 filter of the lists, so a stored name that is no
// longer offered still passes.
void Tfrm_jxc_scrw_mx::checkHeader() {
    if (tl::shell::query_value("select count(1) as zhi from zl_bumen where name=?", {department_->currentText()}) ==
        QLatin1String("0"))
        refuse(QStringLiteral("部门为空或不正确,请重新选择"));
    if (tl::shell::query_value("select count(1) as zhi from zl_yg where y_name=?", {employee_->currentText()}) ==
        QLatin1String("0"))
        refuse(QStringLiteral("人员为空或不正确,请重新选择"));
    bool plannedIsNumber = false;
    bool actualIsNumber = false;
    planned_->text().toDouble(&plannedIsNumber);
    actual_->text().toDouble(&actualIsNumber);
    if (!plannedIsNumber || !actualIsNumber) {
        tl::ui::show_message(QStringLiteral("主产品计划或实际数量为空或不是数值，请重新录入。"), tl::ui::kTitleTipInfo);
        // Showing the message does not stop the caller; the exception does.
        throw tl::ui::AbortAction{};
    }
}

// The outlet's employees, of the department `name` when one is chosen.
void Tfrm_jxc_scrw_mx::fillEmployees(const QString& department) {
    // Clearing the combo drops its text, and the first item added to an empty combo becomes
    // current. Putting the old text back keeps the employee from changing unasked, even when the
    // new list does not contain that name.
    const QString kept = employee_->currentText();
    QString sql = QStringLiteral("select y_name from zl_yg where bit_en=1 and y_wid=?");
    QVariantList params = {tl::shell::cur_wid};
    // The second placeholder and its value are added together, so the bound values stay in step
    // with the SQL.
    if (!department.isEmpty()) {
        sql += QStringLiteral(" and y_bid=(select autoid from zl_bumen where name=?)");
        params << department;
    }
    tl::db::Dataset q(DM->adoc_main);
    q.open(sql, params);
    employee_->clear();
    q.forEachRow([&] { employee_->addItem(q.field("y_name").asString()); });
    employee_->setCurrentText(kept);
}

// Gives the text saved for a picker. If the 5th at 14:20 was stored and the picker still shows the
// 5th, 14:20 is kept; moved to the 6th, it becomes the 6th with the present time from local_now.
QString Tfrm_jxc_scrw_mx::dateText(const QDateEdit* picker) const {
    // a date kept keeps its time: a save without an edit stores the task as it was
    if (const QDateTime kept = storedTimes_.value(picker); kept.isValid() && kept.date() == picker->date())
        return kept.toString(tl::db::kDateTimeFormat);
    return picker->date().toString(QStringLiteral("yyyy-MM-dd ")) +
           tl::shell::local_now().time().toString(QStringLiteral("hh:mm:ss"));
}

// Sends one material line with the whole header repeated, so header values must not change between
// the lines of one save. Header quantities go as the text in the boxes, which keeps the stored
// digits showHeader put there. The line's product is identified by its h_code, looked up again
// here.
void Tfrm_jxc_scrw_mx::saveLine(tl::db::Connection& c, const QString& dh, qint64 productId, int row) {
    tl::db::call(c, QStringLiteral("jxc_scrw_save"),
                 {{"dh", dh},
                  {"rq", QString()},
                  {"zh_hid", productId},
                  {"zh_jh_sl", planned_->text()},
                  {"zh_sj_sl", actual_->text()},
                  {"beg_rq", dateText(begins_)},
                  {"jhend_rq", dateText(plannedEnd_)},
                  {"sjend_rq", dateText(actualEnd_)},
                  {"bmid", tl::shell::query_value("select autoid as zhi from zl_bumen where name=?",
                                                  {department_->currentText()})},
                  {"sellid", tl::shell::query_value("select autoid as zhi from zl_yg where y_name=?",
                                                    {employee_->currentText()})},
                  {"zhaiyao", summary_->text()},
                  {"dd_dh", order_->text()},
                  {"bit_end", finished_->isChecked() ? 1 : 0},
                  {"hid", goods_by_code(lines().value(row, "h_code").toString())},
                  {"jh_sl", lineText(row, QStringLiteral("jh_sl"))},
                  {"sj_sl", lineText(row, QStringLiteral("sj_sl"))},
                  {"memo", lines().value(row, "memo").toString()},
                  {"uid", tl::shell::cur_uid}});
}

void Tfrm_jxc_scrw_mx::deleteDocument(const QString& dh, qint64 productId) {
    tl::db::call(*DM->adoc_main, QStringLiteral("jxc_scrw_del"),
                 {{"zh_hid", productId}, {"mx_hid", 0}, {"dh", dh}, {"uid", tl::shell::cur_uid}});
}

void Tfrm_jxc_scrw_mx::deleteLine(const QString& dh, qint64 hid) {
    tl::db::call(*DM->adoc_main, QStringLiteral("jxc_scrw_mx_del"),
                 {{"dh", dh}, {"hid", hid}, {"uid", tl::shell::cur_uid}});
}

void Tfrm_jxc_scrw_mx::documentDeleted() {
    // The task list may not be open; when it is, running its query again drops the deleted task
    // from view.
    if (frm_jxc_scrw_zhu) frm_jxc_scrw_zhu->Action_selectExecute();
}

void Tfrm_jxc_scrw_mx::takeProduct(const QString& code, double quantity, const QVector<Material>& materials,
                                   const QString& orderNumber) {
    setProduct(code);
    planned_->setText(tl::db::numberText(quantity));
    actual_->setText(QStringLiteral("0"));
    if (!orderNumber.isEmpty()) order_->setText(orderNumber);
    for (const Material& m : materials) addLine(m.code, {{"jh_sl", m.quantity}, {"sj_sl", 0}});
}

// Adds each of the goods chosen in the browser as a line of 1 planned and 0 actual. The codes are
// collected first, so the walk over the shared dataset is finished before addLine changes
// anything.
void Tfrm_jxc_scrw_mx::Action_zl_hp_fill_xuanze_duoExecute() {
    tl::db::Dataset& chosen = *tl::masterdata::DM_ZL->adoq_zl_hp_return_ok;
    QStringList codes;
    chosen.forEachRow([&] { codes << chosen.field("h_code").asString(); });
    for (const QString& code : codes) addLine(code, {{"jh_sl", 1}, {"sj_sl", 0}});
}

}  // namespace tl::planning
