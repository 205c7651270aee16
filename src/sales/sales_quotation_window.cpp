/*
 * Binds the quotation's descriptor to its line and header datasets in DM_JXC_XS, which must exist
 * before a window is constructed, because the constructor dereferences it.
 */
#include "sales/sales_quotation_window.h"

#include "docengine/register_document_window.h"
#include "sales/dm_jxc_xs.h"
#include "sales/sales_quotation_kind.h"

namespace tl::sales {

QPointer<Tfrm_jxc_xs_bj_zhu> frm_jxc_xs_bj_zhu;

Tfrm_jxc_xs_bj_zhu::Tfrm_jxc_xs_bj_zhu(QWidget* owner)
    : GoodsDocumentWindow(owner, sales_quotation_kind(), *DM_JXC_XS->adoq_jxc_xs_bj_mx,
                          *DM_JXC_XS->adoq_jxc_xs_bj_zhu) {}

void register_sales_quotation_window() {
    tl::docengine::register_document_window(sales_quotation_kind(), frm_jxc_xs_bj_zhu);
}

}  // namespace tl::sales
