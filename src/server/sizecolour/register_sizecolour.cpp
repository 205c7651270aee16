#include "server/procedures.h"
#include "server/sizecolour/cell_procedures.h"
#include "server/sizecolour/stock_procedures.h"

namespace tl::server {

void register_sizecolour(tl::db::ProcRegistry& r) {
    for (const sizecolour::CellKind& kind : sizecolour::cell_kinds()) sizecolour::register_cell_procedures(r, kind);
    sizecolour::register_stock_procedures(r);
}

}  // namespace tl::server
