/*
 * Enters the shell's administration windows, table references and report functions in the
 * program's registries at start, so that other code can reach them by name.
 */
#include "shell/register_shell.h"

#include "shell/admin/log_viewer.h"
#include "shell/admin/operator_window.h"
#include "shell/admin/outlet_tree.h"
#include "shell/admin/password_window.h"
#include "shell/admin/period_close.h"
#include "shell/admin/role_window.h"
#include "shell/admin/settings_window.h"
#include "shell/references.h"
#include "shell/report_functions.h"
#include "shell/rights.h"
#include "shell/window_openers.h"

namespace tl::shell {

namespace {

// The string is the key by which a window is found, so it must equal the target a menu entry
// names.
void register_administration_windows() {
    register_window("Tfrm_sys_set", frm_sys_set);
    register_window("Tfrm_csys_log", frm_csys_log);
    register_window("Tfrm_csys_role", frm_csys_role);
    register_window("Tfrm_csys_user", frm_csys_user);
    register_window("Tfrm_csys_up_pass", frm_csys_up_pass);
    register_window("Tfrm_csys_wd", frm_csys_wd);
    // Dialogs are registered by type alone, with no shared frm_ pointer.
    register_dialog<Tfrm_jiezhang>("Tfrm_jiezhang");
    register_dialog<Tfrm_jiezhang_fan>("Tfrm_jiezhang_fan");
}

}  // namespace

// Has to run before the navigation panel is built, because the panel asks only once, on
// construction, whether each button's item is runnable.
void register_shell() {
    register_administration_windows();
    register_shell_references();
    register_report_functions();
    gate_previews();
}

}  // namespace tl::shell
