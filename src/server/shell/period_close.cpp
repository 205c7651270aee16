#include "server/shell/period_close.h"

#include "server/shell/closed_period_guard.h"
#include "server/shell/shell_procedures.h"
#include "server/table_names.h"

#include <QDateTime>
#include <QVector>
#include <algorithm>

namespace tl::server {

namespace {

struct ClosableTable {
    QString table;
    QString dateColumn;
};

// In the order they were registered.
QVector<ClosableTable>& registry() {
    static QVector<ClosableTable> tables;
    return tables;
}

auto registered(const QString& table) {
    return std::find_if(registry().begin(), registry().end(),
                        [&](const ClosableTable& t) { return t.table.compare(table, Qt::CaseInsensitive) == 0; });
}

// The cut-off as the dialogs pass it: the last second of the chosen day.
QString cutoff_argument(const tl::db::ProcContext& p) {
    const QString text = p.text("rq");
    if (!QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss")).isValid())
        p.fail(QStringLiteral("截止日期“%1”无效，应为“年-月-日 时:分:秒”。").arg(text));
    return text;
}

// Sets bit_jz to `closed` on every registered document dated up to the cut-off, and keeps
// the cut-off for the documents made later; one table that fails leaves every table as it
// was (the call's transaction). A write to the books under way finishes first, so that
// what it wrote is closed with the rest.
void set_closed(tl::db::Connection& c, const QString& cutoff, int closed) {
    lock_out_writers_of_books(c);
    for (const ClosableTable& t : registry())
        c.exec("update " + t.table + " set bit_jz = ? where " + t.dateColumn + " <= ? and bit_jz <> ?",
               {closed, cutoff, closed});
    c.exec(QStringLiteral("delete from jxc_jiezhang_rq where rq <= ?"), {cutoff});
    c.exec(QStringLiteral("insert into jxc_jiezhang_rq (rq, bit_jz) values (?, ?)"), {cutoff, closed});
}

// Closes the period: the documents up to the cut-off can no longer be changed.
void jxc_jiezhang(tl::db::ProcContext& p) { set_closed(p.conn, cutoff_argument(p), 1); }

// Reverses the close for the documents up to the cut-off.
void jxc_jiezhang_fan(tl::db::ProcContext& p) { set_closed(p.conn, cutoff_argument(p), 0); }

// The administration program's period carry-forward: closes every document up to now.
// The documents stay (deleting them would take the stock history and the batches'
// sources with them); the next period's work starts on a closed past.
void wx_jiezhuan(tl::db::ProcContext& p) {
    set_closed(p.conn, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), 1);
}

}  // namespace

void register_closable_table(const QString& table, const QString& date_column) {
    const ClosableTable entry{checked_identifier(table), checked_identifier(date_column)};
    const auto it = registered(table);
    if (it == registry().end()) registry().append(entry);
    else *it = entry;
}

std::optional<QString> closed_period_column(const QString& table) {
    const auto it = registered(table);
    if (it == registry().end()) return std::nullopt;
    return "(select (select J.bit_jz from jxc_jiezhang_rq J where J.rq >= D." + it->dateColumn +
           " order by J.rq limit 1) from " + it->table + " D where D.dh = ?)";
}

std::optional<QString> closable_date_column(const QString& table) {
    const auto it = registered(table);
    if (it == registry().end()) return std::nullopt;
    return it->dateColumn;
}

bool dated_in_closed_period(tl::db::Connection& c, const QString& table, const QString& dh) {
    const std::optional<QString> closed = closed_period_column(table);
    return closed && c.scalar("select " + *closed, {dh}).toInt() == 1;
}

void unregister_closable_table(const QString& table) {
    const auto it = registered(table);
    if (it != registry().end()) registry().erase(it);
}

void add_period_close_procedures(tl::db::ProcRegistry& r) {
    r.add({"jxc_jiezhang", {{"rq"}}, jxc_jiezhang});
    r.add({"jxc_jiezhang_fan", {{"rq"}}, jxc_jiezhang_fan});
    r.add({"wx_jiezhuan", {}, wx_jiezhuan});
}

}  // namespace tl::server
