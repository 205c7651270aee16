#pragma once
// What saving an other-money document (other income, expenses, other funds) writes once it
// has its number: the stored lines replaced by the lines shown, sent with the header's fields
// in one call (`<key>_mx_del`, then `<key>_save_lines`).
#include "money/other_money_kind.h"

namespace tl::db {
class Connection;
class Dataset;
}  // namespace tl::db

namespace tl::money {

// The header's fields as the window resolved them: ids of what its lists name.
struct OtherMoneyHeader {
    qint64 department = 0;
    qint64 employee = 0;
    qint64 customer = 0;  // sent only by a kind whose header names a customer
    qint64 account = 0;
    qint64 method = 0;
    QString invoice;
    QString summary;
};

void write_other_money_lines(tl::db::Connection& c, const OtherMoneyKind& kind, const QString& dh,
                             const OtherMoneyHeader& header, const tl::db::Dataset& lines);

}  // namespace tl::money
