#pragma once
#include "platform/ui/mdi_host.h"

#include <QPointer>

class QLabel;
class QStackedWidget;

namespace tl::shell {

struct NavigationGroup;

// The navigation panel: a home screen of picture buttons in groups. Each button runs
// the command of one main-menu item when that item is enabled, so it obeys the same
// rights, writes the same log row and opens the same window.
class Tfrm_daohang : public tl::ui::MdiChildWindow {
    Q_OBJECT
public:
    explicit Tfrm_daohang(QWidget* owner = nullptr);

    // The header picture Image1 and label lb_banben, from the settings the main window read
    // as it first showed: given by that show, and read again by a panel made after it.
    void show_header();
    // Its size and its place at the top left corner of the main window's client area.
    void place_top_left();

private:
    QWidget* build_header();
    QWidget* build_group_panel(const NavigationGroup& g);
    void show_group(const NavigationGroup& g);

    QLabel* banner_;
    QLabel* lb_banben_;
    QStackedWidget* panels_;
};

extern QPointer<Tfrm_daohang> frm_daohang;

// Opens the panel (or brings it forward) at the top left corner.
void open_navigation_panel();

}  // namespace tl::shell
