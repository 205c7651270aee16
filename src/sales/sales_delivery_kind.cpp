#include "sales/sales_delivery_kind.h"

#include "docengine/kind_parts.h"

namespace tl::sales {

using namespace tl::docengine;
using namespace parts;

namespace {

const Step kSerials = step(StepKind::SerialCheck, {}, Shown::ErrorBox, kTip);
const Step kSerialsInStock = step(StepKind::SerialStockCheck, {}, Shown::ErrorBox, kTip);
const Step kSizeColour = step(StepKind::SizeColourCheck, {}, Shown::PanelErr, {});
const Step kSaveFirst = step(StepKind::SaveWhenModified, "数据已修改，请先保存后再审核! ", Shown::InfoBox, kTip);
const Step kMinimumPrice = step(StepKind::MinimumPriceCheck);
const Step kCredit = step(StepKind::CreditCheck);

// The S/N numbers, their stock and the size-colour quantities before the closed period;
// the minimum prices, the credit and the stock after the confirmation.
QVector<Step> delivery_approve_steps() {
    return {
        step(StepKind::SaveWhenSetting),
        step(StepKind::RequireNumber),
        kSerials,
        kSerialsInStock,
        kSizeColour,
        step(StepKind::ClosedPeriod, kClosedPeriodText),
        kSaveFirst,
        step(StepKind::Confirm, "真的要审核吗？请确认数据是否正确", Shown::Question),
        kMinimumPrice,
        kCredit,
        step(StepKind::StockCheck, "存在库存不够的商品，请重新录入后再审核。", Shown::ErrorBox, kTip),
        step(StepKind::Call),
    };
}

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

// A line taken over from an order names the order and its line (old_dh, orderid), so that
// approval counts what it delivered on the order line; it shows what was delivered of the
// order line before (old_sl) and keeps the order line's points.
void order_line_columns(DocumentKind& k) {
    for (LineColumn& c : k.columns) {
        if (c.field == QLatin1String("old_sl")) c.sourceSelect = "M.old_sl";
        if (c.field == QLatin1String("old_rq")) c.sourceSelect = "M.old_rq";
    }
}

DocumentKind make_delivery_kind() {
    DocumentKind k = invoiced_kind(kSalesSide, "jxc_xs_ck", "销售出库", "XC");
    delivery_header(k);
    k.columns = line_columns({"已出库数量", "订单号", "订单日期"});
    order_line_columns(k);
    add_member_points(k);
    k.partner.balanceView = "va_xs_ssrep";
    k.closedPeriod.onRowChange = false;
    k.batchesInStockOnly = true;
    k.approveSteps = delivery_approve_steps();
    // a delivery makes no batch, so nothing can have been issued from one
    k.reverseSteps = settled_reverse_steps(kSalesSide);
    k.deleteSteps = delete_steps(true, kTip);
    k.cashSteps = {step(StepKind::RequireNumber), kSerials, kSerialsInStock, kSizeColour, kSaveFirst, kMinimumPrice,
                   kCredit};
    k.print = {true, "rep/JXC_XS_CK.frf"};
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
