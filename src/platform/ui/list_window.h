#pragma once
// The skeleton that list windows share: a tool window (tool bar of named actions, status
// bar) whose body is the data grid `DBGridEh1` with optional panels above it, and the
// standard calls on the grid (read the rows, apply the layout file, totals, colours,
// title sort). A list window is then mostly its SQL, its columns and its actions;
// ARCHITECTURE.md shows one.
#include "platform/ui/data_grid.h"
#include "platform/ui/tool_window.h"

#include <QVariantList>

#include <functional>

namespace tl::db {
class Dataset;
}

namespace tl::ui {

class ListWindow : public ToolWindow {
    Q_OBJECT
public:
    DataGrid* grid() const { return grid_; }

protected:
    // `instanceName` is the window's objectName ("frm_csys_log").
    ListWindow(QWidget* owner, const QString& instanceName, const QString& caption, QSize size = {760, 480});

    // A panel above the grid (filters, a label); several stack in the order given.
    void addAboveGrid(QWidget* panel);
    // Grid behaviour most lists share.
    void setColumns(const QVector<GridColumn>& columns) { grid_->setColumns(columns); }
    void setTotals(const QList<int>& sumPositions) { grid_->setTotals(sumPositions); }
    void setStriped(bool striped);
    // Title clicks sort the shown rows; Enter moves to the next column (and appends at the end).
    void setTitleSort(bool on) { grid_->setTitleSort(on); }
    void setEnterMovesColumn(bool on) { grid_->setEnterMovesColumn(on); }
    // Runs `handler` (guarded) on a double click of a row.
    void onRowDoubleClicked(std::function<void()> handler);
    // Runs the window's command `action` on a double click of a row, as its button does,
    // under the right it carries.
    void onRowDoubleClicked(const QString& action);
    // The grid's layout file ("zl_yg.ini" in the folder set/), applied after every read
    // and written with defaults when it is missing. Empty: none.
    void setLayoutFile(const QString& fileName) { layoutFile_ = fileName; }
    // "保存列宽": writes the column widths into the layout file.
    void saveColumnWidths();

    // Reads the rows: opens the query with the SQL and parameters, shows it in the grid
    // and applies the layout file.
    void showRows(db::Dataset& query, const QString& sql, const QVariantList& params = {});

    // The query shown is closed with the window: a query of a data module keeps no rows
    // for a window that has gone.
    void closeEvent(QCloseEvent* event) override;

private:
    DataGrid* grid_;
    QString layoutFile_;
};

}  // namespace tl::ui
