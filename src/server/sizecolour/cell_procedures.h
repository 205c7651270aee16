#pragma once
// The procedures of one size-colour member, over its cell table <key>_cc:
//   <key>_cc_lr (dh, mxid, h_code): the line's matrix, one row per colour of the goods
//     item (dh, mxid, color, colorid) and one column per size, null where no cell is stored;
//   <key>_cc_save (dh, mxid, colorid, chimaid, sl): stores cells of the line found by its
//     number and its line id together, replacing what was stored; 0 removes a cell. One
//     cell, or colorid, chimaid and sl as lists of one value per cell: the dialog sends
//     a line's whole matrix in one call. Gives back the line's cells' sum as stored (sl);
//   <key>_cc_confirm (dh, orderid, colorid, chima, sl, jy_h_sl, h_sl, h_je, zk_je, t_je,
//     HT_je), goods-document kinds only: a 确定 of a stored line in one call. The line found
//     by its number and key takes the quantity and amounts given (those its kind's lines
//     keep), the header's totals move by the line's change, and the cells are stored as
//     <key>_cc_save stores them, the sizes named (chima) rather than by id. Refused, storing
//     nothing, as the line's save and the cells' save refuse; gives back the cells' sum (sl);
//   <key>_cc_kc (dh, orderid, h_code, ck_name, hk_name), issuing members only: per colour
//     and size (colorid, chima, kc_sl), the stock at the line's warehouse and attribute
//     less what the document's other lines of the same goods item there take.
#include "platform/db/procedures.h"
#include "server/documents/document_kind.h"
#include "server/sizecolour/cell_kinds.h"

#include <memory>

namespace tl::server::sizecolour {

void register_cell_procedures(tl::db::ProcRegistry& r, const CellKind& kind);
// <key>_cc_confirm of a goods-document kind that keeps cells.
void register_line_confirm(tl::db::ProcRegistry& r, const std::shared_ptr<const documents::DocumentKind>& kind);

}  // namespace tl::server::sizecolour
