#include "server/sales/sales_kinds.h"

#include "server/documents/kind_parts.h"

namespace tl::server::sales {

using namespace documents;

namespace {

// The delivery's and the return's 47 parameters: the invoiced kinds' 45 with the line's
// member points after jy_h_sl.
QVector<SaveField> points_save_fields() {
    return inserted_after(invoiced_save_fields(customer_field()), QStringLiteral("jy_h_sl"),
                          {number_field("fen"), number_field("fen_kou")});
}

// What the order and the quotation share: state only, outside the period close, the
// delivery date as the time of approval and reverse approval, no S/N rows.
DocumentKind unposted_sales_kind(const char* key, const char* prefix, const char* caption) {
    DocumentKind k = partner_kind(key, prefix, caption, customer_field());
    k.closable = false;
    k.voucherGuard = false;
    k.keepsSerials = false;
    k.approvalDateColumn = QStringLiteral("jh_rq");
    k.saveFields = order_save_fields(customer_field());
    return k;
}

}  // namespace

// The order's 42 parameters without the line key: every save replaces the lines.
DocumentKind sales_quotation() {
    DocumentKind k = unposted_sales_kind("jxc_xs_bj", "XB", "销售报价");
    // a quotation names goods and prices; it has no matrix
    k.keepsCells = false;
    k.saveFields.removeIf([](const SaveField& f) { return f.name == QLatin1String("orderid"); });
    return k;
}

DocumentKind sales_order() { return unposted_sales_kind("jxc_xs_yd", "XD", "销售订单"); }

DocumentKind sales_delivery() {
    DocumentKind k = partner_kind("jxc_xs_ck", "XC", "销售出库", customer_field());
    k.stock = StockDirection::Issue;
    k.sourceKind = QStringLiteral("jxc_xs_yd");
    k.refusesShortKeys = true;
    settled_in_receivables(k);
    k.approvalTakesFlag = true;
    k.saveFields = points_save_fields();
    k.keepsMemberCard = true;
    k.cashPaidCaption = QStringLiteral("收款金额");  // its cash dialog's box: the customer pays
    return k;
}

DocumentKind sales_return() {
    DocumentKind k = partner_kind("jxc_xs_th", "XT", "销售退货", customer_field());
    k.stock = StockDirection::Receive;
    // the goods come back at the cost the delivery took them out with
    k.receiptCost = ReceiptCost::IssuedCost;
    k.sourceKind = QStringLiteral("jxc_xs_ck");
    k.sourceMustStandApproved = true;
    settled_in_receivables(k);
    k.approvalTakesFlag = true;
    k.saveFields = points_save_fields();
    k.keepsMemberCard = true;
    return k;
}

}  // namespace tl::server::sales
