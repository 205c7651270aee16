/*
 * Lists the employees joined with their outlet, department and state, narrowed by a filter panel,
 * and hands adding and changing to the editor window. The constructor builds actions, filters and
 * columns; the first show then fills the two pickers and runs the query. Rows are read in
 * Action_selectExecute(), which deleting calls directly and the editor calls through frm_zl_yg
 * after a save. The rows live in DM_ZL->ADOQ_zl_yg, so DM_ZL must exist before the window is
 * built.
 */
#include "masterdata/stores/employees.h"

#include "masterdata/dm_zl.h"
#include "masterdata/kit/master_rows.h"
#include "masterdata/kit/picker_combo.h"
#include "masterdata/kit/record_opener.h"
#include "masterdata/stores/employee_editor.h"
#include "masterdata/stores/enabled_filter.h"
#include "platform/ui/command_letters.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "shell/class_pub.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>

namespace tl::masterdata {

// Null until a window exists and again once it is destroyed; the editor tests it before asking for
// a refresh.
QPointer<Tfrm_zl_yg> frm_zl_yg;

namespace {

// Only employees whose outlet, department and state have their rows are listed.
const char* kEmployeesSql =
    "select Y.*,W.name wd,B.name bmname,EN.bit_name from zl_yg Y,csys_wd W,zl_bumen B,czl_bit_en EN "
    "where Y.y_wid=W.autoid and Y.y_bid=B.autoid and Y.bit_en=EN.bit_en";

}  // namespace

Tfrm_zl_yg::Tfrm_zl_yg(QWidget* owner)
    : MasterListWindow(owner, QStringLiteral("frm_zl_yg"), QStringLiteral("员工资料"), {900, 520}) {
    // The query waits for the first show because it reads the filter boxes, which buildFilters()
    // creates further down.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    actions()->add("Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    actions()->add("Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    actions()->add("Action_edit", tl::ui::lettered(QStringLiteral("修改")), [this] { Action_editExecute(); });
    addPrintActions(QStringLiteral("zl_yg.frf"));
    addExportAction();
    actions()->add("Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    actions()->add("Action_chonglu", QStringLiteral("重录[&Q]"), [this] { Action_chongluExecute(); });
    addColumnLayoutAction(QStringLiteral("Tfrm_zl_yg_set"));
    actions()->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    // Has to follow the calls that add actions, the print, export and column layout helpers
    // included, since it finds the buttons by action name.
    nameToolButtons();
    setPopupMenu({"Action_add", "Action_del", "Action_edit", "Action_select", "Action_excel", "Action_print",
                  "Action_prive", "Action_sheji", "Action_set"});
    buildFilters();
    // wd, bmname and bit_name are aliases from kEmployeesSql, so rename them in both places; the
    // other keys are columns of zl_yg itself, delivered by Y.*.
    setColumns({{"Y_code", QStringLiteral("编码"), 70},
                {"Y_name", QStringLiteral("名称"), 80},
                {"wd", QStringLiteral("网点"), 100},
                {"bmname", QStringLiteral("部门"), 80},
                {"Y_Sex", QStringLiteral("性别"), 40},
                {"Y_tel", QStringLiteral("电话"), 100},
                {"Y_shouji", QStringLiteral("手机"), 100},
                {"Y_Brith", QStringLiteral("生日"), 80},
                {"Y_dizhi", QStringLiteral("地址"), 150},
                {"Y_zhiwu", QStringLiteral("职务"), 70},
                {"Y_SFZ", QStringLiteral("身份证"), 140},
                {"Y_xuexiao", QStringLiteral("学校"), 100},
                {"Y_xueli", QStringLiteral("学历"), 60},
                {"Y_gz", QStringLiteral("工资"), 70},
                {"Memo", QStringLiteral("备注"), 120},
                {"bit_name", QStringLiteral("有效"), 40}});
    grid()->setStriping(tl::ui::Striping::CellColour);
    setTitleSort(true);
    setLayoutFile(QStringLiteral("zl_yg.ini"));
    onRowDoubleClicked(QStringLiteral("Action_edit"));
    // This dataset is for display; changes go through the editor and delete_master_row().
    DM_ZL->ADOQ_zl_yg->setReadOnly(true);
}

// The tool buttons by their own names, as scripts and tests know them.
void Tfrm_zl_yg::nameToolButtons() {
    const std::pair<const char*, const char*> buttons[] = {
        {"Action_add", "tb_add"},     {"Action_del", "tb_del"},         {"Action_edit", "tb_edit"},
        {"Action_print", "tb_print"}, {"Action_excel", "tb_excel"},     {"Action_select", "tb_select"},
        {"Action_set", "tb_colset"},  {"Action_chonglu", "tb_chonglu"}, {"Action_close", "tb_close"}};
    // Each action in the table must already be on the toolbar, because the button found is
    // dereferenced at once.
    for (const auto& [action, button] : buttons)
        actions()->widgetForAction(actions()->action(action))->setObjectName(button);
}

// Creates the boxes that the query and the reset dereference, so it must run before either of them
// can.
void Tfrm_zl_yg::buildFilters() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("查询条件"), nullptr, 5);
    outlet_ = panel->add(QStringLiteral("网点："), make_picker_combo(), "combox_wd");
    department_ = panel->add(QStringLiteral("部门："), make_picker_combo(), "combox_bm");
    code_ = panel->add(QStringLiteral("编号："), new QLineEdit, "edit_code");
    name_ = panel->add(QStringLiteral("名称："), new QLineEdit, "edit_name");
    sex_ = panel->add(QStringLiteral("性别："), new QLineEdit, "edit_sex");
    address_ = panel->add(QStringLiteral("地址："), new QLineEdit, "edit_dizhi");
    phone_ = panel->add(QStringLiteral("电话："), new QLineEdit, "edit_tel");
    memo_ = panel->add(QStringLiteral("备注："), new QLineEdit, "edit_memo");
    enabled_ = panel->add(QStringLiteral("有效："), make_enabled_filter(), "combox_bit_en");
    addAboveGrid(panel);
}

