#include "server/procedures.h"

#include "server/stock/opening_stock.h"

namespace tl::server {

void register_all(tl::db::ProcRegistry& r) {
    register_shell(r);
    register_masterdata(r);
    stock::register_opening_stock(r);
    register_purchasing(r);
    register_sales(r);
}

}  // namespace tl::server
