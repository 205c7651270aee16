/*
 * Registers the TDM_ZL module with the shell and then calls each window group's own registration,
 * so that one call sets up the whole master-data area.
 */
#include "masterdata/register_masterdata.h"

#include "masterdata/dm_zl.h"
#include "masterdata/kit/goods_rows.h"
#include "masterdata/openings/opening_balances.h"
#include "masterdata/openings/opening_stock_list.h"
#include "shell/data_modules.h"

namespace tl::masterdata {

void register_masterdata() {
    // Only the factory is stored here; the module is built when it runs, under the owner passed
    // then.
    tl::shell::register_data_module("TDM_ZL", [](QObject* owner) { return new TDM_ZL(owner); });
    register_dictionary_windows();
    register_account_windows();
    register_store_windows();
    register_master_trees();
    register_goods_windows();
    register_goods_browser();
    register_partner_windows();
    register_colour_size_lists();
    register_opening_balance_windows();
    register_opening_stock_windows();
}

}  // namespace tl::masterdata
