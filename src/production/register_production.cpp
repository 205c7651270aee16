/*
 * Runs the production registrations in one call, the two data modules first, because the windows
 * registered after them dereference those modules' queries when they are constructed.
 */
#include "production/register_production.h"

#include "production/dm_jxc_ly.h"
#include "production/dm_shengchan.h"
#include "production/production_lists.h"
#include "production/production_pickers.h"
#include "production/production_size_colour.h"
#include "production/production_windows.h"

namespace tl::production {

void register_production() {
    register_issue_data_module();
    register_production_data_module();
    register_production_windows();
    register_production_lists();
    register_production_pickers();
    register_production_size_colour_dialogs();
}

}  // namespace tl::production
