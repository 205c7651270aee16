#include "masterdata/accounts/account_balances.h"

#include "platform/db/value_text.h"

namespace tl::masterdata {

// The movements are summed by their keys and named after: the one pass over every movement
// groups integers and reads no name. The journal up to a day is most of it, read best in
// the tables' order; the date stands in an expression so that no engine walks the date
// indexes for it (which SQLite does for a bound date). A movement at 23:59:59 of the day
// counts for it: the journal keeps times to the second.
BalanceSums account_balance_sums(const QDate& end, const QString& outletCode) {
    BalanceSums s{QStringLiteral("select zhid, sum(je_r - je_c) je_yu from va_rijirep_zh where coalesce(rq, rq) <= ?"),
                  {end.toString(tl::db::kDateFormat) + QStringLiteral(" 23:59:59")}};
    if (!outletCode.isEmpty()) {
        s.sql += QStringLiteral(" and wid in (select autoid from csys_wd where code like ?)");
        s.params << outletCode + QStringLiteral("%");
    }
    s.sql += QStringLiteral(" group by zhid");
    return s;
}

}  // namespace tl::masterdata
