#include "server/procedures.h"
#include "server/shell/closed_period_guard.h"
#include "server/sizecolour/cell_procedures.h"
#include "server/sizecolour/stock_procedures.h"

namespace tl::server {

void register_sizecolour(tl::db::ProcRegistry& r) {
    // the document kinds' matrices come with their kinds; the opening stock's is this folder's own
    const sizecolour::CellKind& opening = sizecolour::opening_stock_cells();
    sizecolour::register_cell_procedures(r, opening);
    guard_document_books(r, opening.key + "_cc_save", opening.lines);
    sizecolour::register_stock_procedures(r);
}

}  // namespace tl::server
