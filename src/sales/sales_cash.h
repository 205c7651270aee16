#pragma once
// The sales kinds' cash-settlement dialogs: 现款销售 of the delivery
// (Tfrm_jxc_xs_ck_xk), 现款销售退货 of the return (Tfrm_jxc_xs_th_xk).

namespace tl::sales {

void register_sales_cash_dialogs();

}  // namespace tl::sales
