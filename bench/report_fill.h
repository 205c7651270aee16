#pragma once
// The long-kept account set the report benchmark reads, written by set-based inserts: every
// goods-document kind's approved documents and what their approval booked, the S/N numbers
// and size-colour cells of the goods kept by them, members and their top-ups, the POS's
// sales and handovers, the goods' stock limits, and a journal of money.
#include "platform/db/connection.h"

#include <QString>

namespace bench {

// The days the documents are dated over, ending today.
constexpr int kReportDays = 1000;

// `lines`: lines of purchase receipts and of sales deliveries each; `otherLines`: lines of
// each other kind; `money`: movements of money, and a tenth as many of other funds.
void fill_report_account_set(tl::db::Connection& c, int lines, int otherLines, int money);

}  // namespace bench
