#pragma once
// The sales order jxc_xs_yd ("XD", 销售订单): the order on the sales side; its lines are the
// delivery's source.
#include "docengine/document_kind.h"

namespace tl::sales {

const tl::docengine::DocumentKind& sales_order_kind();

}  // namespace tl::sales
