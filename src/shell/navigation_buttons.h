#pragma once
// The navigation panel's groups and picture buttons, and the main-menu item whose
// command each button runs.
#include <QVector>

namespace tl::shell {

struct NavigationButton {
    const char* name;  // SpeedButton<n>
    const char* item;  // m_<code> of the main menu
};

struct NavigationGroup {
    const char* button;   // bt_cg ...
    const char* caption;  // the group button's caption, blanks included
    const char* panel;    // Panel_cg ...
    const char* heading;  // lb_cg ...
    QVector<NavigationButton> buttons;
};

const QVector<NavigationGroup>& navigation_groups();

}  // namespace tl::shell
