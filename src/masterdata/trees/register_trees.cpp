#include "masterdata/register_masterdata.h"
#include "masterdata/trees/master_trees.h"
#include "shell/references.h"
#include "shell/window_openers.h"

namespace tl::masterdata {

void register_master_trees() {
    using tl::shell::register_reference;
    using tl::shell::register_window;
    register_window("Tfrm_zl_h_kind", frm_zl_h_kind);
    register_window("Tfrm_zl_qy", frm_zl_qy);
    register_window("Tfrm_zl_shzhi", frm_zl_shzhi);
    register_window("Tfrm_zl_qtkx", frm_zl_qtkx);
    // The goods of a category, the suppliers and customers of a class, the lines of the
    // other-income, expense and other-fund documents of a kind.
    register_reference("zl_h_kind", "zl_hp", "h_kindid");
    register_reference("zl_qy", "zl_qy_gys", "qyid");
    register_reference("zl_qy", "zl_qy_kehu", "qyid");
    register_reference("zl_shzhi", "a_qtsr_mx", "kindid");
    register_reference("zl_shzhi", "a_fykz_mx", "kindid");
    register_reference("zl_qtkx", "a_qtkx_mx", "kindid");
}

}  // namespace tl::masterdata
