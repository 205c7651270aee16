#pragma once
// The shared routines every window calls: scalar queries and statements on the
// scratch queries of DM, next free numbers and codes, text splitting, pinyin search
// codes, amounts in Chinese capitals, and server dates.
//
// Each routine uses one scratch query, so a caller walking the rows of a scratch
// query must not call a routine that uses the same one:
//   adoq_pub:  query_has_rows, server_date_minus, current_period_year/month,
//              fill_combo, fill_column_picklist, toggle_enabled
//   ADOQ_pub1: exec_sql_quiet, confirm_and_exec, month_first_day, month_last_day
//   adoq_pub4: query_value, query_flag
//
// SQL texts are portable SQL; values typed by an operator go in `params`, never into
// the text.
#include "platform/ui/error_box.h"
#include "shell/document_checks.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <functional>

class QComboBox;

namespace tl::db {
class Connection;
class Dataset;
}
namespace tl::ui {
class DataGrid;
}

namespace tl::shell {

QString query_value(const QString& sql, const QVariantList& params = {});  // field `zhi` as text
bool query_flag(const QString& sql, const QVariantList& params = {});      // field `zhi` as Boolean
bool query_has_rows(const QString& sql, const QVariantList& params = {});  // integer field `rows` > 0
void exec_sql_quiet(const QString& sql, const QVariantList& params = {});
// Asks "真的要执行此操作吗？"; on Yes runs the statement and says "执行成功！", or
// "执行失败！" on failure, after which the calling action stops (AbortAction).
void confirm_and_exec(const QString& sql, const QVariantList& params = {});
// The same for a procedure call or any other database work.
void confirm_and_exec(const std::function<void()>& work);
// A new line key (`orderid`) for `table`, above the table's largest autoid ("1" for an
// empty table), from the server's counter named after the table: no other client gets
// it. A key drawn in a transaction that rolls back is given out again
// (tl::server::next_number).
QString next_autoid(const QString& table);
QString next_code_after(const QString& code);
QStringList split_text(const QString& text, const QString& separator);
QString pinyin_initial(const QString& character);
QString pinyin_code(const QString& text);
// Empty (after a message) when the amount is too large.
QString amount_in_capitals(double amount);
// The server's current date and time minus `days` (a number as text).
QDateTime server_date_minus(tl::db::Connection* unused, const QString& days);
QDateTime local_now();
QDate month_first_day();
QDate month_last_day();
QString current_period_year();
QString current_period_month();

// The grid and list routines that run their SQL on adoq_pub (the others are the
// platform's own: tl::ui::bind_and_open, grid_post, sort_grid_eh_by_title, ...).
void fill_combo(QComboBox& combo, const QString& sql);
void fill_column_picklist(tl::ui::DataGrid& grid, int column, const QString& sql);
bool toggle_enabled(tl::db::Dataset& query, const QString& table);

// Thrown to abandon the calling action silently, as confirm_and_exec does after "执行失败！".
using AbortAction = tl::ui::AbortAction;

}  // namespace tl::shell
