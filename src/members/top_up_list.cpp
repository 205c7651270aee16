/*
 * Lists member top-ups in a grid, narrowed by filter boxes, and starts the work on the row picked:
 * entry, deletion or reversal of approval. condition() turns the boxes into SQL text with bound
 * values, Action_selectExecute runs it into DM_H->adoq_h_chong, and currentDh() and
 * followCurrentRow() read the current row back from that same dataset. Two public members carry
 * state further: current_dh tells the entry dialog what to open, and doc_bit_en tells
 * applyRights() whether 反审核 may be pressed. DM_H must exist before the first show, and
 * followCurrentRow() has to run after a new query, or the button keeps the former row's state.
 */
#include "members/top_up_list.h"

#include "docservices/column_layout_registry.h"
#include "members/dm_h.h"
#include "members/member_form.h"
#include "members/settings_query.h"
#include "members/top_up_dialog.h"
#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/report/report.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/report_functions.h"
#include "shell/rights.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tl::members {

// A QPointer turns null by itself when the window is destroyed, so readers test it instead of
// holding a dangling pointer.
QPointer<Tfrm_h_chong> frm_h_chong;

namespace {

// Day without a time: condition() appends the hours itself, and the report variables take the bare
// day.
const QString kDay = QStringLiteral("yyyy-MM-dd");

}  // namespace

Tfrm_h_chong::Tfrm_h_chong(QWidget* owner)
    : MasterListWindow(owner, QStringLiteral("frm_h_chong"), QStringLiteral("会员充值"), {860, 520}) {
    // The query waits for the first show, when the boxes and columns built below exist.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    tl::ui::ActionBar* bar = actions();
    bar->addButton("tb_add", "Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    bar->addButton("tb_edit", "Action_edit", QStringLiteral("修改[&M]"), [this] { Action_editExecute(); });
    bar->addButton("tb_del", "Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    bar->addButton("tb_bit_shf", "Action_bit_shf", QStringLiteral("反审核"), [this] { tb_bit_shfClick(); });
    addPrintActions(QStringLiteral("h会员充值.frf"));
    addExportAction();
    bar->addButton("tb_select", "Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    bar->add("Action_chonglu", QStringLiteral("重录[&Q]"), [this] { Action_chongluExecute(); });
    addColumnLayoutAction(QStringLiteral("Tfrm_h_chong_set"));
    bar->addHidden("N2", QStringLiteral("保存列宽"), [this] { saveColumnWidths(); });
    bar->addButton("tb_close", "Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    setPopupMenu({"Action_select", "Action_excel", "-", "Action_print", "Action_prive", "Action_sheji", "-",
                  "Action_set", "N2"});
    buildFilters();
    setColumns({{"dh", QStringLiteral("单号"), 130},
                {"rq", QStringLiteral("日期"), 140},
                {"h_code", QStringLiteral("卡号"), 100},
                {"h_kind", QStringLiteral("类型"), 70},
                {"caption", QStringLiteral("名称"), 140},
                {"fen", QStringLiteral("积分"), 80},
                {"je", QStringLiteral("金额"), 90},
                {"zhname", QStringLiteral("帐号"), 90},
                {"memo", QStringLiteral("备注"), 140},
                {"bit_name", QStringLiteral("审核"), 50}});
    // Positions in the column list above, counted from 0: 5 is fen and 6 is je. A column inserted
    // before them shifts both numbers.
    setTotals({5, 6});
    setStriped(tl::shell::sys_bit_2);
    setTitleSort(true);
    setLayoutFile(kTopUpQueryFile);
    onRowDoubleClicked(QStringLiteral("Action_edit"));
    // A mouse press on a cell reads the approval of the row again, so 反审核 is enabled or greyed for
    // the row now picked.
    connect(grid(), &QAbstractItemView::pressed, this, [this] { followCurrentRow(); });
}

void Tfrm_h_chong::buildFilters() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("查询条件"), nullptr, 4);
    begin_ = panel->add(QStringLiteral("起始日期："), date_picker(), "dtp_begrq");
    end_ = panel->add(QStringLiteral("终止日期："), date_picker(), "dtp_endrq");
    kind_ = panel->add(QStringLiteral("类型："), item_combo({QStringLiteral("积分卡"), QStringLiteral("储值卡")}),
                       "combox_h_kind");
    code_ = panel->add(QStringLiteral("卡号/手机："), new QLineEdit, "edit_H_code");
    name_ = panel->add(QStringLiteral("姓名："), new QLineEdit, "edit_k_name");
    memo_ = panel->add(QStringLiteral("单号/备注："), new QLineEdit, "Edit_memo");
    // The empty first choice stands beside 是 and 否 so that the box can be left without an answer;
    // condition() adds its clause only when yes_no_flag gives a value.
    approved_ = panel->add(QStringLiteral("审核："),
                           item_combo({QString(), QStringLiteral("是"), QStringLiteral("否")}), "combox_bit_en");
    addAboveGrid(panel);
}

