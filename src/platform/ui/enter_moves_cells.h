#pragma once
// Enter in a table typed into that is no data grid (a dialog's table of settings), as in a
// data grid and the document lines: the text typed goes to its cell and the keys move on to
// the next cell that takes typing, along the row and then to the next row's first, in one
// press; on the last such cell they stay.
class QAbstractItemView;

namespace tl::ui {

void enter_moves_across_cells(QAbstractItemView& view);

}  // namespace tl::ui
