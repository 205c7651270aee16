#include "purchasing/purchase_pickers.h"

#include "docpick/source_picker.h"
#include "purchasing/dm_jxc_cg.h"
#include "purchasing/purchase_lists.h"

namespace tl::purchasing {

namespace {

using tl::docpick::SourcePickerKind;

// A picker's documents show as the source kind's list shows them: the two share its layout file.
SourcePickerKind orders_for_receipt() {
    SourcePickerKind k;
    k.windowClass = QStringLiteral("Tfrm_jxc_cg_rk_yddh");
    k.caption = QStringLiteral("选择采购订单");
    k.sourceKey = QStringLiteral("jxc_cg_yd");
    k.partnerTable = QStringLiteral("zl_qy_gys");
    k.partnerLabel = QStringLiteral("供应商名：");
    k.headerColumns = purchase_order_list().columns.join(u',');
    k.contactColumn = QStringLiteral("ZH.jh_dz");
    k.openLinesCaption = QStringLiteral("未入库");
    k.linesTail = QStringLiteral("M.old_sl,M.old_dh,M.old_rq,M.dh,M.fy_je,M.h_dj_zl");
    k.headerLayoutFile = QStringLiteral("jxc_cg_yd_select.ini");
    k.linesLayoutFile = QStringLiteral("jxc_cg_yd.ini");
    return k;
}

SourcePickerKind receipts_for_return() {
    SourcePickerKind k = orders_for_receipt();
    k.windowClass = QStringLiteral("Tfrm_jxc_cg_th_rkdh");
    k.caption = QStringLiteral("采购入库单据选择");
    k.sourceKey = QStringLiteral("jxc_cg_rk");
    k.headerColumns = purchase_receipt_list().columns.join(u',');
    k.contactColumn = QStringLiteral("ZH.fp_no");
    k.openLinesCaption = QStringLiteral("未退货");
    k.headerLayoutFile = QStringLiteral("jxc_cg_rk_select.ini");
    k.linesLayoutFile = QStringLiteral("jxc_cg_rk.ini");
    return k;
}

}  // namespace

void register_purchase_pickers() {
    tl::docpick::register_source_picker(orders_for_receipt(), [] {
        return tl::docpick::PickerDatasets{DM_JXC_CG->adoq_jxc_cg_rk_yddhzhu, DM_JXC_CG->adoq_jxc_cg_rk_yddhmx};
    });
    tl::docpick::register_source_picker(receipts_for_return(), [] {
        return tl::docpick::PickerDatasets{DM_JXC_CG->adoq_jxc_cg_th_rkdhzhu, DM_JXC_CG->adoq_jxc_cg_th_rkdhmx};
    });
}

}  // namespace tl::purchasing
