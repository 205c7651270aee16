#pragma once
// The sales kinds' source-document pickers: orders for the delivery
// (Tfrm_jxc_xs_ck_yddh), deliveries for the return (Tfrm_jxc_xs_th_ckdh).

namespace tl::sales {

void register_sales_pickers();

}  // namespace tl::sales
