/*
 * Lists members with a coming birthday and searches again on request. The constructor builds the
 * actions, filters and columns; the first show then runs the search, loads the print template and
 * applies the rights. A search turns the filter boxes into a tail of SQL with bound values, has it
 * joined to the installation's base query and checked, and opens the result in the member module's
 * shared dataset inside a read transaction.
 */
#include "members/birthday_list.h"

#include "docservices/column_layout_registry.h"
#include "members/dm_h.h"
#include "members/member_form.h"
#include "members/settings_query.h"
#include "platform/report/report.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "shell/contexts.h"
#include "shell/report_functions.h"
#include "shell/rights.h"
#include "shell/window_openers.h"

#include <QComboBox>
#include <QLineEdit>

namespace tl::members {

// A QPointer turns null by itself when the window is destroyed, so the registrations below can
// hold on to it.
QPointer<Tfrm_h_brith> frm_h_brith;

namespace {

// One file serves twice: the search reads its base query from it, and the window uses it as its
// layout file.
const QString kQueryFile = QStringLiteral("h_brith.ini");

}  // namespace

// " 7 " gives 7, while an empty text or "7.5" gives 30. A negative number is a whole number too
// and passes unchanged.
int birthday_days(const QString& text) {
    bool ok = false;
    const int days = text.trimmed().toInt(&ok);
    return ok ? days : 30;
}

Tfrm_h_brith::Tfrm_h_brith(QWidget* owner)
    : MasterListWindow(owner, QStringLiteral("frm_h_brith"), QStringLiteral("会员生日"), {820, 500}) {
    // The search reads the filter boxes, which buildFilters creates further down, so it waits for
    // the first show instead of running here.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    tl::ui::ActionBar* bar = actions();
    bar->add("Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    bar->add("Action_chonglu", QStringLiteral("重录[&Q]"), [this] { Action_chongluExecute(); });
    addPrintActions(QStringLiteral("h会员生日.frf"));
    addExportAction();
    addColumnLayoutAction(QStringLiteral("Tfrm_h_brith_set"));
    addSaveWidthsAction();
    bar->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    setPopupMenu({"Action_select", "Action_excel", "Action_print", "Action_prive", "Action_sheji", "Action_set", "N1"});
    buildFilters();
    setColumns({{"h_code", QStringLiteral("卡号"), 100},
                {"caption", QStringLiteral("名称"), 160},
                {"k_shouji", QStringLiteral("手机"), 110},
                {"h_kind", QStringLiteral("类型"), 70},
                {"h_brith", QStringLiteral("会员生日"), 90},
                {"memo", QStringLiteral("备注"), 160},
                {"bit_name", QStringLiteral("状态"), 50}});
    setStriped(tl::shell::sys_bit_2);
    setTitleSort(true);
    setLayoutFile(kQueryFile);
}

void Tfrm_h_brith::buildFilters() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("过滤条件"), nullptr, 5);
    // The box starts at 5; the fallback of 30 applies when its text is emptied or is no whole
    // number.
    days_ = panel->add(QStringLiteral("距离生日天数："), new QLineEdit(QStringLiteral("5")), "Edit_ts");
    code_ = panel->add(QStringLiteral("卡号/手机："), new QLineEdit, "Edit_h_code");
    name_ = panel->add(QStringLiteral("名称："), new QLineEdit, "Edit_k_name");
    memo_ = panel->add(QStringLiteral("备注："), new QLineEdit, "Edit_memo");
    status_ = panel->add(QStringLiteral("有效："), item_combo({QString(), QStringLiteral("是"), QStringLiteral("否")}),
                         "combox_bit_en");
    addAboveGrid(panel);
}

void Tfrm_h_brith::Action_showExecute() {
    Action_selectExecute();
    loadPrintTemplate();
    using tl::shell::Right;
    // Just these four actions depend on rights here; searching, resetting and closing are not in
    // the list.
    tl::shell::apply_rights(*actions(), {{"Action_excel", Right::Excel},
                                         {"Action_print", Right::Print},
                                         {"Action_sheji", Right::Design},
                                         {"Action_set", Right::ColumnSet}});
}

// The days are a number the window checked; every typed text is bound. A status other
// than 是 or 否 narrows nothing.
void Tfrm_h_brith::Action_selectExecute() {
    // The number must come first, because the base query stops right where it belongs, and the
    // leading blank keeps the two apart. With 5 in the box the tail begins " 5 and K.h_code<>''".
    QString tail = ' ' + QString::number(birthday_days(days_->text())) + QStringLiteral(" and K.h_code<>''");
    QVariantList params;
    // Values are bound by position, so each condition adds its values in the order of its question
    // marks, twice where one text is compared with two columns.
    if (!code_->text().isEmpty()) {
        tail += QStringLiteral(" and (K.h_code like ? or K.k_shouji like ?)");
        params << containing(code_->text()) << containing(code_->text());
    }
    if (!name_->text().isEmpty()) {
        tail += QStringLiteral(" and K.k_name like ?");
        params << containing(name_->text());
    }
    if (!memo_->text().isEmpty()) {
        tail += QStringLiteral(" and (K.memo like ? or K.k_dizhi like ?)");
        params << containing(memo_->text()) << containing(memo_->text());
    }
    if (const QVariant status = yes_no_flag(status_->currentText()); !status.isNull()) {
        tail += QStringLiteral(" and K.bit_en =?");
        params << status;
    }
    // A refused query leaves by an exception, so the dataset is not touched and the grid keeps its
    // rows.
    const QString sql = checked_settings_query(kQueryFile, tail);
    open_read_only([&] { showRows(*DM_H->adoq_h_brith, sql, params); });
    tl::shell::set_signed_in_variables(*report());
}

void Tfrm_h_brith::Action_chongluExecute() {
    // Emptying the boxes starts no search; the rows stay until the next 查询.
    for (QLineEdit* box : {code_, name_, memo_}) box->clear();
    status_->setEditText({});
}

void register_birthday_list() {
    tl::shell::register_window("Tfrm_h_brith", frm_h_brith);
    // The pointer is read at each call, so the layout code gets the window open at that moment, or
    // null.
    tl::docservices::register_layout_owner("Tfrm_h_brith", [] { return frm_h_brith.data(); });
}

}  // namespace tl::members
