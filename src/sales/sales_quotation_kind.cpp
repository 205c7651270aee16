/*
 * Builds the quotation's descriptor by taking the sales order's and cutting it down, so whatever
 * is not overridden here follows the order. It is made on the first request and shared from then
 * on.
 */
#include "sales/sales_quotation_kind.h"

#include "docengine/kind_parts.h"

namespace tl::sales {

using namespace tl::docengine;
using namespace parts;

namespace {

// "送货" where the order says "交货".
void label_delivery_fields(DocumentKind& k) {
    for (HeaderField& f : k.header) {
        if (f.key == "jh_rq") f.label = "送货日期：";
        if (f.key == "jh_dz") f.label = "送货地址：";
    }
}

// The lines carry neither a source nor a key of their own.
void drop_keyed_columns(DocumentKind& k) {
    static const QStringList keyed = {"old_sl", "old_dh", "old_rq", "orderid", "orderid1"};
    k.columns.removeIf([](const LineColumn& c) { return keyed.contains(c.field); });
    k.saveParams.removeIf([](const SaveParam& p) { return p.source == ParamSource::OrderId; });
}

DocumentKind make_quotation_kind() {
    DocumentKind k = order_kind(kSalesSide, "jxc_xs_bj", "销售报价", "XB", "");
    label_delivery_fields(k);
    drop_keyed_columns(k);
    // Goes with the dropped columns: without a key of its own a line cannot be matched to its
    // stored row.
    k.replaceLinesOnSave = true;
    k.sizeColourTable.clear();
    k.dialogs.sizeColour.clear();
    k.batchPopup = false;
    k.outletWarehouses = false;
    k.goodsPopupBrand = false;
    k.approveSteps = unposted_approve_steps({}, {});
    k.reverseSteps = unguarded_reverse_steps("真的要反审核吗？请确认数据是否正确");
    k.print.fromCatalogue = false;
    return k;
}

}  // namespace

const DocumentKind& sales_quotation_kind() {
    // The static keeps the descriptor alive to the end of the program, so callers may hold on to
    // the reference.
    static const DocumentKind kind = make_quotation_kind();
    return kind;
}

}  // namespace tl::sales
