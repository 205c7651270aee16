/*
 * Ties the sales return's descriptor to its line and header datasets in DM_JXC_XS, which must
 * exist before the window is built.
 */
#include "sales/sales_return_window.h"

#include "docengine/member_card_reader.h"
#include "docengine/register_document_window.h"
#include "sales/dm_jxc_xs.h"
#include "sales/sales_return_kind.h"

namespace tl::sales {

QPointer<Tfrm_jxc_xs_th_zhu> frm_jxc_xs_th_zhu;

Tfrm_jxc_xs_th_zhu::Tfrm_jxc_xs_th_zhu(QWidget* owner)
    : GoodsDocumentWindow(owner, sales_return_kind(), *DM_JXC_XS->adoq_jxc_xs_th_mx, *DM_JXC_XS->adoq_jxc_xs_th_zhu) {}

void register_sales_return_window() {
    tl::docengine::register_document_window(sales_return_kind(), frm_jxc_xs_th_zhu);
    // The class name must equal the descriptor's dialogs.cardReader; change both together.
    tl::docengine::register_card_reader({"Tfrm_jxc_xs_th_read", {353, 197}, 27});
}

}  // namespace tl::sales
