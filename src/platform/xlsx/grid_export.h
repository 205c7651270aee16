#pragma once
// Grids to a new workbook: one sheet per grid, named after the grid, the column
// titles in the first row (hidden columns and sort markers included) and one row per
// record below; numbers stay numbers, everything else is the text the grid shows.
#include <QList>
#include <QString>

class QWidget;

namespace tl::ui {
class DataGrid;
}

namespace tl::xlsx {

// Writes the workbook to `path`, showing progress over `parent` on long grids.
// False, with nothing written, when a grid's dataset is not open; a workbook that
// cannot be written raises std::runtime_error.
bool write_grids_workbook(const QList<const ui::DataGrid*>& grids, const QString& path, QWidget* parent = nullptr);

// The windows' export command: writes the grids to a new workbook in the temporary
// folder and opens it with the desktop's program. Where the desktop has no program for
// it, the operator chooses where the workbook goes (choose_save_file) and is told.
// Nothing is shown when a grid's dataset is closed. Returns the workbook's path, or an
// empty text (also when the operator cancelled).
QString export_grids_eh_to_excel(const QList<const ui::DataGrid*>& grids);
inline QString export_grids_to_excel(const QList<const ui::DataGrid*>& grids) { return export_grids_eh_to_excel(grids); }

}  // namespace tl::xlsx
