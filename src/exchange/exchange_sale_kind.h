#pragma once
// "换购管理": the exchange sale's descriptor of the goods-document engine.
#include "docengine/document_kind.h"

namespace tl::exchange {

const tl::docengine::DocumentKind& exchange_sale_kind();

// The exchange sale's line: one unit, the typed price and discount with tax, and the
// points the line takes from the member, the plan's points per unit times the quantity.
void recalc_exchange_line(tl::docengine::LineFields& line, const tl::docengine::LineGoods& goods);

}  // namespace tl::exchange
