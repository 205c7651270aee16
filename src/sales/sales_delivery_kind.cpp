#include "sales/sales_delivery_kind.h"

#include "docengine/kind_parts.h"

namespace tl::sales {

using namespace tl::docengine;
using namespace parts;

namespace {

const Step kMinimumPrice = step(StepKind::MinimumPriceCheck);
const Step kCredit = step(StepKind::CreditCheck);

// The collection date; an order taken over brings its agreed delivery date as that, and
// its invoice type.
void delivery_header(DocumentKind& k) {
    for (HeaderField& f : k.header) {
        if (f.key == QLatin1String("fk_rq")) {
            f.label = "收款日期：";
            f.onTakeOver = OnTakeOver::Load;
            f.sourceColumn = "jh_rq";
        }
        if (f.key == QLatin1String("tid")) f.onTakeOver = OnTakeOver::Load;
    }
}

// A line taken over from an order names the order and its line (old_dh, orderid1), so that
// approval counts what it delivered on the order line; it keeps the order line's date
// column and its points.
void order_line_columns(DocumentKind& k) {
    for (LineColumn& c : k.columns)
        if (c.field == QLatin1String("old_rq")) c.sourceSelect = "M.old_rq";
}

DocumentKind make_delivery_kind() {
    // the minimum prices and the credit are checked after the confirmation, before the stock
    DocumentKind k = issuing_kind(kSalesSide, "jxc_xs_ck", "销售出库", "XC", {kMinimumPrice, kCredit});
    delivery_header(k);
    k.zeroQuantityText = "不能录入数量为0的货品，请重新录入";
    k.reverseSteps = settled_reverse_steps({taken_over_guard()});
    k.columns = line_columns({"已退货数量", "订单号", "订单日期"});
    order_line_columns(k);
    add_member_points(k);
    k.partner.balanceView = "va_xs_ssrep";
    k.cashSteps = sale_cash_steps();
    k.dialogs.sourcePicker = "Tfrm_jxc_xs_ck_yddh";
    k.dialogs.cardReader = "Tfrm_jxc_xs_ck_read";
    k.toolbar.cash = {"ToolButton1", "ToolButton1", "现款"};
    k.toolbar.cardReader = {"ToolButton2", "ToolButton2", "读卡"};
    k.source = {"jxc_xs_yd_zhu", "jxc_xs_yd_mx", "请选择客户后再选择订单。", true, "选择订单"};
    return k;
}

}  // namespace

const DocumentKind& sales_delivery_kind() {
    static const DocumentKind kind = make_delivery_kind();
    return kind;
}

}  // namespace tl::sales
