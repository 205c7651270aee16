#pragma once
// 引入当前库存 of the stock count: the stock of one warehouse as count lines.
#include "docengine/document_model.h"

namespace tl::warehouse {

// Adds one line to `model`'s lines for each goods item and attribute with stock in
// `warehouse`: its book quantity, counted as it stands (pd_sl = kc_sl, difference 0) until
// the operator types the count, in the warehouse's name. An empty current line takes the
// first; no line entered is overwritten. A line the count holds already for that goods,
// attribute and warehouse takes the book quantity as it stands now, keeping what was
// counted, in place of a second line counted against the same stock. Refuses an empty
// warehouse with the operator's text ("请首先选择仓库后在引入"), adding nothing.
std::optional<QString> import_current_stock(tl::docengine::DocumentModel& model, tl::db::Connection& c,
                                            const QString& warehouse);

}  // namespace tl::warehouse
