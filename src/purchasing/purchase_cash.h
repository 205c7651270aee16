#pragma once
// The purchase kinds' cash-settlement dialogs: 现款结算 of the receipt
// (Tfrm_jxc_cg_rk_xk), 现款退货 of the return (Tfrm_jxc_cg_th_xk).

namespace tl::purchasing {

void register_purchase_cash_dialogs();

}  // namespace tl::purchasing
