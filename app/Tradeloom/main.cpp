/*
 * Starts the client: the application object comes first, then each subsystem registers itself, and
 * last run_client takes over and its result becomes the exit status. The registrations are plain
 * calls made once, in sequence and before run_client, so whatever it looks up is already there. A
 * new subsystem needs its own include and its own call here.
 */
#include "assembly/register_assembly.h"
#include "masterdata/register_masterdata.h"
#include "money/register_money.h"
#include "platform/ui/application.h"
#include "production/register_production.h"
#include "purchasing/register_purchasing.h"
#include "reports/register_reports.h"
#include "sales/register_sales.h"
#include "serials/register_serials.h"
#include "server/account_sets.h"
#include "shell/register_shell.h"
#include "shell/startup.h"
#include "sizecolour/register_sizecolour.h"
#include "warehouse/register_warehouse.h"

int main(int argc, char** argv) {
    // Lives until main returns, so it outlasts run_client.
    tl::ui::Application app(argc, argv);
    QApplication::setApplicationName("Tradeloom");
    // Each subsystem adds its procedures, windows, layout owners and report functions.
    tl::server::register_procedures();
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
    return tl::shell::run_client();
}
