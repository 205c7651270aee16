#pragma once
#include "docengine/document_kind.h"

namespace tl::sales {

// The sales delivery (销售出库, `jxc_xs_ck`, numbers "XC…"), which takes over sales orders,
// earns member points and is held to the goods' minimum prices, the customer's credit and
// the stock.
const tl::docengine::DocumentKind& sales_delivery_kind();

}  // namespace tl::sales
