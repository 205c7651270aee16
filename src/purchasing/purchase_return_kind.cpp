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

const Step kSerials = step(StepKind::SerialCheck, {}, Shown::ErrorBox, kTip);
const Step kSerialsInStock = step(StepKind::SerialStockCheck, {}, Shown::ErrorBox, kTip);
const Step kSizeColour = step(StepKind::SizeColourCheck, {}, Shown::PanelErr, {});
const Step kSaveFirst = step(StepKind::SaveWhenModified, "数据已修改，请先保存后再审核! ", Shown::InfoBox, kTip);

// The S/N numbers, their stock and the size-colour quantities before the confirmation;
// the stock of every line after it.
QVector<Step> return_approve_steps() {
    return {
        step(StepKind::SaveWhenSetting),
        step(StepKind::RequireNumber),
        kSerials,
        kSerialsInStock,
        kSizeColour,
        step(StepKind::ClosedPeriod, kClosedPeriodText),
        kSaveFirst,
        step(StepKind::Confirm, "真的要审核吗？请确认数据是否正确", Shown::Question),
        step(StepKind::StockCheck, "存在库存不够的商品，请重新录入后再审核。", Shown::ErrorBox, kTip),
        step(StepKind::Call),
    };
}

DocumentKind make_return_kind() {
    DocumentKind k = invoiced_kind(kPurchaseSide, "jxc_cg_th", "采购退货", "CT");
    return_header(k);
    k.columns = line_columns({"入库数量", "入库单号", "入库日期"});
    k.closedPeriod.onRowChange = false;
    k.batchesInStockOnly = true;
    k.approveSteps = return_approve_steps();
    // a return makes no batch, so nothing can have been issued from one
    k.reverseSteps = settled_reverse_steps(kPurchaseSide);
    k.deleteSteps = delete_steps(true, kTip);
    k.cashSteps = {step(StepKind::RequireNumber), kSerials, kSerialsInStock, kSaveFirst, kSizeColour};
    k.print = {true, "rep/JXC_CG_TH.frf"};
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