// Both dates are set before the query because condition() reads them; the first list is therefore
// today's top-ups.
void Tfrm_h_chong::Action_showExecute() {
    begin_->setDate(QDate::currentDate());
    end_->setDate(QDate::currentDate());
    Action_selectExecute();
    loadPrintTemplate();
    applyRights();
}

// Every filter is bound; the outlet keeps the operator to theirs and those below it.
Tfrm_h_chong::Condition Tfrm_h_chong::condition() const {
    // Placeholders are positional, so each clause below must append its values in the order of its
    // question marks. The range takes in both end days whole: from the 5th to the 7th runs from
    // 00:00:00 on the 5th through 23:59:59 on the 7th.
    Condition c{QStringLiteral(" and ZH.rq>=? and ZH.rq<=?"),
                {begin_->date().toString(kDay) + " 00:00:00", end_->date().toString(kDay) + " 23:59:59"}};
    if (!kind_->currentText().isEmpty()) {
        c.sql += QStringLiteral(" and K.h_kind=?");
        c.params << kind_->currentText();
    }
    if (!code_->text().isEmpty()) {
        c.sql += QStringLiteral(" and (K.h_code like ? or K.k_shouji like ?)");
        // Bound twice, once for each of the two placeholders in the clause.
        c.params << containing(code_->text()) << containing(code_->text());
    }
    if (!name_->text().isEmpty()) {
        c.sql += QStringLiteral(" and K.k_name like ?");
        c.params << containing(name_->text());
    }
    if (!memo_->text().isEmpty()) {
        c.sql += QStringLiteral(" and (Zh.memo like ? or Zh.dh like ?)");
        c.params << containing(memo_->text()) << containing(memo_->text());
    }
    if (const QVariant approved = yes_no_flag(approved_->currentText()); !approved.isNull()) {
        c.sql += QStringLiteral(" and Zh.bit_en =?");
        c.params << approved;
    }
    // Added whatever the boxes hold, so 重录 does not lift it. The match is by prefix: for an
    // operator's code 01 the value is 01%, which takes in 01 and 0102 but not 02.
    c.sql += QStringLiteral(" and W.code like ?");
    c.params << tl::shell::cur_wcode + '%';
    return c;
}

// Joins the condition to the base query of the settings file and opens it read-only. The report's
// begrq and endrq are set here, together with the rows, so they carry the dates those rows were
// queried by. followCurrentRow() comes last because the reopened dataset stands on a row of its
// own choosing.
void Tfrm_h_chong::Action_selectExecute() {
    const Condition c = condition();
    const QString sql = checked_settings_query(kTopUpQueryFile, c.sql);
    open_read_only([&] { showRows(*DM_H->adoq_h_chong, sql, c.params); });
    report()->setVariable(QStringLiteral("begrq"), begin_->date().toString(kDay));
    report()->setVariable(QStringLiteral("endrq"), end_->date().toString(kDay));
    tl::shell::set_signed_in_variables(*report());
    followCurrentRow();
}

// Runs no query: the rows shown stay until the next 查询.
void Tfrm_h_chong::Action_chongluExecute() {
    for (QComboBox* box : {kind_, approved_}) box->setEditText({});
    for (QLineEdit* box : {code_, name_, memo_}) box->clear();
}

// Empty when the dataset is closed or holds no row, which callers take as nothing to act on.
QString Tfrm_h_chong::currentDh() const {
    const tl::db::Dataset& rows = *DM_H->adoq_h_chong;
    if (!rows.isOpen() || rows.isEmpty()) return {};
    return rows.field("dh").asString();
}

