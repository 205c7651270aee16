/*
 * Binds the sales order's descriptor to its line and header queries and registers the window.
 */
#include "sales/sales_order_window.h"

#include "docengine/register_document_window.h"
#include "sales/dm_jxc_xs.h"
#include "sales/sales_order_kind.h"

namespace tl::sales {

QPointer<Tfrm_jxc_xs_yd_zhu> frm_jxc_xs_yd_zhu;

// DM_JXC_XS is dereferenced here, so the data module has to outlive this construction step.
Tfrm_jxc_xs_yd_zhu::Tfrm_jxc_xs_yd_zhu(QWidget* owner)
    : GoodsDocumentWindow(owner, sales_order_kind(), *DM_JXC_XS->adoq_jxc_xs_yd_mx, *DM_JXC_XS->adoq_jxc_xs_yd_zhu) {}

void register_sales_order_window() { tl::docengine::register_document_window(sales_order_kind(), frm_jxc_xs_yd_zhu); }

}  // namespace tl::sales
