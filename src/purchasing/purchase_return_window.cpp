/*
 * Defines the purchase-return window by handing the shared window base its kind description and
 * two datasets, and registers it under the same kind.
 */
#include "purchasing/purchase_return_window.h"

#include "docengine/register_document_window.h"
#include "purchasing/dm_jxc_cg.h"
#include "purchasing/purchase_return_kind.h"

namespace tl::purchasing {

QPointer<Tfrm_jxc_cg_th_zhu> frm_jxc_cg_th_zhu;

// DM_JXC_CG is dereferenced here, so the data module must exist before a window is built.
Tfrm_jxc_cg_th_zhu::Tfrm_jxc_cg_th_zhu(QWidget* owner)
    : GoodsDocumentWindow(owner, purchase_return_kind(), *DM_JXC_CG->adoq_jxc_cg_th_mx, *DM_JXC_CG->adoq_jxc_cg_th_zhu) {}

void register_purchase_return_window() { tl::docengine::register_document_window(purchase_return_kind(), frm_jxc_cg_th_zhu); }

}  // namespace tl::purchasing
