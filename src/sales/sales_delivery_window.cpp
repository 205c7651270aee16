/*
 * Ties the delivery's descriptor to its two datasets and registers the window.
 */
#include "sales/sales_delivery_window.h"

#include "docengine/member_card_reader.h"
#include "docengine/register_document_window.h"
#include "sales/dm_jxc_xs.h"
#include "sales/sales_delivery_kind.h"

namespace tl::sales {

QPointer<Tfrm_jxc_xs_ck_zhu> frm_jxc_xs_ck_zhu;

// Dereferences DM_JXC_XS, so the sales data module must be constructed first.
Tfrm_jxc_xs_ck_zhu::Tfrm_jxc_xs_ck_zhu(QWidget* owner)
    : GoodsDocumentWindow(owner, sales_delivery_kind(), *DM_JXC_XS->adoq_jxc_xs_ck_mx, *DM_JXC_XS->adoq_jxc_xs_ck_zhu) {
}

void register_sales_delivery_window() {
    tl::docengine::register_document_window(sales_delivery_kind(), frm_jxc_xs_ck_zhu);
    // The class name must match dialogs.cardReader in the delivery's descriptor.
    tl::docengine::register_card_reader({"Tfrm_jxc_xs_ck_read", {365, 211}, 24});
}

}  // namespace tl::sales
