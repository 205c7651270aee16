/*
 * Registers the three account lists under their class names with the pointers that hold their
 * windows; the editors are opened by the lists instead.
 */
#include "masterdata/accounts/money_account_windows.h"
#include "masterdata/accounts/subject_windows.h"
#include "masterdata/accounts/tax_rate_windows.h"
#include "masterdata/register_masterdata.h"
#include "shell/window_openers.h"

namespace tl::masterdata {

void register_account_windows() {
    using tl::shell::register_window;
    register_window("Tfrm_zl_zhanghu", frm_zl_zhanghu);
    register_window("Tfrm_zl_tv", frm_zl_tv);
    register_window("Tfrm_zl_qt_km", frm_zl_qt_km);
}

}  // namespace tl::masterdata
