/*
 * Builds a window's tool bar, stacked body and status bar, and decides whether it may close.
 * Closing first settles the grids' pending edits, then compares the typed rows with the snapshot
 * keepTypedWork took; either step can veto by ignoring the event. A window that never took a
 * snapshot skips the comparison.
 */
#include "platform/ui/tool_window.h"

#include "platform/ui/data_grid.h"
#include "platform/ui/discard_edits.h"

#include <QAction>
#include <QCloseEvent>
#include <QStatusBar>
#include <QVBoxLayout>

namespace tl::ui {

ToolWindow::ToolWindow(QWidget* owner, const QString& instanceName, const QString& caption, QSize size)
    : MdiChildWindow(owner), actions_(new ActionBar(this)), body_(new QWidget(this)), layout_(new QVBoxLayout(body_)) {
    setObjectName(instanceName);
    setWindowTitle(caption);
    addToolBar(Qt::TopToolBarArea, actions_);
    layout_->setContentsMargins(2, 2, 2, 2);
    layout_->setSpacing(2);
    setCentralWidget(body_);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    resize(size);
}

void ToolWindow::addToBody(QWidget* panel, int stretch) {
    panel->setParent(body_);
    layout_->addWidget(panel, stretch);
}

void ToolWindow::insertIntoBody(QWidget* panel, QWidget* before) {
    panel->setParent(body_);
    // A `before` that is not in the layout gives index -1, which appends the panel at the end.
    layout_->insertWidget(layout_->indexOf(before), panel);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    for (DataGrid* grid : findChildren<DataGrid*>()) {
        if (closingUnasked()) grid->discardEdits();
        else if (!grid->storeOrDiscardEdits()) return event->ignore();
    }
    if (!closingUnasked() && !typedWorkDropAsked()) return event->ignore();
    MdiChildWindow::closeEvent(event);
}

void ToolWindow::keepTypedWork() {
    if (!typedWork_) typedWork_.emplace();
    typedWork_->keep(this);
}

void ToolWindow::noteStartedRow(const DataGrid& grid) {
    if (typedWork_) typedWork_->noteStartedRow(grid);
}

bool ToolWindow::typedWorkDropAsked() {
    // A window without an Action_save counts as able to keep its work, so changed rows still bring
    // up the question.
    const bool keeps = !actions_->findChild<QAction*>("Action_save", Qt::FindDirectChildrenOnly) ||
                       actions_->allows(QStringLiteral("Action_save"));
    return !typedWork_ || !keeps || !typedWork_->changed(this) || ask_discard_edits(this);
}

}  // namespace tl::ui
