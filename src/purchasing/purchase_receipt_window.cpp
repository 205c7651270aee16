/*
 * Builds the purchase receipt window from its kind and the line and header queries of DM_JXC_CG,
 * which must exist by then, and registers it under the same kind.
 */
#include "purchasing/purchase_receipt_window.h"

#include "docengine/register_document_window.h"
#include "purchasing/dm_jxc_cg.h"
#include "purchasing/purchase_receipt_kind.h"

namespace tl::purchasing {

QPointer<Tfrm_jxc_cg_rk_zhu> frm_jxc_cg_rk_zhu;

Tfrm_jxc_cg_rk_zhu::Tfrm_jxc_cg_rk_zhu(QWidget* owner)
    : GoodsDocumentWindow(owner, purchase_receipt_kind(), *DM_JXC_CG->ADOQ_jxc_cg_rk_mx, *DM_JXC_CG->adoq_jxc_cg_rk_zhu) {}

void register_purchase_receipt_window() { tl::docengine::register_document_window(purchase_receipt_kind(), frm_jxc_cg_rk_zhu); }

}  // namespace tl::purchasing
