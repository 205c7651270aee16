/*
 * Derives two source-document pickers from the lists of the documents they choose among,
 * overriding only the window class and captions, and registers each with a callback for its
 * datasets.
 */
#include "purchasing/purchase_pickers.h"

#include "docpick/source_picker.h"
#include "purchasing/dm_jxc_cg.h"
#include "purchasing/purchase_lists.h"

namespace tl::purchasing {

namespace {

using tl::docpick::SourcePickerKind;

SourcePickerKind orders_for_receipt() {
    SourcePickerKind k = tl::docpick::picker_of(purchase_order_list());
    // The receipt kind names this same string as its source picker, so the two must change
    // together.
    k.windowClass = QStringLiteral("Tfrm_jxc_cg_rk_yddh");
    k.caption = QStringLiteral("选择采购订单");
    k.openLinesCaption = QStringLiteral("未入库");
    return k;
}

SourcePickerKind receipts_for_return() {
    SourcePickerKind k = tl::docpick::picker_of(purchase_receipt_list());
    k.windowClass = QStringLiteral("Tfrm_jxc_cg_th_rkdh");
    k.caption = QStringLiteral("采购入库单据选择");
    k.openLinesCaption = QStringLiteral("未退货");
    return k;
}

}  // namespace

void register_purchase_pickers() {
    // Header query first, line query second: both are Dataset pointers, so a swap would still
    // compile.
    tl::docpick::register_source_picker(orders_for_receipt(), [] {
        return tl::docpick::PickerDatasets{DM_JXC_CG->adoq_jxc_cg_rk_yddhzhu, DM_JXC_CG->adoq_jxc_cg_rk_yddhmx};
    });
    tl::docpick::register_source_picker(receipts_for_return(), [] {
        return tl::docpick::PickerDatasets{DM_JXC_CG->adoq_jxc_cg_th_rkdhzhu, DM_JXC_CG->adoq_jxc_cg_th_rkdhmx};
    });
}

}  // namespace tl::purchasing
