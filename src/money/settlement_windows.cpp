/*
 * Binds the shared settlement window to the payable and the receivable kind, and registers both
 * under their class names for opening and for column layouts.
 */
#include "money/settlement_windows.h"

#include "docservices/column_layout_registry.h"
#include "shell/window_openers.h"

namespace tl::money {

QPointer<Tfrm_jxc_cg_yy_zhu> frm_jxc_cg_yy_zhu;
QPointer<Tfrm_jxc_xs_ss_zhu> frm_jxc_xs_ss_zhu;

Tfrm_jxc_cg_yy_zhu::Tfrm_jxc_cg_yy_zhu(QWidget* owner) : SettlementWindow(owner, payable_settlement()) {}

Tfrm_jxc_xs_ss_zhu::Tfrm_jxc_xs_ss_zhu(QWidget* owner) : SettlementWindow(owner, receivable_settlement()) {}

void register_settlement_windows() {
    tl::shell::register_window("Tfrm_jxc_cg_yy_zhu", frm_jxc_cg_yy_zhu);
    tl::shell::register_window("Tfrm_jxc_xs_ss_zhu", frm_jxc_xs_ss_zhu);
    // The lambda reads the pointer at each call, so it gives null once the window is destroyed.
    tl::docservices::register_layout_owner("Tfrm_jxc_cg_yy_zhu", [] { return frm_jxc_cg_yy_zhu.data(); });
    tl::docservices::register_layout_owner("Tfrm_jxc_xs_ss_zhu", [] { return frm_jxc_xs_ss_zhu.data(); });
}

}  // namespace tl::money
