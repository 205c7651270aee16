/*
 * Assembles the purchase receipt's descriptor: the common invoiced kind supplies the base, and the
 * receipt then replaces the columns and the step lists for approval, reversal, deletion and cash
 * settlement. The result is built once and shared by reference.
 */
#include "purchasing/purchase_receipt_kind.h"

#include "docengine/kind_parts.h"

namespace tl::purchasing {

using namespace tl::docengine;
using namespace parts;

namespace {

// The order matters: saving and the number come first, the checks and the confirmation follow, and
// the call stands last so that it runs only after them.
QVector<Step> receipt_approve_steps() {
    return {
        step(StepKind::SaveWhenSetting),
        step(StepKind::RequireNumber),
        serial_check(),
        step(StepKind::ClosedPeriod, kClosedPeriodText),
        save_first_check(),
        approve_confirm(),
        size_colour_check(),
        step(StepKind::Call),
    };
}

// Its batches may not be taken back while a return stands over it or once something was
// issued from them.
QVector<Step> receipt_reverse_steps() {
    return settled_reverse_steps({taken_over_guard(), batches_drawn_guard()});
}

DocumentKind make_receipt_kind() {
    DocumentKind k = invoiced_kind(kPurchaseSide, "jxc_cg_rk", "采购入库", "CR");
    // Retitles the source columns, so old_sl shows "已退货数量" and old_dh "订单号"; it must follow
    // invoiced_kind, whose result it overwrites.
    k.columns = line_columns({"已退货数量", "订单号", "订单日期"});
    k.approveSteps = receipt_approve_steps();
    k.reverseSteps = receipt_reverse_steps();
    k.deleteSteps = delete_steps(true, kTip);
    k.cashSteps = {serial_check(), size_colour_check(), save_first_check()};
    k.dialogs.sourcePicker = "Tfrm_jxc_cg_rk_yddh";
    k.source = {"jxc_cg_yd_zhu", "jxc_cg_yd_mx", "请选择供应商后再选择订单。", false, "选择订单"};
    k.receivesBatches = true;
    return k;
}

}  // namespace

const DocumentKind& purchase_receipt_kind() {
    static const DocumentKind kind = make_receipt_kind();
    return kind;
}

}  // namespace tl::purchasing
