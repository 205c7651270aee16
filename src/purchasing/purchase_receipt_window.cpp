#include "purchasing/purchase_receipt_window.h"

#include "docservices/column_layout_registry.h"
#include "masterdata/browser/goods_picker.h"
#include "purchasing/dm_jxc_cg.h"
#include "purchasing/purchase_receipt_kind.h"
#include "shell/window_openers.h"

namespace tl::purchasing {

QPointer<Tfrm_jxc_cg_rk_zhu> frm_jxc_cg_rk_zhu;

Tfrm_jxc_cg_rk_zhu::Tfrm_jxc_cg_rk_zhu(QWidget* owner)
    : GoodsDocumentWindow(owner, purchase_receipt_kind(), *DM_JXC_CG->ADOQ_jxc_cg_rk_mx, *DM_JXC_CG->adoq_jxc_cg_rk_zhu) {}

void register_purchase_receipt_window() {
    const QString windowClass = purchase_receipt_kind().windowClass;
    tl::shell::register_window(windowClass, frm_jxc_cg_rk_zhu);
    tl::docservices::register_layout_owner(windowClass, [] { return frm_jxc_cg_rk_zhu.data(); });
    tl::masterdata::register_goods_picker_opener(purchase_receipt_kind().caption, frm_jxc_cg_rk_zhu,
                                                 &Tfrm_jxc_cg_rk_zhu::Action_zl_hp_fill_xuanzeExecute,
                                                 &Tfrm_jxc_cg_rk_zhu::Action_zl_hp_fill_xuanze_duoExecute);
}

}  // namespace tl::purchasing
