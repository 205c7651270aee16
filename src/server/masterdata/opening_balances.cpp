#include "server/masterdata/opening_balances.h"

#include "platform/db/value_text.h"
#include "server/shell/closed_period_guard.h"

namespace tl::server {

namespace {

// The reports read an opening without a date as one at the start of the books.
const QString kUndated = QStringLiteral("2000-01-01 00:00:00");

struct OpeningTable {
    const char* table;
    bool datedHere;  // the date is typed with the amount (the accounts' is not)
};

const OpeningTable kTables[] = {{"zl_zhanghu", false}, {"zl_qy_gys", true}, {"zl_qy_kehu", true}};

// An account's opening date is not typed: one without an opening (neither date nor amount:
// an account added after a close, or one never given an opening) is dated at the first moment
// the books are still open, which is their start while nothing was closed.
QVariant undated_account_opening(tl::db::ProcContext& p) {
    const tl::db::ResultSet stored =
        p.conn.select(QStringLiteral("select qc_rq, qc_je from zl_zhanghu where autoid = ?"), {p.integer("autoid")});
    if (stored.rows.isEmpty()) return {};
    const QVariantList& row = stored.rows.first();
    if (!row.value(0).isNull() || tl::db::valueDouble(row.value(1)) != 0) return {};
    const std::optional<QString> open = first_open_moment(p.conn);
    return open ? QVariant(*open) : QVariant();
}

// <table>_qc_save(autoid[, qc_rq], qc_je): the row's opening amount and, where it is typed
// there, its opening date. Returns one row with both as they are stored.
void save_opening(tl::db::ProcContext& p, const QString& table, bool datedHere) {
    QStringList assignments{QStringLiteral("qc_je = ?")};
    QVariantList values{p.arg("qc_je")};
    if (datedHere) {
        assignments << QStringLiteral("qc_rq = ?");
        values << (p.text("qc_rq").isEmpty() ? QVariant() : p.arg("qc_rq"));
    } else if (const QVariant dated = undated_account_opening(p); !dated.isNull()) {
        assignments << QStringLiteral("qc_rq = ?");
        values << dated;
    }
    values << p.integer("autoid");
    if (p.conn.execCount("update " + table + " set " + assignments.join(", ") + " where autoid = ?", values) == 0)
        p.fail(QStringLiteral("本数据已经不存在，请刷新后再操作。"));
    p.addQueryResult("select qc_rq, qc_je from " + table + " where autoid = ?", {p.integer("autoid")});
}

}  // namespace

// Each save is refused when the row's stored opening or the date it is given lies in a
// closed period, a missing date counting as the start of the books. A row has no opening
// stored while it has neither date nor amount (one added after a close): only the date it
// is given is judged, an account's being the first the books still leave open.
void register_opening_balances(tl::db::ProcRegistry& r) {
    for (const OpeningTable& t : kTables) {
        const QString table = QString::fromLatin1(t.table);
        QVector<tl::db::ProcParam> params{{"autoid"}};
        tl::db::BooksDate stored{"autoid", table, "autoid", "qc_rq", kUndated};
        stored.undatedWhere = QStringLiteral("coalesce(D.qc_je, 0) <> 0");
        QVector<tl::db::BooksDate> dates{stored};
        if (t.datedHere) {
            params.append({"qc_rq", false, table + ".qc_rq"});
            dates.append({"qc_rq", {}, {}, {}, kUndated});
        }
        params.append({"qc_je", false, table + ".qc_je"});
        const bool datedHere = t.datedHere;
        r.add(writing_books({table + "_qc_save", params,
                             [table, datedHere](tl::db::ProcContext& p) { save_opening(p, table, datedHere); }},
                            dates));
    }
}

}  // namespace tl::server
