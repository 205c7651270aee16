#include "sales/sales_order_kind.h"

#include "docengine/kind_parts.h"

namespace tl::sales {

using namespace tl::docengine;
using namespace parts;

namespace {

// The purchase order's ground with the customer; the size-colour quantities are checked
// before the question, and the batch pop-up offers batches in stock only.
DocumentKind make_order_kind() {
    DocumentKind k = order_kind(kSalesSide, "jxc_xs_yd", "销售订单", "XD", "已出库数量");
    k.batchesInStockOnly = true;
    k.approveSteps = unposted_approve_steps({size_colour_check()}, {});
    k.reverseSteps = unguarded_reverse_steps("真的要反审核吗？请确认数据是否正确");
    return k;
}

}  // namespace

const DocumentKind& sales_order_kind() {
    static const DocumentKind kind = make_order_kind();
    return kind;
}

}  // namespace tl::sales
