#include "masterdata/dictionaries/dictionary_windows.h"
#include "masterdata/register_masterdata.h"
#include "shell/references.h"
#include "shell/window_openers.h"

namespace tl::masterdata {

namespace {

// The columns naming a dictionary row under a name of their own; the usual ones (`bmid`,
// `jy_hjid`, `hkid`, `fsid`) count wherever they stand (server/references.h).
void register_dictionary_references() {
    tl::shell::register_reference("zl_bumen", "zl_yg", "y_bid");
    tl::shell::register_reference("zl_h_jldw", "zl_hp", "h_Jid");
    tl::shell::register_reference("zl_h_jldw", "zl_hp", "h_kjid");
    tl::shell::register_reference("zl_h_pinpai", "zl_hp", "h_Pid");
}

}  // namespace

void register_dictionary_windows() {
    using tl::shell::register_window;
    register_window("Tfrm_zl_bumen", frm_zl_bumen);
    register_window("Tfrm_zl_h_jldw", frm_zl_h_jldw);
    register_window("Tfrm_zl_hk", frm_zl_hk);
    register_window("Tfrm_zl_h_pinpai", frm_zl_h_pinpai);
    register_window("Tfrm_zl_fangshi", frm_zl_fangshi);
    register_window("Tfrm_zl_churu", frm_zl_churu);
    register_dictionary_references();
}

}  // namespace tl::masterdata
