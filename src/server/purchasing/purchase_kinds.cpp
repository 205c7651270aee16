/*
 * Describes the purchase documents as values that start from a supplier-based kind and then set
 * what differs. Through sourceKind they form a chain: a return names the receipt as its source,
 * and a receipt names the order.
 */
#include "server/purchasing/purchase_kinds.h"

#include "server/documents/kind_parts.h"

namespace tl::server::purchasing {

using namespace documents;

DocumentKind purchase_receipt() {
    DocumentKind k = partner_kind("jxc_cg_rk", "CR", "采购入库", supplier_field());
    k.stock = StockDirection::Receive;
    k.sourceKind = QStringLiteral("jxc_cg_yd");
    settled_in_payables(k);
    k.approvalTakesFlag = true;
    k.saveFields = invoiced_save_fields(supplier_field());
    return k;
}

// Sets neither a stock direction nor a settlement in payables, and saves the order fields in place
// of the invoiced ones.
DocumentKind purchase_order() {
    DocumentKind k = partner_kind("jxc_cg_yd", "CD", "采购订单", supplier_field());
    k.closable = false;
    k.voucherGuard = false;
    k.approvalDateColumn = QStringLiteral("jh_rq");
    k.saveFields = order_save_fields(supplier_field());
    return k;
}

DocumentKind purchase_return() {
    DocumentKind k = partner_kind("jxc_cg_th", "CT", "采购退货", supplier_field());
    k.stock = StockDirection::Issue;
    k.refusesShortKeys = true;
    k.sourceKind = QStringLiteral("jxc_cg_rk");
    // The receipt does not set this for its orders; here the source receipt must stand approved.
    k.sourceMustStandApproved = true;
    settled_in_payables(k);
    k.approvalTakesFlag = true;
    k.saveFields = invoiced_save_fields(supplier_field());
    k.cashPaidCaption = QStringLiteral("收款金额");  // its cash dialog's box: the supplier pays back
    return k;
}

}  // namespace tl::server::purchasing
