#include "server/shell/closed_period_guard.h"

#include "platform/db/error.h"
#include "platform/db/line_values.h"
#include "platform/db/stored_date.h"
#include "platform/db/transaction_work.h"
#include "platform/db/value_text.h"
#include "server/documents/refusals.h"
#include "server/shell/period_close.h"
#include "server/table_names.h"

#include <stdexcept>

namespace tl::server {

// The state the first close or reversal at or after the moment gave it.
QString closed_at(const QString& dateExpression) {
    return "coalesce((select J.bit_jz from jxc_jiezhang_rq J where J.rq >= " + dateExpression +
           " order by J.rq limit 1), 0) = 1";
}

namespace {

// A date as it is stored; nothing for a text that is no date (the body refuses it).
std::optional<QString> stored_date(const QString& text) {
    if (tl::db::isStoredDateTime(text)) return text;
    const QDateTime value = tl::db::parseDateText(text);
    if (!value.isValid()) return std::nullopt;
    return value.toString(tl::db::kDateTimeFormat);
}

// Whether the date the text gives lies in a closed period, with its value added to `values`;
// nothing for a text that is no date.
std::optional<QString> date_condition(const QString& text, QVariantList& values) {
    const std::optional<QString> date = stored_date(text);
    if (!date) return std::nullopt;
    values << *date;
    return closed_at(QStringLiteral("?"));
}

// Whether a row of the table whose column holds the key lies in a closed period.
QString row_condition(const tl::db::BooksDate& d, const QString& key, QVariantList& values) {
    const std::optional<QString> dateColumn =
        d.dateColumn.isEmpty() ? closable_date_column(d.table) : std::optional<QString>(d.dateColumn);
    if (!dateColumn) throw std::logic_error(("No period close covers the table " + d.table).toStdString());
    values << key;
    QString rowDate = "D." + checked_identifier(*dateColumn);
    if (!d.undated.isEmpty()) {
        const QString dated = "coalesce(" + rowDate + ", ?)";
        rowDate = d.undatedWhere.isEmpty()
                      ? dated
                      : "case when " + d.undatedWhere + " then " + dated + " else " + rowDate + " end";
        values << d.undated;
    }
    return "exists (select 1 from " + checked_identifier(d.table) + " D where D." + checked_identifier(d.column) +
           " = ? and " + closed_at(rowDate) + ")";
}

// The argument's distinct values; the moment a missing date stands for where it has none.
QStringList given_values(const tl::db::ProcContext& p, const tl::db::BooksDate& d) {
    const QStringList given = tl::db::distinct_texts(p.arg(d.parameter));
    if (given.isEmpty() && d.table.isEmpty() && !d.undated.isEmpty()) return {d.undated};
    return given;
}

// Holds a close off until the call's transaction ends, and waits for one under way. Taken
// once a transaction: a call after the first in it finds the lock held.
void hold_off_close(tl::db::Connection& c) {
    if (c.engine() == tl::db::Engine::Postgres && tl::db::first_in_transaction(c, "hold_off_close"))
        c.exec(QStringLiteral("lock table jxc_jiezhang_rq in share mode"));
}

// Every date of the call checked in one statement. On PostgreSQL it must follow the lock's
// statement: the statement's snapshot, taken when it starts, then sees any close the lock
// waited for.
void refuse_closed_dates(tl::db::ProcContext& p, const QVector<tl::db::BooksDate>& dates) {
    QStringList conditions;
    QVariantList values;
    for (const tl::db::BooksDate& d : dates)
        for (const QString& value : given_values(p, d)) {
            if (!d.table.isEmpty()) conditions << row_condition(d, value, values);
            else if (const std::optional<QString> c = date_condition(value, values)) conditions << *c;
        }
    hold_off_close(p.conn);
    if (conditions.isEmpty()) return;
    const QString closed = "select case when " + conditions.join(QStringLiteral(" or ")) + " then 1 else 0 end";
    if (p.conn.scalar(closed, values).toInt() == 1) p.fail(documents::kClosedPeriod);
}

}  // namespace

tl::db::ProcDef writing_books(tl::db::ProcDef def, const QVector<tl::db::BooksDate>& dates) {
    def.booksDates += dates;
    def.body = [body = std::move(def.body), dates](tl::db::ProcContext& p) {
        refuse_closed_dates(p, dates);
        body(p);
    };
    return def;
}

void guard_books(tl::db::ProcRegistry& r, const QString& name, const QVector<tl::db::BooksDate>& dates) {
    const tl::db::ProcDef* registered = r.find(name);
    if (!registered) throw tl::db::DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    r.add(writing_books(*registered, dates));
}

void guard_document_books(tl::db::ProcRegistry& r, const QString& name, const QString& table, const QString& key,
                          const QString& column) {
    const tl::db::ProcDef* registered = r.find(name);
    if (!registered) return;
    QVector<tl::db::BooksDate> dates;
    for (const tl::db::ProcParam& param : registered->params) {
        if (param.output) continue;
        if (param.name.compare(key, Qt::CaseInsensitive) == 0)
            dates.append({param.name, table, column.isEmpty() ? key : column});
        if (param.name.compare(QLatin1String("rq"), Qt::CaseInsensitive) == 0) dates.append({param.name});
    }
    r.add(writing_books(*registered, dates));
}

std::optional<QString> first_open_moment(tl::db::Connection& c) {
    const QVariant lastClosed = c.scalar(QStringLiteral("select max(rq) from jxc_jiezhang_rq where bit_jz = 1"));
    if (lastClosed.isNull()) return std::nullopt;
    return tl::db::valueDateTime(lastClosed).addSecs(1).toString(tl::db::kDateTimeFormat);
}

void lock_out_writers_of_books(tl::db::Connection& c) {
    if (c.engine() == tl::db::Engine::Postgres) c.exec(QStringLiteral("lock table jxc_jiezhang_rq in exclusive mode"));
}

}  // namespace tl::server
