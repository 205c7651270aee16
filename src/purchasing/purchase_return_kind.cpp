#include "purchasing/purchase_return_kind.h"

#include "docengine/kind_parts.h"

namespace tl::purchasing {

using namespace tl::docengine;
using namespace parts;

namespace {

// The receipt's header with the collection date; a receipt taken over brings its own
// invoice number, payment date and invoice type.
void return_header(DocumentKind& k) {
    for (HeaderField& f : k.header)
        if (f.key == QLatin1String("fk_rq")) f.label = "收款日期：";
    take_over_invoice(k);
}

DocumentKind make_return_kind() {
    DocumentKind k = issuing_kind(kPurchaseSide, "jxc_cg_th", "采购退货", "CT");
    return_header(k);
    k.columns = line_columns({"入库数量", "入库单号", "入库日期"});
    k.cashSteps = {step(StepKind::RequireNumber), serial_check(), serial_stock_check(), save_first_check(),
                   size_colour_check()};
    k.dialogs.sourcePicker = "Tfrm_jxc_cg_th_rkdh";
    k.source = {"jxc_cg_rk_zhu", "jxc_cg_rk_mx", "请选择供应商后再选择入库单。", true, "选择入库单"};
    return k;
}

}  // namespace

const DocumentKind& purchase_return_kind() {
    static const DocumentKind kind = make_return_kind();
    return kind;
}

}  // namespace tl::purchasing
