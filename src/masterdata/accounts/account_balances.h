#pragma once
// What each money account holds at the end of a day, added up from the cash-and-bank
// journal's movements (va_rijirep_zh): the one figure the account list's 余额 and the
// account balances report show, never a stored copy that could drift from them.
#include <QDate>
#include <QString>
#include <QVariantList>

namespace tl::masterdata {

struct BalanceSums {
    QString sql;  // rows zhid, je_yu
    QVariantList params;
};

// Every movement up to and including `end`, of the outlet whose code is `outletCode` and
// those below it (empty: every outlet), per account.
BalanceSums account_balance_sums(const QDate& end, const QString& outletCode = {});

}  // namespace tl::masterdata
