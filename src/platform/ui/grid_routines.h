#pragma once
// The routines the windows use on their grids and lists: sorting by a title click,
// row colours, filling lists from SQL and the small helpers of the dictionary grids.
// A routine that runs SQL of its own takes the scratch query it runs it on.
#include <QColor>
#include <QString>

class QComboBox;

namespace tl::db {
class Dataset;
}

namespace tl::ui {

class DataGrid;

// Row colours by record number (1 for the first row): white on odd rows and cream on
// even ones for the cell-parameter routine, the other way round for the draw routine.
QColor zebra_cell_colour_eh(int recNo);
QColor zebra_draw_cell_eh(int recNo);
// Both grid kinds of the original map onto the one DataGrid.
inline QColor zebra_draw_cell(int recNo) { return zebra_draw_cell_eh(recNo); }

// Title click: sorts the dataset on the clicked column's field, ascending unless it is
// sorted ascending on it already, and marks that title with "↑" or "↓".
void sort_grid_eh_by_title(db::Dataset& ds, DataGrid& grid, int column);
inline void sort_grid_by_title(db::Dataset& ds, DataGrid& grid, int column) { sort_grid_eh_by_title(ds, grid, column); }

// Clears the combo box's items and text and adds field `name` of every row of the SQL.
void fill_combo(QComboBox& combo, db::Dataset& scratch, const QString& sql);
// Makes field `zhi` of every row of the SQL the column's pick list.
void fill_column_picklist(DataGrid& grid, int column, db::Dataset& scratch, const QString& sql);
// Shows the query in the grid and opens it with the SQL.
void bind_and_open(db::Dataset& query, DataGrid& grid, const QString& sql);

// Appends a record to the grid's dataset, the cursor in its first shown column; says so
// when the key is a duplicate.
bool grid_append_row(DataGrid& grid);
// Posts the grid's current record and says whether it was saved, with the reason of a
// refusal that the program or its server gives.
bool grid_post(DataGrid& grid);
// Enter: the next shown column, or after the last one a new record at the first column
// (a read-only dataset stays where it is).
// Returns false for any other key.
bool grid_enter_key(DataGrid& grid, int key);

// Asks, then flips `bit_en` of the query's current record in `table`; true when set.
// The question names the record by `name`, or by its field `name` when none is given.
bool toggle_enabled(db::Dataset& query, const QString& table, db::Dataset& scratch, const QString& name = {});

}  // namespace tl::ui
