/*
 * Announces the member module, its windows and the top-up dialog to the shell.
 */
#include "members/register_members.h"

#include "members/birthday_list.h"
#include "members/dm_h.h"
#include "members/points_rules_window.h"
#include "members/top_up_dialog.h"
#include "members/top_up_list.h"
#include "shell/data_modules.h"
#include "shell/window_openers.h"

namespace tl::members {

void register_members() {
    // The module is not created here; the shell receives a function that makes it for a given
    // owner.
    tl::shell::register_data_module("TDM_H", [](QObject* owner) { return new TDM_H(owner); });
    register_points_rules_window();
    register_top_up_list();
    register_birthday_list();
    tl::shell::register_dialog<Tfrm_h_chong_mx>(QStringLiteral("Tfrm_h_chong_mx"));
}

}  // namespace tl::members
