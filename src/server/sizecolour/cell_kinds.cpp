/*
 * Gives the one shared opening-stock kind; its empty header means no approval check.
 */
#include "server/sizecolour/cell_kinds.h"

namespace tl::server::sizecolour {

const CellKind& opening_stock_cells() {
    static const CellKind kind{"jxc_kucun_csh", "jxc_kucun_csh", {}, false};
    return kind;
}

}  // namespace tl::server::sizecolour
