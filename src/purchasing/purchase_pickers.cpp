#include "purchasing/purchase_pickers.h"

#include "docpick/source_picker.h"
#include "purchasing/dm_jxc_cg.h"

namespace tl::purchasing {

namespace {

using tl::docpick::SourcePickerKind;

// The list window's columns of a purchase document, up to what is owed.
const QString kDocumentColumns = QStringLiteral("ZH.dh,ZH.rq,K.caption k_name,ZH.lxr,ZH.tel,");
const QString kTotals = QStringLiteral("ZH.h_je,ZH.t_je,ZH.zk_je,ZH.ys_je,W.name wd,U.username,SH.username shname,"
                                       "ZH.shrq,ZH.zhaiyao");

SourcePickerKind orders_for_receipt() {
    SourcePickerKind k;
    k.windowClass = QStringLiteral("Tfrm_jxc_cg_rk_yddh");
    k.caption = QStringLiteral("选择采购订单");
    k.sourceKey = QStringLiteral("jxc_cg_yd");
    k.partnerTable = QStringLiteral("zl_qy_gys");
    k.partnerLabel = QStringLiteral("供应商名：");
    k.headerColumns = kDocumentColumns + "ZH.jh_dz,ZH.jh_rq," + kTotals;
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
    k.headerColumns = kDocumentColumns + "ZH.fp_no,ZH.fk_rq," + kTotals + ",ZH.ss_je,ZH.ws_je,ZH.dhzk_je";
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
