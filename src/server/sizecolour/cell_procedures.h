#pragma once
// The procedures of one size-colour member, over its cell table <key>_cc:
//   <key>_cc_lr (dh, mxid, h_code): the line's matrix, one row per colour of the goods
//     item (dh, mxid, color, colorid) and one column per size, null where no cell is stored;
//   <key>_cc_save (dh, mxid, colorid, chimaid, sl): stores cells of the line found by its
//     number and its line id together, replacing what was stored; 0 removes a cell. One
//     cell, or colorid, chimaid and sl as lists of one value per cell: the dialog sends
//     a line's whole matrix in one call. Gives back the line's cells' sum as stored (sl);
//   <key>_cc_kc (dh, orderid, h_code, ck_name, hk_name), issuing members only: per colour
//     and size (colorid, chima, kc_sl), the stock at the line's warehouse and attribute
//     less what the document's other lines of the same goods item there take.
#include "platform/db/procedures.h"
#include "server/sizecolour/cell_kinds.h"

namespace tl::server::sizecolour {

void register_cell_procedures(tl::db::ProcRegistry& r, const CellKind& kind);

}  // namespace tl::server::sizecolour
