/*
 * Lets opening amounts be typed in a grid that stands directly on a master table. A constant
 * OpeningBalanceKind describes each window, and the shared constructor builds the grid from it and
 * gives the query a writer. The rows are read at the first show; posting a row then runs the
 * writer, which checks the right and the typed values, calls the table's save procedure and puts
 * what was stored back into the row. The window pointers are registered under their class names so
 * that the shell can open them.
 */
#include "masterdata/openings/opening_balances.h"

#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/named_call.h"
#include "platform/db/value_text.h"
#include "platform/ui/first_show.h"
#include "platform/ui/grid_routines.h"
#include "platform/ui/guarded.h"
#include "shell/dm.h"
#include "shell/rights.h"
#include "shell/window_openers.h"


namespace tl::masterdata {

using tl::db::Dataset;
using tl::shell::Right;
using tl::ui::GridColumn;

// A QPointer turns null when its window is destroyed, so no dangling pointer is left behind.
QPointer<Tfrm_csh_zl_zhanghu> frm_csh_zl_zhanghu;
QPointer<Tfrm_csh_zl_qy_gys> frm_csh_zl_qy_gys;
QPointer<Tfrm_csh_zl_qy_kehu> frm_csh_zl_qy_kehu;

namespace {

// Null and blank fields both come out as an empty text, which the checks below rely on.
QString value_text(const Dataset& rows, int row, const char* field) {
    return rows.value(row, QString::fromLatin1(field)).toString().trimmed();
}

// Typed amounts and dates are checked before they reach the table, so that a text the
// column cannot hold is refused in words the operator understands, on both engines. The
// table writer then stores the date in the one form every date is stored in.
void refuse_what_is_not_a_value(const Dataset& rows, int row) {
    // Only the flag matters, the converted number is dropped. "12.50" passes; "12a" and an empty
    // amount are refused.
    bool isNumber = false;
    value_text(rows, row, "qc_je").toDouble(&isNumber);
    if (!isNumber) throw tl::db::DbError(QStringLiteral("初始金额必须是数字，请重新录入！"));
    const QString date = value_text(rows, row, "qc_rq");
    // An empty date is allowed and goes on as empty text; only a text that does not parse as a
    // date is refused.
    if (!date.isEmpty() && !tl::db::parseDateText(date).isValid())
        throw tl::db::DbError(QStringLiteral("初始日期不正确，请重新录入！"));
}

GridColumn column(const char* field, const char* title, int width, bool readOnly) {
    GridColumn c;
    c.fieldName = QString::fromLatin1(field);
    c.title = QString::fromUtf8(title);
    c.width = width;
    c.readOnly = readOnly;
    return c;
}

// The record's key goes along with the columns unseen. The writer reads the field autoid from the
// row to say which record is saved.
GridColumn hidden_key() {
    GridColumn c = column("autoid", "autoid", 40, true);
    c.visible = false;
    return c;
}

// The date column is open for typing and the closing `true` is dateTyped, which makes the writer
// send the date. The two belong together: an open column without the flag would drop what was
// typed.
OpeningBalanceKind partner_kind(const char* windowClass, const char* queryName, const char* caption, const char* table,
                                const char* amountTitle) {
    return {windowClass,
            queryName,
            QString::fromUtf8(caption),
            table,
            {column("k_Name", "名称", 200, true), column("qc_rq", "初始日期", 130, false),
             column("qc_je", amountTitle, 120, false), hidden_key()},
            true};
}

const OpeningBalanceKind& accounts_kind() {
    // The window keeps a reference to its kind, not a copy, so the kind has to outlive it; a
    // static local lasts until the program ends. Here the date column is read-only and dateTyped
    // is false, so the procedure gets the amount alone.
    static const OpeningBalanceKind kind{"Tfrm_csh_zl_zhanghu",
                                         "adoq_csh_zl_zhanghu",
                                         QStringLiteral("账户初始"),
                                         "zl_zhanghu",
                                         {column("Name", "名称", 200, true), column("qc_rq", "初始日期", 130, true),
                                          column("qc_je", "初始金额", 120, false), hidden_key()},
                                         false};
    return kind;
}

const OpeningBalanceKind& suppliers_kind() {
    static const OpeningBalanceKind kind =
        partner_kind("Tfrm_csh_zl_qy_gys", "adoq_csh_zl_qy_gys", "供应商应付初始", "zl_qy_gys", "应付初始金额");
    return kind;
}

const OpeningBalanceKind& customers_kind() {
    static const OpeningBalanceKind kind =
        partner_kind("Tfrm_csh_zl_qy_kehu", "adoq_csh_zl_qy_kehu", "客户应收初始", "zl_qy_kehu", "应收初始金额");
    return kind;
}

}  // namespace

OpeningBalanceWindow::OpeningBalanceWindow(QWidget* owner, const OpeningBalanceKind& kind)
    : ListWindow(owner, kind.windowClass.mid(1), kind.caption, {520, 420}),
      kind_(kind),
      query_(new Dataset(tl::shell::DM->adoc_main, this)) {
    // The rows are read when the window first shows, not while it is being built.
    tl::ui::on_first_show(this, [this] { Action_activeExecute(); });
    query_->setObjectName(kind.queryName);
    actions()->add("Action_save", QStringLiteral("保存[&S]"), [this] { Action_saveExecute(); });
    actions()->add("Action_close", QStringLiteral("退出[&C]"), [this] { Action_closeExecute(); });
    setColumns(kind_.columns);
    grid()->setObjectName(QStringLiteral("DBGrid1"));
    grid()->setStriping(tl::ui::Striping::DrawCell);
    grid()->setEnterAppendsRow(false);  // every row is a master row: a typed-in new row has nowhere to go
    setTitleSort(true);
    setEnterMovesColumn(true);
    // The server holds the opening to the period close: a row dated in a closed period, or
    // given such a date, is refused with its reason.
    query_->setWriter([this](tl::db::Connection& c, Dataset& rows, int row, Dataset::RowChange change) {
        // An added or deleted row is refused before any call, so these windows can change master
        // rows but never make or remove one.
        if (change != Dataset::RowChange::Modified) throw tl::db::DbError(QStringLiteral("只能录入已有行的初始数据。"));
        // The query is already read-only without the right, but that was settled when the rows
        // were shown. This asks again at each write.
        if (const QString refusal = tl::shell::right_refusal(Right::Edit); !refusal.isEmpty())
            throw tl::db::DbError(refusal);
        refuse_what_is_not_a_value(rows, row);
        // The procedure is named after the table: zl_qy_gys is saved by zl_qy_gys_qc_save. A
        // further kind needs a procedure of that pattern.
        const QString save = kind_.table + "_qc_save";
        const QVariant autoid = rows.value(row, "autoid");
        // The amount is sent as the trimmed text, so its digits reach the procedure as typed and
        // not by way of a double.
        const QVariant amount = value_text(rows, row, "qc_je");
        const tl::db::ProcResult stored =
            kind_.dateTyped
                ? tl::db::call(c, save,
                               {{"autoid", autoid}, {"qc_rq", value_text(rows, row, "qc_rq")}, {"qc_je", amount}})
                : tl::db::call(c, save, {{"autoid", autoid}, {"qc_je", amount}});
        // the row shows what was stored, in the one form every date is stored in
        const QVariantList values = stored.results.value(0).rows.value(0);
        // The first result row is read by position, the date first and the amount second, so the
        // procedure has to return them in that order.
        rows.writeBack(row, QStringLiteral("qc_rq"), values.value(0));
        rows.writeBack(row, QStringLiteral("qc_je"), values.value(1));
    });
}

// Without the 修改 right the amounts are only shown.
void OpeningBalanceWindow::Action_activeExecute() {
    // Set before the rows are shown, so the grid is not open for typing in the meantime.
    query_->setReadOnly(!tl::shell::granted(Right::Edit));
    showRows(*query_, "select * from " + kind_.table);
    tl::shell::apply_rights(*actions(), {{"Action_save", Right::Edit}});
}

// Posting the row is what brings it to the writer set in the constructor; the checks and refusals
// all happen there.
void OpeningBalanceWindow::Action_saveExecute() { tl::ui::grid_post(*grid()); }

void OpeningBalanceWindow::Action_closeExecute() {
    query_->close();
    close();
}

// The classes differ only in the kind they pass on. Being separate types, each has its own window
// pointer and its own registered name.
Tfrm_csh_zl_zhanghu::Tfrm_csh_zl_zhanghu(QWidget* owner) : OpeningBalanceWindow(owner, accounts_kind()) {}
Tfrm_csh_zl_qy_gys::Tfrm_csh_zl_qy_gys(QWidget* owner) : OpeningBalanceWindow(owner, suppliers_kind()) {}
Tfrm_csh_zl_qy_kehu::Tfrm_csh_zl_qy_kehu(QWidget* owner) : OpeningBalanceWindow(owner, customers_kind()) {}

// The names given here are the same texts as windowClass in the kinds, and the two have to be
// changed together.
void register_opening_balance_windows() {
    using tl::shell::register_window;
    register_window("Tfrm_csh_zl_zhanghu", frm_csh_zl_zhanghu);
    register_window("Tfrm_csh_zl_qy_gys", frm_csh_zl_qy_gys);
    register_window("Tfrm_csh_zl_qy_kehu", frm_csh_zl_qy_kehu);
}

}  // namespace tl::masterdata
