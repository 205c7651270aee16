/*
 * Builds the purchase order window from its kind and two DM_JXC_CG queries, which must exist by
 * then, and registers it through a pointer that clears itself on destruction.
 */
#include "purchasing/purchase_order_window.h"

#include "docengine/register_document_window.h"
#include "purchasing/dm_jxc_cg.h"
#include "purchasing/purchase_order_kind.h"

namespace tl::purchasing {

QPointer<Tfrm_jxc_cg_yd_zhu> frm_jxc_cg_yd_zhu;

Tfrm_jxc_cg_yd_zhu::Tfrm_jxc_cg_yd_zhu(QWidget* owner)
    : GoodsDocumentWindow(owner, purchase_order_kind(), *DM_JXC_CG->adoq_jxc_cg_yd_mx, *DM_JXC_CG->adoq_jxc_cg_yd_zhu) {}

void register_purchase_order_window() { tl::docengine::register_document_window(purchase_order_kind(), frm_jxc_cg_yd_zhu); }

}  // namespace tl::purchasing
