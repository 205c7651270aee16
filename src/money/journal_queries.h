#pragma once
// What is read from the cash-and-bank journal (va_rijirep, one row per movement of money
// into or out of an account): the balances of the accounts at the end of a day.
#include <QDate>
#include <QString>
#include <QVariantList>

namespace tl::money {

struct JournalQuery {
    QString sql;
    QVariantList params;
};

struct BalanceFilter {
    QDate end;
    QString account;     // part of the account's name; empty: every account
    QString outletCode;  // the outlet's code; empty: every outlet
};

// Rows zhname, je_yu: every movement up to and including the end day, of the accounts
// whose name contains the text and of the outlet and those below it.
JournalQuery account_balances(const BalanceFilter& filter);

}  // namespace tl::money
