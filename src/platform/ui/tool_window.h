#pragma once
// The skeleton of the multiple-document windows: the tool bar of named actions on top,
// a body of stacked panels, the status bar. List windows add their grid to it
// (list_window.h); a settings form puts its controls in the body.
#include "platform/ui/action_bar.h"
#include "platform/ui/mdi_host.h"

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
    // closed unasked, it is dropped.
    void closeEvent(QCloseEvent* event) override;

private:
    ActionBar* actions_;
    QWidget* body_;
    QVBoxLayout* layout_;
};

}  // namespace tl::ui