void Tfrm_h_chong::followCurrentRow() {
    const tl::db::Dataset& rows = *DM_H->adoq_h_chong;
    // The open and empty tests come first so that no field is read without a row; in both cases
    // the result is false and 反审核 is greyed.
    doc_bit_en = rows.isOpen() && !rows.isEmpty() && rows.field("bit_en").asInt() == 1;
    applyRights();
}

void Tfrm_h_chong::Action_addExecute() {
    doc_bit_en = false;
    // An empty number is what makes the dialog start a new top-up, so it must be cleared before
    // openEntry().
    current_dh.clear();
    openEntry();
}

void Tfrm_h_chong::Action_editExecute() {
    current_dh = currentDh();
    // Without this return an empty list would open the dialog on an empty number, that is, on a
    // new top-up.
    if (current_dh.isEmpty()) return;
    followCurrentRow();
    openEntry();
}

// exec() returns once the dialog closes, and the entry is destroyed with this scope, so the next
// opening starts from a fresh dialog and the current_dh set by the caller.
void Tfrm_h_chong::openEntry() {
    Tfrm_h_chong_mx entry(this);
    entry.exec();
}

// A top-up of a closed period stays as it is (the server refuses any change to it): the
// period's words say so before any question.
bool Tfrm_h_chong::refusedAsClosed(const QString& dh) {
    // Asks the database and not the grid, whose rows date from the last query. Only the answer 1
    // counts as closed.
    if (tl::shell::query_value(QStringLiteral("select bit_jz as zhi from h_chong where dh=?"), {dh}) != "1")
        return false;
    tl::ui::show_message(QStringLiteral("本数据已经结帐，如要操作请进行反结帐。"), tl::ui::kTitleTipInfo);
    return true;
}

void Tfrm_h_chong::Action_delExecute() {
    const QString dh = currentDh();
    if (dh.isEmpty() || refusedAsClosed(dh)) return;
    // The approval is also read afresh, since the row may have been approved after the list was
    // queried.
    if (tl::shell::query_value(QStringLiteral("select bit_en as zhi from h_chong where dh=?"), {dh}) == "1") {
        tl::ui::show_message(QStringLiteral("本单是审核过的数据，请反审核后才能删除。"));
        return;
    }
    tl::shell::confirm_and_exec(
        [&dh] { tl::db::call(*tl::shell::DM->adoc_main, QStringLiteral("h_chong_del"), {dh}); });
    Action_selectExecute();
}

void Tfrm_h_chong::tb_bit_shfClick() {
    const QString dh = currentDh();
    if (dh.isEmpty() || refusedAsClosed(dh)) return;
    if (!tl::ui::ask_yes_no(QStringLiteral("真的反要审核吗？请确认数据是否正确"), tl::ui::kTitleTipInfo)) return;
    try {
        tl::db::call(*tl::shell::DM->adoc_main, QStringLiteral("h_chong_en_f"), {dh});
    } catch (const tl::db::DbError& e) {
        // A refusal by the server ends here: doc_bit_en and the row stay as they were, and the
        // reason is shown.
        tl::ui::show_message(tl::ui::with_reason(QStringLiteral("反审核失败。"), e.text()), tl::ui::kTitleTip,
                             tl::ui::Icon::Error);
        return;
    }
    // Cleared at once so that the button is already grey while the success message is open; the
    // query after it sets the flag again from the fresh row.
    doc_bit_en = false;
    applyRights();
    tl::ui::show_message(QStringLiteral("反审核成功。"));
    Action_selectExecute();  // the row shows its approval as it now is
}

// The list rights, and 反审核 only for an approved row and an operator who may reverse.
void Tfrm_h_chong::applyRights() {
    applyListRights();
    tl::shell::gate_rights(*actions(), {{"Action_bit_shf", tl::shell::Right::ReverseApprove}});
    QAction* reverse = actions()->action(QStringLiteral("Action_bit_shf"));
    // Set after gate_rights so that the row's approval has the last word: an operator holding the
    // right still finds the button grey on an unapproved row.
    reverse->setEnabled(doc_bit_en && tl::shell::granted(tl::shell::Right::ReverseApprove));
}

void register_top_up_list() {
    tl::shell::register_window("Tfrm_h_chong", frm_h_chong);
    // The lambda looks the window up at each call, so the registry gets null after the window is
    // gone instead of an old pointer.
    tl::docservices::register_layout_owner("Tfrm_h_chong", [] { return frm_h_chong.data(); });
}

}  // namespace tl::members
