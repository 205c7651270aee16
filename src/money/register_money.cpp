/*
 * Registers the money subsystem with the shell: first its data module, then each group of windows
 * through that group's own function.
 */
#include "money/register_money.h"

#include "money/account_balances_window.h"
#include "money/bank_window.h"
#include "money/dm_a.h"
#include "money/money_lists.h"
#include "money/other_money_window.h"
#include "money/prepayment_windows.h"
#include "money/settlement_windows.h"
#include "shell/data_modules.h"

namespace tl::money {

void register_money() {
    // Passes a factory, so this line itself creates no module.
    tl::shell::register_data_module("TDM_A", [](QObject* owner) { return new TDM_A(owner); });
    register_money_lists();
    register_prepayment_windows();
    register_settlement_windows();
    register_bank_window();
    register_other_money_windows();
    register_account_balances_window();
}

}  // namespace tl::money
