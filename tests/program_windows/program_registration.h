/*
 * Runs the registration function of each included module in one pass, the shell's first, so that a
 * test can then open windows by their class names. The function is inline, so several test sources
 * can include this header without clashing definitions.
 */
#pragma once
// The client's windows, dialogs and kinds registered as the program registers them.
#include "assembly/register_assembly.h"
#include "masterdata/register_masterdata.h"
#include "money/register_money.h"
#include "production/register_production.h"
#include "purchasing/register_purchasing.h"
#include "reports/register_reports.h"
#include "sales/register_sales.h"
#include "serials/register_serials.h"
#include "shell/register_shell.h"
#include "sizecolour/register_sizecolour.h"
#include "warehouse/register_warehouse.h"

namespace tl::test {

// It keeps no flag of having run: a second call repeats every registration.
inline void register_program_windows() {
    tl::shell::register_shell();
    tl::masterdata::register_masterdata();
    tl::purchasing::register_purchasing();
    tl::sales::register_sales();
    tl::warehouse::register_warehouse();
    tl::reports::register_reports();
    tl::serials::register_serials();
    tl::money::register_money();
    tl::sizecolour::register_sizecolour();
    tl::production::register_production();
    tl::assembly::register_assembly();
}

}  // namespace tl::test
