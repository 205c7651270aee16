#include "money/journal_queries.h"

#include "platform/db/value_text.h"

namespace tl::money {

namespace {

// A movement at 23:59:59 of the day counts for it: the journal keeps times to the second.
QString end_of(const QDate& day) { return day.toString(tl::db::kDateFormat) + QStringLiteral(" 23:59:59"); }

}  // namespace

// The movements are summed by their keys (va_rijirep_zh) and named after: the one pass over
// every movement groups integers and reads no name. The journal up to a day is most of it,
// read best in the tables' order; the date stands in an expression so that no engine walks
// the date indexes for it (which SQLite does for a bound date).
JournalQuery account_balances(const BalanceFilter& filter) {
    JournalQuery q{QStringLiteral("select zhid, sum(je_r - je_c) je_yu from va_rijirep_zh where coalesce(rq, rq) <= ?"),
                   {end_of(filter.end)}};
    if (!filter.outletCode.isEmpty()) {
        q.sql += QStringLiteral(" and wid in (select autoid from csys_wd where code like ?)");
        q.params << filter.outletCode + QStringLiteral("%");
    }
    q.sql = "select Z.name zhname, S.je_yu from (" + q.sql + " group by zhid) S join zl_zhanghu Z on Z.autoid = S.zhid";
    if (!filter.account.isEmpty()) {
        q.sql += QStringLiteral(" where Z.name like ?");
        q.params << QStringLiteral("%") + filter.account + QStringLiteral("%");
    }
    q.sql += QStringLiteral(" order by Z.name");
    return q;
}

}  // namespace tl::money
