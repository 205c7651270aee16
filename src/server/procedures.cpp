#include "server/procedures.h"

#include "server/serials/serial_procedures.h"
#include "server/stock/batch_cost_change.h"
#include "server/stock/opening_stock.h"

namespace tl::server {

void register_all(tl::db::ProcRegistry& r) {
    register_shell(r);
    register_masterdata(r);
    stock::register_opening_stock(r);
    stock::register_batch_cost_change(r);
    register_purchasing(r);
    register_sales(r);
    register_warehouse(r);
    serials::register_opening_serials(r);
    register_money(r);
    register_sizecolour(r);
    register_production(r);
    register_planning(r);
    register_assembly(r);
    register_members(r);
    // the columns the opening stock stores its arguments in, checked before it runs
    r.storeArgumentsIn("jxc_kucun_csh_save", "jxc_kucun_csh");
}

}  // namespace tl::server
