#pragma once
// Typing into a grid's cell as the operator does, by keys: the first key opens the cell's
// editor, the rest go into it.
#include <QModelIndex>
#include <QString>

namespace tl::ui {
class DataGrid;
}

namespace tl::test {

// Types `text` into `cell` and leaves its editor open; false when no editor opened.
bool type_into_cell(tl::ui::DataGrid& grid, const QModelIndex& cell, const QString& text);

// The same in row `row` of the column showing `field`, the editor left open, as when the
// operator goes on to a command.
void type_into_column(tl::ui::DataGrid& grid, int row, const QString& field, const QString& text);
// The same, then Enter in the editor.
void type_and_enter(tl::ui::DataGrid& grid, int row, const QString& field, const QString& text);

}  // namespace tl::test
