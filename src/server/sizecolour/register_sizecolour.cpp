#include "server/procedures.h"
#include "server/sizecolour/cell_procedures.h"
#include "server/sizecolour/stock_procedures.h"

namespace tl::server {

void register_sizecolour(tl::db::ProcRegistry& r) {
    // the document kinds' matrices come with their kinds; the opening stock's is this folder's own
    sizecolour::register_cell_procedures(r, sizecolour::opening_stock_cells());
    sizecolour::register_stock_procedures(r);
}

}  // namespace tl::server
