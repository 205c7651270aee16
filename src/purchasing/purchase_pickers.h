#pragma once
// The purchase kinds' source-document pickers: orders for the receipt
// (Tfrm_jxc_cg_rk_yddh), receipts for the return (Tfrm_jxc_cg_th_rkdh).

namespace tl::purchasing {

void register_purchase_pickers();

}  // namespace tl::purchasing
