#pragma once
// A long-kept journal of money for the benchmarks that read it: approved money documents
// over ten accounts and `days` days, one customer, made by set-based inserts.
#include "platform/db/connection.h"

#include <QString>

namespace bench {

// A movement's moment as an expression over the series' `i` (or the expression `of` over
// it): day i % days counted from `firstDay` ("yyyy-MM-dd"), at second i % 86400 of it.
QString moment_of_i(tl::db::Engine engine, const QString& firstDay, int days, const QString& of = QStringLiteral("i"));

// `movements` movements of money, in shares of the whole: 40 % bank transfers (two each),
// 20 % other income and 20 % expense lines, 10 % receivable settlement lines, 5 %
// prepayments and 5 % advances, over nine new accounts and the seed's and the customer
// K01, dated as moment_of_i gives.
void fill_money_journal(tl::db::Connection& c, int movements, const QString& firstDay, int days);

// `movements` lines of approved other funds (其他款项), two to a document, over the
// journal's accounts (fill_money_journal first), dated as moment_of_i gives.
void fill_other_funds(tl::db::Connection& c, int movements, const QString& firstDay, int days);

}  // namespace bench
