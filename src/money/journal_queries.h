#pragma once
// What is read from the cash-and-bank journal (va_rijirep, one row per movement of money
// into or out of an account): the balances of the accounts at the end of a day, and the
// movements of a date range each with its account's balance after it.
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

// Rows zhname, rq, dh, yw_kind, zhaiyao, je_r, je_c, fangxiang, je_yu, wname, fsname: the
// movements from the first day to the end of the last, by account and time. je_yu is the
// account's balance after the movement, over every outlet and kind and whatever came
// before the range; movements of one account at one moment share the balance after all
// of them.
JournalQuery journal_with_balances(const QDate& first, const QDate& last);

}  // namespace tl::money
