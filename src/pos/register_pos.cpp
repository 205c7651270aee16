/*
 * Connects the POS area to the shell: the two data modules are registered as factories that build
 * them under a given owner, the list and the windows through their own register functions.
 */
#include "pos/register_pos.h"

#include "pos/commission_window.h"
#include "pos/dm_gz.h"
#include "pos/dm_pos.h"
#include "pos/handover_list.h"
#include "pos/handover_window.h"
#include "pos/pos_settings_window.h"
#include "shell/data_modules.h"

namespace tl::pos {

void register_pos() {
    tl::shell::register_data_module("TDM_POS", [](QObject* owner) { return new TDM_POS(owner); });
    tl::shell::register_data_module("TDM_GZ", [](QObject* owner) { return new TDM_GZ(owner); });
    register_handover_list();
    register_handover_window();
    register_pos_settings_window();
    register_commission_window();
}

}  // namespace tl::pos
