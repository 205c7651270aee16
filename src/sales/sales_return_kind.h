#pragma once
#include "docengine/document_kind.h"

namespace tl::sales {

// The sales return (销售退货, `jxc_xs_th`, numbers "XT…"): goods a customer brings back,
// received into stock at approval at the cost they left with; it takes over sales
// deliveries, carries member points and can take its customer from a member card.
const tl::docengine::DocumentKind& sales_return_kind();

}  // namespace tl::sales
