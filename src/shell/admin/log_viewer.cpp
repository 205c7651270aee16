/*
 * Shows the operation log in a filtered grid and lets the operator delete or export what is
 * listed. Query, first show and the reload after a deletion all go through Action_activeExecute,
 * which turns the filter boxes into a condition and loads the shared dataset. Deletion works from
 * the keys of the loaded rows, not from the filters, and is itself logged with the date range of
 * the last query.
 */
#include "shell/admin/log_viewer.h"

#include "platform/db/connection.h"
#include "platform/db/value_text.h"
#include "platform/ui/chinese_dates.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/grid_export.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/operation_log.h"

#include <QDateEdit>
#include <QLineEdit>

namespace tl::shell {

QPointer<Tfrm_csys_log> frm_csys_log;

namespace {

// Rows deleted per statement: well below both engines' limits on parameters.
constexpr int kDeleteChunk = 500;

QDateEdit* date_picker() {
    auto* picker = new QDateEdit;
    picker->setCalendarPopup(true);
    tl::ui::use_chinese_date_form(*picker);
    return picker;
}

void delete_rows(const QVariantList& keys) {
    tl::db::Connection& c = *DM->adoc_main;
    // One transaction spans all the chunks, so nothing is committed until the last of them has
    // gone through.
    tl::db::Transaction t(c);
    // With 1200 keys the chunks hold 500, 500 and 200, as mid() stops at the end of the list. The
    // placeholders are counted per chunk to fit the shorter last one.
    for (qsizetype at = 0; at < keys.size(); at += kDeleteChunk) {
        const QVariantList chunk = keys.mid(at, kDeleteChunk);
        QStringList marks(chunk.size(), QStringLiteral("?"));
        c.exec("delete from csys_log where autoid in (" + marks.join(',') + ")", chunk);
    }
    t.commit();
}

}  // namespace

Tfrm_csys_log::Tfrm_csys_log(QWidget* owner)
    : ListWindow(owner, QStringLiteral("frm_csys_log"), QStringLiteral("系统日志"), {820, 520}) {
    // each show starts on the last seven days
    tl::ui::on_first_show(this, [this] {
        // The dates must be set before the query, which reads them from the pickers. Both end days
        // count: opened on the 10th, the list runs from the start of the 3rd to the end of the
        // 10th.
        from_->setDate(server_date_minus(DM->adoc_main, "7").date());
        to_->setDate(server_date_minus(DM->adoc_main, "0").date());
        Action_activeExecute();
    });
    actions()->add("Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    actions()->add("Action_excel", QStringLiteral("导出[&E]"), [this] { Action_excelExecute(); });
    actions()->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    // Creates the pickers and text boxes that the first-show handler above uses, so it has to run
    // within the constructor.
    buildFilters();
    setColumns({{"rq", QStringLiteral("操作日期"), 140},
                {"usercode", QStringLiteral("操作员编码"), 80},
                {"username", QStringLiteral("操作员姓名"), 90},
                {"neirong", QStringLiteral("操作内容"), 200},
                {"ip", QStringLiteral("IP地址"), 110},
                {"computer", QStringLiteral("计算机名"), 120}});
    setStriped(sys_bit_2);
    setTitleSort(true);
    setEnterMovesColumn(true);
    // The grid cannot change log rows; they are removed only by delete_rows, with statements of
    // its own.
    DM->adoq_csys_log->setReadOnly(true);
}

void Tfrm_csys_log::buildFilters() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("查询条件"));
    usercode_ = panel->add(QStringLiteral("操作员编码[&1]"), new QLineEdit, "edit_usercode");
    username_ = panel->add(QStringLiteral("操作员名称[&2]"), new QLineEdit, "edit_username");
    from_ = panel->add(QStringLiteral("起始日期[3]"), date_picker(), "dtp_beg");
    to_ = panel->add(QStringLiteral("终止日期[&4]"), date_picker(), "dtp_end");
    action_text_ = panel->add(QStringLiteral("操作内容[&5]："), new QLineEdit, "Edit_Neirong");
    ip_ = panel->add(QStringLiteral("IP地址[6]："), new QLineEdit, "edit_ip");
    computer_ = panel->add(QStringLiteral("计算机名[7]："), new QLineEdit, "edit_computer");
    panel->addButton(QStringLiteral("查询[&S]"), "btn_query", [this] { Action_activeExecute(); });
    panel->addButton(QStringLiteral("重置[&Z]"), "btn_reset", [this] { Action_chongzhiExecute(); });
    addAboveGrid(panel);
}

