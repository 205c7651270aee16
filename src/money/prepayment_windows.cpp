/*
 * Gives each prepayment kind a window class of its own and registers both, by class name, with the
 * shell and the column layout service.
 */
#include "money/prepayment_windows.h"

#include "docservices/column_layout_registry.h"
#include "shell/window_openers.h"

namespace tl::money {

// A QPointer turns null by itself when its window is destroyed.
QPointer<Tfrm_jxc_cg_yf_zhu> frm_jxc_cg_yf_zhu;
QPointer<Tfrm_jxc_xs_ys_zhu> frm_jxc_xs_ys_zhu;

Tfrm_jxc_cg_yf_zhu::Tfrm_jxc_cg_yf_zhu(QWidget* owner) : PrepaymentListWindow(owner, supplier_prepayment()) {}

Tfrm_jxc_xs_ys_zhu::Tfrm_jxc_xs_ys_zhu(QWidget* owner) : PrepaymentListWindow(owner, customer_advance()) {}

void register_prepayment_windows() {
    tl::shell::register_window("Tfrm_jxc_cg_yf_zhu", frm_jxc_cg_yf_zhu);
    tl::shell::register_window("Tfrm_jxc_xs_ys_zhu", frm_jxc_xs_ys_zhu);
    // The lambda reads the pointer when called, so it finds the window open at that moment, or
    // null.
    tl::docservices::register_layout_owner("Tfrm_jxc_cg_yf_zhu", [] { return frm_jxc_cg_yf_zhu.data(); });
    tl::docservices::register_layout_owner("Tfrm_jxc_xs_ys_zhu", [] { return frm_jxc_xs_ys_zhu.data(); });
}

}  // namespace tl::money
