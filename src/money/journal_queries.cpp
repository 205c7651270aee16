/*
 * Wraps the summed movements per account in a query that adds the names, the optional name filter
 * and the order.
 */
#include "money/journal_queries.h"

#include "masterdata/accounts/account_balances.h"

namespace tl::money {

JournalQuery account_balances(const BalanceFilter& filter) {
    const tl::masterdata::BalanceSums sums = tl::masterdata::account_balance_sums(filter.end, filter.outletCode);
    // The inner placeholders stand first in the text, so sums.params must precede the name
    // appended below.
    JournalQuery q{"select Z.name zhname, S.je_yu from (" + sums.sql + ") S join zl_zhanghu Z on Z.autoid = S.zhid",
                   sums.params};
    if (!filter.account.isEmpty()) {
        q.sql += QStringLiteral(" where Z.name like ?");
        q.params << QStringLiteral("%") + filter.account + QStringLiteral("%");
    }
    q.sql += QStringLiteral(" order by Z.name");
    return q;
}

}  // namespace tl::money
