#include "sales/sales_return_kind.h"

#include "docengine/kind_parts.h"

namespace tl::sales {

using namespace tl::docengine;
using namespace parts;

namespace {

// The line; Enter in the attribute and warehouse moves on to the next visible column, in
// the base quantity and price it recalculates first.
QVector<LineColumn> return_columns() {
    QVector<LineColumn> cols = line_columns({"销售数量", "销售单号", "销售日期"});
    for (LineColumn& c : cols) {
        if (c.enter == EnterAction::SelectTarget) c.enter = EnterAction::NextVisible;
        if (c.enter == EnterAction::RecalcSelectTarget) c.enter = EnterAction::RecalcNextVisible;
    }
    return cols;
}

// The size-colour check comes before the closed period and the question, so a mismatch
// stops without asking; a return receives, so there is no stock to check.
QVector<Step> return_approve_steps() {
    return {
        step(StepKind::SaveWhenSetting),
        step(StepKind::RequireNumber),
        serial_check(),
        size_colour_check(),
        step(StepKind::ClosedPeriod, kClosedPeriodText),
        save_first_check(),
        approve_confirm(),
        step(StepKind::Call),
    };
}

// Its batches may not be taken back once the goods were issued again.
QVector<Step> return_reverse_steps() {
    return settled_reverse_steps({batches_drawn_guard()});
}

DocumentKind make_return_kind() {
    DocumentKind k = invoiced_kind(kSalesSide, "jxc_xs_th", "销售退货", "XT");
    take_over_invoice(k);
    k.columns = return_columns();
    add_member_points(k);
    // a line of 0 is saved, each line as it stands
    k.zeroQuantityText.clear();
    k.recalcOnSave = false;
    k.closedPeriod.onRowChange = false;
    k.approveSteps = return_approve_steps();
    k.reverseSteps = return_reverse_steps();
    k.deleteSteps = delete_steps(true, kTip);
    k.cashSteps = {serial_check(), size_colour_check(), save_first_check()};
    k.dialogs.sourcePicker = "Tfrm_jxc_xs_th_ckdh";
    k.dialogs.cardReader = "Tfrm_jxc_xs_th_read";
    k.toolbar.cash = {"tb_xk", "Action_xk", "现款"};
    k.source = {"jxc_xs_ck_zhu", "jxc_xs_ck_mx", "请选择客户后再选择订单。", true, "选择销售单"};
    k.receivesBatches = true;
    return k;
}

}  // namespace

const DocumentKind& sales_return_kind() {
    static const DocumentKind kind = make_return_kind();
    return kind;
}

}  // namespace tl::sales
