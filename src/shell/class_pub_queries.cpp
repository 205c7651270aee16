// The routines of class_pub that run SQL on DM's scratch queries.
#include "platform/db/error.h"
#include "platform/db/value_text.h"
#include "platform/ui/messages.h"
#include "server/counters.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/exec_and_report.h"

#include <QRegularExpression>

namespace tl::shell {

namespace {

// The returned reference is to the shared scratch query itself, so its rows last only until the
// next call that opens the same one.
Dataset& opened(Dataset* ds, const QString& sql, const QVariantList& params) {
    ds->open(sql, params);
    return *ds;
}

// Table names come from the program, never from an operator; this keeps it that way.
const QString& checked_table(const QString& table) {
    // Needed because the name is joined into the SQL text, where a parameter cannot stand for a
    // table: "csys_role" passes, "csys_role r" throws.
    static const QRegularExpression identifier("^[A-Za-z_][A-Za-z0-9_]*$");
    if (!identifier.match(table).hasMatch()) throw tl::db::DbError("Invalid table name: " + table);
    return table;
}

QString first_field_text(Dataset& ds) { return ds.isEmpty() ? QString() : ds.field(0).asString(); }

QDate server_day1(const QString& sql) {
    Dataset& ds = opened(DM->ADOQ_pub1, sql, {});
    const QString text = ds.field("day1").asString();
    // Only the date part is parsed: "2024-03-01 00:00:00" is cut to "2024-03-01".
    const QDate d = QDate::fromString(text.left(10), "yyyy-MM-dd");
    if (!d.isValid()) throw tl::db::DbError(QString("'%1' is not a valid date").arg(text));
    return d;
}

// Takes the value from the enabled csys_qijian row, or runs the fallback query when there is no
// such row or its value is empty. Both queries can share adoq_pub because v already holds its own
// text when the second one opens.
QString current_period_part(const QString& column, const QString& fallback) {
    QString v = first_field_text(opened(DM->adoq_pub, "select " + column + " from csys_qijian where bit_en=1", {}));
    if (v.isEmpty()) v = first_field_text(opened(DM->adoq_pub, fallback, {}));
    return v;
}

}  // namespace

// The statement must name its result column zhi, as the field is looked up by that name.
QString query_value(const QString& sql, const QVariantList& params) {
    return opened(DM->adoq_pub4, sql, params).field("zhi").asString();
}

bool query_flag(const QString& sql, const QVariantList& params) {
    return opened(DM->adoq_pub4, sql, params).field("zhi").asBool();
}

bool query_has_rows(const QString& sql, const QVariantList& params) {
    return opened(DM->adoq_pub, sql, params).field("rows").asInt() > 0;
}

void exec_sql_quiet(const QString& sql, const QVariantList& params) {
    DM->ADOQ_pub1->execSql(sql, params);
}

// A failure is shown and then turned into AbortAction, so the steps after the call in the calling
// action do not run. The success message stands outside the try, so trouble in showing it is not
// reported as failed work.
void exec_and_report(const std::function<void()>& work, tl::ui::Icon failureIcon) {
    using namespace tl::ui;
    try {
        work();
    } catch (const tl::db::DbError& e) {
        // A procedure's refusal, or a cause outside the program told in Chinese, says why;
        // an engine's own words about a statement stay in the log.
        show_message(with_reason("执行失败！", e.forOperator() ? e.text() : QString()), kTitleTip, failureIcon);
        throw AbortAction{};
    } catch (const std::exception&) {
        show_message("执行失败！", kTitleTip, failureIcon);
        throw AbortAction{};
    }
    show_message("执行成功！", kTitleTip, Icon::Information);
}

void confirm_and_exec(const std::function<void()>& work) {
    // Answering No returns normally, without AbortAction, so the caller's next steps still run.
    if (tl::ui::ask_yes_no("真的要执行此操作吗？", tl::ui::kTitleTipInfo)) exec_and_report(work);
}

void confirm_and_exec(const QString& sql, const QVariantList& params) {
    confirm_and_exec([&] { exec_sql_quiet(sql, params); });
}

QString next_autoid(const QString& table) {
    // Lower case makes "CSYS_ROLE" and "csys_role" draw from one counter.
    const QString name = checked_table(table).toLower();
    tl::db::Connection& c = *DM->adoc_main;
    // The callback supplies the largest autoid stored in the table, above which the new key has to
    // lie.
    const qint64 key = tl::server::next_number(c, name, [&] {
        return tl::db::valueInt(c.scalar("select max(autoid) from " + name));
    });
    return QString::number(key);
}

QDateTime server_date_minus(tl::db::Connection*, const QString& days) {
    bool ok = false;
    const double n = days.trimmed().toDouble(&ok);
    if (!ok) throw tl::db::DbError(QString("'%1' is not a number of days").arg(days));
    // Fractions of a day count, to the nearest second: "1.5" gives 129600, which is passed negated
    // so that dateadd goes back in time.
    const qint64 seconds = qRound64(n * 86400.0);
    Dataset& ds = opened(DM->adoq_pub, "select dateadd('second', ?, getdate()) zhi", {-seconds});
    return ds.field(0).asDateTime();
}

QDateTime local_now() { return QDateTime::currentDateTime(); }

QDate month_first_day() { return server_day1("select month_first(getdate()) as day1"); }

QDate month_last_day() { return server_day1("select month_last(getdate()) as day1"); }

QString current_period_year() { return current_period_part("nian", "select year(getdate()) nian"); }

QString current_period_month() { return current_period_part("yue", "select month(getdate()) yue"); }

}  // namespace tl::shell