// The dates always bound the list; each text box that is not empty narrows it to the
// rows whose column contains the text.
Tfrm_csys_log::Condition Tfrm_csys_log::condition() const {
    // The text starts with " and", so the caller needs a where clause before it. The times widen
    // the dates to whole days: the 3rd to the 10th becomes 00:00:00 on the 3rd to 23:59:59 on the
    // 10th.
    Condition c{QStringLiteral(" and rq>=? and rq<=?"),
                {from_->date().toString(tl::db::kDateFormat) + " 00:00:00",
                 to_->date().toString(tl::db::kDateFormat) + " 23:59:59"}};
    const std::pair<const char*, const QLineEdit*> boxes[] = {{"usercode", usercode_},
                                                              {"username", username_},
                                                              {"ip", ip_},
                                                              {"computer", computer_},
                                                              {"neirong", action_text_}};
    for (const auto& [column, box] : boxes) {
        if (box->text().isEmpty()) continue;
        // Only column names from the fixed list above enter the SQL text; what was typed is bound
        // as a parameter. Each condition and its parameter are added together, which keeps the
        // placeholders and values in the same order.
        c.sql += QStringLiteral(" and %1 like ?").arg(QString::fromLatin1(column));
        c.params << "%" + box->text() + "%";
    }
    return c;
}

void Tfrm_csys_log::Action_activeExecute() {
    const Condition c = condition();
    // The 1=1 gives the condition's leading " and" something to follow.
    showRows(*DM->adoq_csys_log, "select * from csys_log where 1=1" + c.sql, c.params);
    // Kept from the moment of the query, because the pickers may be changed before a deletion logs
    // the range it covered.
    shown_range_ = from_->date().toString(tl::db::kDateFormat) + "至" + to_->date().toString(tl::db::kDateFormat);
}

void Tfrm_csys_log::Action_chongzhiExecute() {
    // Clears the text boxes only: the dates stay, and the grid keeps its rows until the next
    // query.
    for (QLineEdit* box : {usercode_, username_, action_text_, ip_, computer_}) box->clear();
}

// Only what the operator sees goes: rows logged after the list was read, or outside the
// filters typed since, stay.
void Tfrm_csys_log::Action_delExecute() {
    tl::db::Dataset& rows = *DM->adoq_csys_log;
    if (!rows.isOpen() || rows.isEmpty()) {
        tl::ui::show_message(QStringLiteral("列表中没有日志，没有删除。"));
        return;
    }
    if (!tl::ui::ask_yes_no(QStringLiteral("真的要执行此操作吗？"))) return;
    // The keys come from the loaded rows, which may differ from what the filter boxes now say.
    QVariantList keys;
    for (int r = 0; r < rows.recordCount(); ++r) keys << rows.value(r, "autoid");
    delete_rows(keys);
    // Reached only when the deletion has succeeded: an exception from delete_rows skips both this
    // entry and the reload, so no deletion is logged that did not happen.
    write_log(QStringLiteral("删除系统日志%1条（%2）").arg(keys.size()).arg(shown_range_));
    Action_activeExecute();
}

// Passes the grid itself, so filters typed since the last query have no effect on the export.
void Tfrm_csys_log::Action_excelExecute() { tl::xlsx::export_grids_to_excel({grid()}); }

}  // namespace tl::shell
