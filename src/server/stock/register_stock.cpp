#include "server/procedures.h"
#include "server/stock/batch_cost_change.h"
#include "server/stock/opening_stock.h"

namespace tl::server {

void register_stock(tl::db::ProcRegistry& r) {
    stock::register_opening_stock(r);
    stock::register_batch_cost_change(r);
    // the columns the opening stock stores its arguments in, checked before it runs
    r.storeArgumentsIn("jxc_kucun_csh_save", "jxc_kucun_csh");
}

}  // namespace tl::server
