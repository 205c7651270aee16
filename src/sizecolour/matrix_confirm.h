#pragma once
// What the size-colour matrix's 确定 does once its cells are checked: the owner saves its
// line with the matrix total and the cells are stored with it in one transaction (a cell at
// 0 removes what was stored), and the line shows the total stored. A failure leaves the
// line and its cells as they were, and what the owner shows too. Where the document and
// the line are stored as shown and the total changes only the line's quantity and amounts,
// one call of <key>_cc_confirm stores those, the cells and the header's totals; anything
// it refuses goes the owner's way above, which says why as it always has.
#include "sizecolour/matrix_cells.h"
#include "sizecolour/matrix_owner.h"
#include "sizecolour/size_colour_kind.h"

namespace tl::sizecolour {

// The stored key (autoid) of the line of document `dh` with line key `orderid`; empty when
// none is stored. A line key alone may name a line of another document.
QString matrix_line_id(const MatrixOwner& owner, const SizeColourKind& kind, const QString& dh, const QString& orderid);

// Throws tl::ui::AbortAction when the owner refused the line's save (having said why), or
// the server's refusal of a cell.
void confirm_matrix(MatrixOwner& owner, const SizeColourKind& kind, const MatrixCells& read);

}  // namespace tl::sizecolour
