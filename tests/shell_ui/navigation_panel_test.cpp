/*
 * The navigation panel offers menu commands as buttons in switchable groups, and these tests check
 * that a button behaves as its menu item does. SetUp opens the panel before the main window is
 * shown; the later show_main_window supplies the role, and the buttons must follow it. Clicks go
 * through the real widgets, found by object name, and the results are read from the fake windows
 * and the log table.
 */
#include "shell/dm.h"
#include "shell/main_window.h"
#include "shell/navigation_buttons.h"
#include "shell/navigation_panel.h"
#include "shell/window_openers.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

using namespace tl::shell;

class NavigationPanel : public tl::test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        if (IsSkipped()) return;
        windows.register_all();
        open_navigation_panel();
    }
    // Looking for the common base class finds the tool buttons and the group buttons alike. Qt
    // ignores click() on a disabled button, so a command out of use simply does nothing.
    void click(const char* name) { frm_daohang->findChild<QAbstractButton*>(name)->click(); }
    QString current_panel() const {
        return frm_daohang->findChild<QStackedWidget*>()->currentWidget()->objectName();
    }
};

TEST_P(NavigationPanel, ButtonsRunTheirMenuItemsCommand) {
    show_main_window(";m_910403");
    click("SpeedButton8");
    frm_main->menu_action("m_910403")->trigger();
    // The button and the menu item share one window: it is created once, while each use writes its
    // own log row.
    EXPECT_EQ(windows.created, QStringList{"Tfrm_jxc_xs_ck_zhu"});
    EXPECT_EQ(log_rows("销售出库"), 2);
}

TEST_P(NavigationPanel, ButtonOfAnItemTheRoleDoesNotGrantDoesNothing) {
    show_main_window(";m_910403");
    tl::test::ScriptedMessages script;
    script.strict = true;
    click("SpeedButton7");
    click("SpeedButton74");
    EXPECT_TRUE(windows.created.isEmpty());
    EXPECT_EQ(scalar("select count(*) from csys_log").toInt(), 0);
}

TEST_P(NavigationPanel, ButtonsOfWindowsNotInTheProgramAreOutOfUseLikeTheirItems) {
    // SetUp opened this panel with every window registered, so it is deleted and the registry
    // emptied before a new panel is opened with a single window known.
    delete frm_daohang.data();
    clear_window_registry();
    windows.register_only({"Tfrm_jxc_xs_ck_zhu"});
    open_navigation_panel();
    show_main_window(";m_910403;m_910402;m_910106");
    const auto enabled = [](const char* name) { return frm_daohang->findChild<QToolButton*>(name)->isEnabled(); };
    EXPECT_TRUE(enabled("SpeedButton8"));   // 销售开单, its window is there
    EXPECT_FALSE(enabled("SpeedButton7"));  // 销售订单, granted but its window is not
    EXPECT_TRUE(enabled("SpeedButton77"));  // 打印机设置, the main window's own
    EXPECT_FALSE(frm_main->menu_action("m_910402")->isVisible());
}

TEST_P(NavigationPanel, GroupButtonsSwitchPanelsAndHeadings) {
    int buttons = 0;
    for (const NavigationGroup& g : navigation_groups()) {
        for (const NavigationButton& b : g.buttons) {
            ++buttons;
            ASSERT_TRUE(frm_daohang->findChild<QToolButton*>(b.name)) << b.name;
            // Every button must name an existing menu item, since the item's command is what it
            // runs.
            EXPECT_TRUE(frm_main->menu_action(b.item)) << b.item;
        }
    }
    EXPECT_EQ(buttons, 74);
    EXPECT_EQ(current_panel(), "Panel_cg");
    click("bt_xs");
    EXPECT_EQ(current_panel(), "Panel_xs");
    EXPECT_EQ(frm_daohang->findChild<QLabel*>("lb_xs")->text(), "  销售管理    ");
    EXPECT_EQ(frm_daohang->findChild<QToolButton*>("SpeedButton8")->text(), "销售开单");
}

TEST_P(NavigationPanel, ReopenedPanelIsAtTheTopLeftWithThePurchaseGroup) {
    show_main_window("");
    click("bt_xj");
    // The sub-window is moved away and another group chosen first, so that the position and panel
    // checked below can only come from reopening.
    frm_daohang->subWindow()->move(200, 150);
    frm_daohang->close();
    // Closing only schedules the deletion; delivering it here makes frm_daohang null, so the
    // button has to build a new panel.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frm_daohang.isNull());
    frm_main->findChild<QPushButton*>("BitBtn1")->click();
    ASSERT_FALSE(frm_daohang.isNull());
    EXPECT_EQ(frm_daohang->subWindow()->geometry(), QRect(0, 0, 926, 587));
    EXPECT_EQ(current_panel(), "Panel_cg");
    EXPECT_EQ(frm_daohang->windowTitle(), "导航");
}

TL_ENGINES(NavigationPanel);
