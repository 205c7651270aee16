#pragma once
// The column-layout file of a grid: "set/<name>.ini" beside the program, one section
// `columns<N>` per grid position N with FieldName, Title, Width and Visible ("是" shown).
#include <QString>
#include <optional>

namespace tl::ui {

class DataGrid;

// The folder "set" beside the program.
QString layout_folder();
// The layout file `fileName` in `folder`. File names are matched without regard to
// case: an existing file of any spelling is used; a new one is written in lower case.
QString layout_path(const QString& fileName, const QString& folder = layout_folder());

// A layout's "Width": a whole number of pixels from 0 to 2000; none for any other text (a
// negative, absurdly wide or non-numeric one).
std::optional<int> layout_width(const QString& text);

// Section name of a grid position: columns0, columns1, ...
QString layout_section(int position);

// Applies the file to the grid position by position (field, title, width, shown), or
// writes the default file from the grid when the file is missing (the grid stays as it
// is then). A column whose section the file lacks keeps what it has; a "Width" that is
// not a whole number from 0 to 2000 pixels keeps the column's width. A failed write
// raises IniWriteError.
void apply_grid_layout(DataGrid& grid, const QString& path);
// The grid's titles (a column without one: its field name), current widths, every column
// shown, so that the next show reads back what the grid shows now.
void write_default_layout(const DataGrid& grid, const QString& path);
// Writes only the widths, and only when the file exists; false when it does not.
bool save_grid_widths(const DataGrid& grid, const QString& path);

}  // namespace tl::ui