void Tfrm_zl_yg::Action_showExecute() {
    // The pickers are filled before the query, which reads their text as filters.
    tl::shell::fill_combo(*outlet_, "select name from csys_wd order by code");
    tl::shell::fill_combo(*department_, "select name from zl_bumen order by autoid");
    Action_selectExecute();
    loadPrintTemplate();
    applyListRights();
}

void Tfrm_zl_yg::Action_selectExecute() {
    // The fixed SQL already has its where clause, so each added piece starts with " and ".
    QString sql = QString::fromLatin1(kEmployeesSql);
    QVariantList params;
    // Adds a condition together with its values, which keeps the ? marks and params in step; an
    // empty box adds neither. times is the number of ? marks in the condition. The text "li" is
    // bound as "%li%" and so matches anywhere in the column.
    const auto like = [&](const QString& text, const char* condition, int times = 1) {
        if (text.isEmpty()) return;
        sql += QString::fromLatin1(condition);
        for (int i = 0; i < times; ++i) params << "%" + text + "%";
    };
    like(picked_text(*outlet_), " and W.name like ?");
    like(picked_text(*department_), " and B.name like ?");
    like(code_->text(), " and Y.y_code like ?");
    like(name_->text(), " and Y.y_name like ?");
    like(sex_->text(), " and Y.y_sex like ?");
    like(address_->text(), " and Y.y_dizhi like ?");
    // One box searches both phone columns: "138" adds two ? marks and the value "%138%" twice. The
    // brackets keep the "or" from loosening the joins and the other filters.
    like(phone_->text(), " and (Y.y_tel like ? or Y.y_shouji like ?)", 2);
    like(memo_->text(), " and Y.memo like ?");
    // Adds plain SQL without a ? mark, so params needs no value for it.
    sql += enabled_condition(*enabled_, "Y.bit_en");
    showRows(*DM_ZL->ADOQ_zl_yg, sql + " order by Y.autoid", params);
}

// Empties the boxes but leaves the rows as they are until the next query. Index 0 of the enabled
// filter is its empty entry; the pickers are cleared through their edit text and so need no empty
// entry.
void Tfrm_zl_yg::Action_chongluExecute() {
    for (QComboBox* box : {outlet_, department_}) box->setEditText(QString());
    for (QLineEdit* box : {code_, name_, sex_, address_, phone_, memo_}) box->clear();
    enabled_->setCurrentIndex(0);
}

// Id 0 tells the editor to start a new employee, with a proposed code and the enabled box ticked.
void Tfrm_zl_yg::Action_addExecute() { open_record_editor(frm_zl_yg_edit, this, 0); }

void Tfrm_zl_yg::Action_editExecute() { open_record_editor(frm_zl_yg_edit, this, currentAutoid()); }

void Tfrm_zl_yg::Action_delExecute() {
    const qint64 id = currentAutoid();
    // 0 means that there is no current row, hence nothing to delete.
    if (id == 0) return;
    delete_master_row("zl_yg", id, QString());
    Action_selectExecute();
}

}  // namespace tl::masterdata
