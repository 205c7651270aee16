#pragma once
// The skeleton of the multiple-document windows: the tool bar of named actions on top,
// a body of stacked panels, the status bar. List windows add their grid to it
// (list_window.h); a settings form puts its controls in the body.
#include "platform/ui/action_bar.h"
#include "platform/ui/mdi_host.h"
#include "platform/ui/typed_work.h"

#include <optional>

class QVBoxLayout;

namespace tl::ui {

class ToolWindow : public MdiChildWindow {
    Q_OBJECT
public:
    ActionBar* actions() const { return actions_; }

protected:
    // `instanceName` is the window's objectName ("frm_csys_log").
    ToolWindow(QWidget* owner, const QString& instanceName, const QString& caption, QSize size);

    // Adds a panel below those added before; stretch > 0 lets it take the spare height.
    void addToBody(QWidget* panel, int stretch = 0);
    // Puts a panel before `before` in the body.
    void insertIntoBody(QWidget* panel, QWidget* before);
    // What the window's grids still hold is stored first; a row that cannot be (the reason
    // shown) is dropped when the operator says so, or the window stays for it to be mended;
    // closed unasked, it is dropped. A window that keeps a document then asks before it drops
    // what was typed since it was shown or saved (typedWorkDropAsked).
    void closeEvent(QCloseEvent* event) override;

    // A window that keeps a document calls it as the document shows and once it is saved:
    // what the window holds now is nothing to lose.
    void keepTypedWork();
    // The current row of `grid`, just started by the window, holds nothing typed yet.
    void noteStartedRow(const DataGrid& grid);
    // True when nothing typed since would be lost, or the operator agrees to drop it. While
    // the window's 保存 would not run, nothing typed could be kept anyway.
    bool typedWorkDropAsked();

private:
    ActionBar* actions_;
    QWidget* body_;
    QVBoxLayout* layout_;
    std::optional<TypedWork> typedWork_;
};

}  // namespace tl::ui
