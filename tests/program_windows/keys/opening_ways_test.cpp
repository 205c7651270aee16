// However the operator opens a window in the main window, it starts in the same field: chosen
// from the menu with the mouse or walked to with the keys, from the navigation panel, or
// started anew with 增加 from its lines; whether the host's other windows are normal,
// maximised or minimised.
#include "platform/ui/mdi_host.h"
#include "program_windows/operator_input.h"
#include "program_windows/window_walk.h"
#include "shell/main_window.h"
#include "shell/navigation_panel.h"
#include "support/message_script_guard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

namespace tl::test {
namespace {

using tl::shell::frm_daohang;
using tl::shell::frm_main;

struct Opening {
    const char* item;    // its menu item
    const char* group;   // its group and its button on the navigation panel
    const char* button;
    const char* startsIn;
};

const Opening kOpenings[] = {{"m_910302", "bt_cg", "SpeedButton1", "combox_kid"},    // 采购入库
                             {"m_910403", "bt_xs", "SpeedButton8", "combox_kid"},    // 销售出库
                             {"m_910502", "bt_ck", "SpeedButton18", "combox_kid"},   // 盘点单
                             {"m_910704", "bt_xj", "SpeedButton28", "dtp_begrq"}};  // 银行存取款报表

enum class Way { MenuByMouse, MenuByKeys, NavigationPanel };

class OpeningWays : public RegisteredWindowsTest {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        showMainWindow();
        tl::shell::create_navigation_panel();
        settle();
    }

    QMenuBar* bar() const { return frm_main->menuBar(); }

    void open(const Opening& o, Way way) {
        QAction* item = frm_main->menu_action(o.item);
        ASSERT_NE(item, nullptr) << o.item;
        switch (way) {
        case Way::MenuByMouse: {
            QAction* menu = menu_holding(bar(), item);
            ASSERT_NE(menu, nullptr);
            click_at(bar(), bar()->actionGeometry(menu).center());
            click_at(menu->menu(), menu->menu()->actionGeometry(item).center());
            break;
        }
        case Way::MenuByKeys: choose_by_keys(bar(), item); break;
        case Way::NavigationPanel: {
            // 导航 brings the panel forward (a maximised window's buttons take its place on the menu bar).
            tl::shell::open_navigation_panel();
            settle();
            for (const char* name : {o.group, o.button}) {
                auto* button = frm_daohang->findChild<QAbstractButton*>(name);
                ASSERT_NE(button, nullptr) << name;
                click_at(button, button->rect().center());
            }
            break;
        }
        }
        settle();
    }

    // The window the host shows in front.
    static QWidget* active_window() {
        QMdiSubWindow* frame = frm_main->findChild<tl::ui::MdiHost*>()->activeSubWindow();
        return frame ? frame->widget() : nullptr;
    }

    static void expect_starts_in(QWidget* window, const char* field, const char* after) {
        QWidget* at = QApplication::focusWidget();
        EXPECT_TRUE(window && window->isAncestorOf(at) && at->objectName() == QLatin1String(field))
            << after << ": the focus on " << control_name(at) << ", not " << field;
    }
};

TEST_P(OpeningWays, AWindowStartsInTheSameFieldHoweverItWasOpened) {
    ScriptedMessages quiet;
    quiet.unexpected = [](const tl::ui::Shown&) {};
    for (const HostState state : {HostState::Normal, HostState::Maximised, HostState::Minimised}) {
        SCOPED_TRACE(host_state_name(state));
        const QPointer<tl::ui::MdiChildWindow> other = show_other_child(state);
        for (const Opening& o : kOpenings) {
            SCOPED_TRACE(o.item);
            for (const Way way : {Way::MenuByMouse, Way::MenuByKeys, Way::NavigationPanel}) {
                SCOPED_TRACE(static_cast<int>(way));
                open(o, way);
                const QPointer<QWidget> window = active_window();
                expect_starts_in(window, o.startsIn, "opened");
                if (window && state == HostState::Maximised) EXPECT_TRUE(window->parentWidget()->isMaximized());
                // From the lines, 增加 starts a new document where the window opened.
                auto* lines = window ? window->findChild<QAbstractItemView*>("DBGridEh1") : nullptr;
                auto* add = window ? window->findChild<QToolButton*>("tb_add") : nullptr;
                if (lines && add && add->isEnabled() && window->findChild<QAction*>("Action_rowadd")) {
                    click_at(lines->viewport(), {20, 10});
                    click_at(add, add->rect().center());
                    expect_starts_in(window, o.startsIn, "增加");
                }
                if (window) window->close();
                settle();
            }
        }
        if (other) other->close();
    }
}

TL_ENGINES(OpeningWays);

}  // namespace
}  // namespace tl::test
