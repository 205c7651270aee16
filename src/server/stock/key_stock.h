#pragma once
// The stock of one goods item in one warehouse under one attribute, read from the ledger by
// the key's own rows: what its open batches hold, less what was issued beyond them (as the
// view vjxc_kucun_sl sums it). Scalar subqueries to put into a statement over a document's
// lines, so that a check reads the keys the lines name and not the whole ledger, which a
// join to the grouping view would read on both engines.
#include <QString>

namespace tl::server::stock {

// The quantity of the key the columns `hid`, `ckid` and `hkid` give (0 with no rows).
QString key_stock_quantity(const QString& hid, const QString& ckid, const QString& hkid);

}  // namespace tl::server::stock
