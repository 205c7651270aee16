#pragma once
// The goods rows keep their stock's value beside its quantity: zl_hp.kc_je is what the
// item's open batches hold at their unit costs, less what went out beyond them (as the
// stock view vjxc_kucun_zhu sums it), and kc_dj the cost of one on hand (kc_je / kc_sl, 0
// with none). Every path that moves kc_sl, or a batch's cost, values the items it touched
// before it returns, under the rows' locks it took, so the goods windows read the three
// from the row and agree with the stock reports.
#include "platform/db/connection.h"

#include <QVector>

namespace tl::server::stock {

// Values the items that `hids` (a select of goods ids) selects with `params`, from what the
// ledger now holds of them.
void value_goods_stock(tl::db::Connection& c, const QString& hids, const QVariantList& params);
// The same for the items given.
void value_goods_stock(tl::db::Connection& c, const QVector<qint64>& hids);
// Moves each item's kc_sl by the quantity `moves` (a select of rows (hid, sl) with `params`,
// one an item) gives it and values it in the same statement, which writes each goods row
// once; the ledger must already hold the rows the move made.
void move_and_value_goods_stock(tl::db::Connection& c, const QString& moves, const QVariantList& params);

}  // namespace tl::server::stock
