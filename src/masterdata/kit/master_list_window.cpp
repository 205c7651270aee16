/*
 * Gives a list window its optional printing, export, column layout and pop-up menu. A derived list
 * calls the add methods for what it offers; each registers an action by name, and setPopupMenu and
 * applyListRights later find the actions by those names, so they come after the add methods. The
 * print, preview and design methods use report_ unchecked and therefore depend on addPrintActions
 * having run. Printing and export first read the remaining rows of the grid's dataset, which may
 * be only partly loaded.
 */
#include "masterdata/kit/master_list_window.h"

#include "docservices/column_layout_dialog.h"
#include "platform/db/dataset.h"
#include "platform/db/dataset_pages.h"
#include "platform/os/program_dir.h"
#include "platform/report/report.h"
#include "platform/ui/data_grid.h"
#include "platform/xlsx/grid_export.h"
#include "shell/rights.h"

#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QTreeWidget>

namespace tl::masterdata {

namespace {

// The grid's dataset with every row of its query read: printing and export show them all.
tl::db::Dataset* every_row(tl::ui::DataGrid* grid) {
    tl::db::Dataset* rows = grid->dataset();
    if (rows) tl::db::read_every_row(*rows);
    return rows;
}

}  // namespace

MasterListWindow::MasterListWindow(QWidget* owner, const QString& instanceName, const QString& caption, QSize size)
    : ListWindow(owner, instanceName, caption, size) {}

void MasterListWindow::addPrintActions(const QString& templateFile, const QString& caption) {
    templateFile_ = templateFile;
    report_ = new tl::report::Report(this);
    report_->setObjectName(QStringLiteral("frReport1"));
    // Only names the template's file; its content is read by loadPrintTemplate.
    report_->setFileName(tl::os::beside_program("rep/" + templateFile));
    actions()->add("Action_print", caption, [this] { Action_printExecute(); });
    actions()->addHidden("Action_prive", QStringLiteral("预览"), [this] { Action_priveExecute(); });
    actions()->addHidden("Action_sheji", QStringLiteral("设计"), [this] { Action_shejiExecute(); });
}

void MasterListWindow::loadPrintTemplate() {
    // Without addPrintActions there is no report_, and the call does nothing.
    if (report_) report_->loadFromFile(tl::os::beside_program("rep/" + templateFile_));
}

void MasterListWindow::addExportAction(const QString& caption) {
    actions()->add("Action_excel", caption, [this] { Action_excelExecute(); });
}

void MasterListWindow::addColumnLayoutAction(const QString& dialogClass) {
    layoutDialog_ = dialogClass;
    actions()->add("Action_set", QStringLiteral("列设置"), [this] { Action_setExecute(); });
}

void MasterListWindow::addTreeBesideGrid(QTreeWidget* tree, int treeWidth, int width) {
    tree->setObjectName(QStringLiteral("TreeView1"));
    tree->setHeaderHidden(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* split = new QSplitter;
    split->setObjectName(QStringLiteral("Splitter1"));
    split->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addAboveGrid(split);
    split->addWidget(tree);
    // QSplitter::addWidget reparents the grid, moving it from its old place to the right of the
    // tree as index 1. That index gets the stretch, so a wider window widens the grid; with
    // treeWidth 200 and width 1000 the two start at 200 and 800.
    split->addWidget(grid());
    split->setStretchFactor(1, 1);
    split->setSizes({treeWidth, width - treeWidth});
}

void MasterListWindow::addSaveWidthsAction(const QString& caption) {
    actions()->addHidden("N1", caption, [this] { saveColumnWidths(); });
}

void MasterListWindow::setPopupMenu(const QStringList& actionNames, QWidget* also) {
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    for (const QString& name : actionNames) {
        if (name == QLatin1String("-"))
            popup_->addSeparator();
        else
            popup_->addAction(actions()->action(name));
    }
    // The cast gives both list elements the type QWidget*, which the braced list needs; a null
    // `also` is skipped.
    for (QWidget* w : {static_cast<QWidget*>(grid()), also})
        if (w) tl::ui::popup_on_right_click(w, popup_);
}

void MasterListWindow::Action_printExecute() {
    report_->setMasterDataset(every_row(grid()));
    report_->print();
}

void MasterListWindow::Action_priveExecute() {
    report_->setMasterDataset(every_row(grid()));
    report_->showPreview(this);
}

void MasterListWindow::Action_shejiExecute() {
    report_->setMasterDataset(every_row(grid()));
    report_->design(this);
}

void MasterListWindow::Action_excelExecute() {
    // The returned dataset is not needed here, because the export takes the grid itself; the call
    // matters for reading the rows.
    every_row(grid());
    tl::xlsx::export_grids_eh_to_excel({grid()});
}

void MasterListWindow::Action_setExecute() { tl::docservices::open_column_layout_dialog(layoutDialog_, this); }

void MasterListWindow::applyListRights() {
    using tl::shell::Right;
    // Action_up falls under the same right as Action_edit.
    const std::pair<const char*, Right> gated[] = {
        {"Action_add", Right::Add},     {"Action_edit", Right::Edit},     {"Action_up", Right::Edit},
        {"Action_del", Right::Delete},  {"Action_select", Right::Select}, {"Action_excel", Right::Excel},
        {"Action_print", Right::Print}, {"Action_sheji", Right::Design},  {"Action_set", Right::ColumnSet}};
    // A list registers only some of these actions, so the names it lacks are passed over before
    // apply_right is called. The lookup matches object names among the direct children of
    // actions().
    for (const auto& [name, right] : gated)
        if (actions()->findChild<QAction*>(name, Qt::FindDirectChildrenOnly))
            tl::shell::apply_right(*actions(), QString::fromLatin1(name), right);
}

// Returns 0 for a missing, closed or empty dataset before any field is read, so callers must treat
// 0 as no row.
qint64 MasterListWindow::currentAutoid() const {
    const tl::db::Dataset* ds = grid()->dataset();
    if (!ds || !ds->isOpen() || ds->isEmpty()) return 0;
    return ds->field("autoid").asLargeInt();
}

}  // namespace tl::masterdata
