/*
 * Builds the grid that list windows share and sees its query through from reading to closing.
 * showRows binds and opens the query, then lays out the columns; closing the window closes the
 * dataset the grid holds at that moment. Without a layout file name no layout is applied and no
 * widths are saved.
 */
#include "platform/ui/list_window.h"

#include "platform/db/dataset.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/guarded.h"

#include <QCloseEvent>

namespace tl::ui {

ListWindow::ListWindow(QWidget* owner, const QString& instanceName, const QString& caption, QSize size)
    : ToolWindow(owner, instanceName, caption, size), grid_(new DataGrid) {
    grid_->setObjectName(QStringLiteral("DBGridEh1"));
    addToBody(grid_, 1);
}

void ListWindow::addAboveGrid(QWidget* panel) { insertIntoBody(panel, grid_); }

void ListWindow::setStriped(bool striped) { grid_->setStriping(striped ? Striping::DrawCell : Striping::None); }

void ListWindow::onRowDoubleClicked(std::function<void()> handler) {
    connect(grid_, &QAbstractItemView::doubleClicked, this, guarded(std::move(handler)));
}

void ListWindow::onRowDoubleClicked(const QString& action) {
    // The command is looked up by name at each double click, not when this is called.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this, action] { actions()->run(action); });
}

void ListWindow::saveColumnWidths() {
    if (!layoutFile_.isEmpty()) save_grid_widths(*grid_, layout_path(layoutFile_));
}

void ListWindow::closeEvent(QCloseEvent* event) {
    ToolWindow::closeEvent(event);
    // Only an accepted close: a window that stays open still needs its rows.
    if (event->isAccepted() && grid_->dataset()) grid_->dataset()->close();
}

void ListWindow::showRows(db::Dataset& query, const QString& sql, const QVariantList& params) {
    grid_->setDataset(&query);
    query.open(sql, params);
    if (!layoutFile_.isEmpty()) apply_grid_layout(*grid_, layout_path(layoutFile_));
}

}  // namespace tl::ui
