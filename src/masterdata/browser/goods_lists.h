#pragma once
// The two lists of the goods browser, which the document windows read when a pick
// reaches them: the result list (DM_ZL->adoq_zl_hp_return) and the chosen list
// (DM_ZL->adoq_zl_hp_return_ok), with the same columns. Their tick column `bit_check`
// lives only in the client: nothing of either list is ever written back.
#include "platform/ui/grid_column.h"

#include <QVector>

namespace tl::db {
class Dataset;
}

namespace tl::masterdata {

// The goods with their category, brand, base unit, account class and state (goods
// lacking one of those rows never appear) and their main supplier if any, unticked;
// filters follow as " and ..." conditions.
extern const QString kGoodsListSql;

// The result list's order, every goods in its place, so that the list can read its rows a
// page of kGoodsListPage at a time as they are shown: it opens at once at 100,000 goods.
extern const QString kGoodsListOrder;
inline constexpr int kGoodsListPage = 200;

// The columns of both grids, in the order of kGoodsListSql: the tick column takes
// clicks, the others are read-only.
QVector<tl::ui::GridColumn> goods_columns();

// Appends a copy of every ticked row of `results` to `chosen`, unticked there. The
// ticks of `results` stay.
void choose_ticked(tl::db::Dataset& results, tl::db::Dataset& chosen);

// Removes the ticked rows of `chosen`.
void remove_ticked(tl::db::Dataset& chosen);

}  // namespace tl::masterdata
