// The main window's show sequence, run once after the sign-in.
#include "shell/contexts.h"
#include "shell/main_window.h"
#include "shell/navigation_panel.h"
#include "shell/operation_log.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QToolButton>

namespace tl::shell {

// Later steps rely on earlier ones: the title and the panel's header show settings text, so the
// settings are loaded first.
void Tfrm_main::FormShow() {
    // An empty operator id becomes "0" before the loads and the menu rights run.
    if (cur_uid.isEmpty()) cur_uid = "0";
    load_settings_context();
    load_default_attributes_and_warehouses();
    apply_menu_rights(actions_, read_menu_catalogue(), cur_role_jxc,
                      [this](const MenuEntry& e) { return runnable(e); });
    report_definitions_button_->setVisible(window_registered("Tfrm_rep_set"));
    setWindowTitle(sys_program + sys_banben + sys_hangye);
    // A panel built before this point may still have an empty header; with no panel open the
    // pointer is null.
    if (frm_daohang) frm_daohang->show_header();
    if (sys_bit_4) purge_operation_log();
}

}  // namespace tl::shell
