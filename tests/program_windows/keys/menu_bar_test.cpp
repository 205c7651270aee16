// The main window's menu bar as the operator reaches it: the 导航 button at its right end opens
// the navigation window, the one of the sign-in with its banner and version, whatever state the
// host's windows are in (a maximised window's own buttons stand beside it), and F10 gives the
// keys to the bar so that a menu's letter opens that menu.
#include "platform/ui/mdi_host.h"
#include "program_windows/operator_input.h"
#include "program_windows/window_walk.h"
#include "shell/main_window.h"
#include "shell/navigation_panel.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace tl::test {
namespace {

using tl::shell::frm_daohang;
using tl::shell::frm_main;

class MenuBar : public RegisteredWindowsTest {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        signInToDemoRows();
        showMainWindow();
    }

    // The menu bar's control under the middle of `w`, where a click on it lands.
    static QWidget* under(QWidget* w) { return QApplication::widgetAt(w->mapToGlobal(w->rect().center())); }
    // The buttons a maximised child puts on the menu bar: minimise, restore, close.
    static QWidget* childButtons() {
        for (QWidget* w : frm_main->menuBar()->findChildren<QWidget*>())
            if (w->isVisible() && QLatin1String(w->metaObject()->className()) == "QMdi::ControllerWidget") return w;
        return nullptr;
    }
    // The menu the bar shows dropped open; nullptr for none.
    static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    static void closeMenus() {
        while (QApplication::activePopupWidget()) press_key(Qt::Key_Escape);
    }
};

TEST_P(MenuBar, NavigationButtonOpensTheFullNavigationWindowInEveryHostState) {
    auto* button = frm_main->findChild<QPushButton*>("BitBtn1");
    ASSERT_TRUE(button);
    for (const HostState state : {HostState::Normal, HostState::Maximised, HostState::Minimised}) {
        SCOPED_TRACE(host_state_name(state));
        if (frm_daohang) frm_daohang->close();
        settle();
        const QPointer<tl::ui::MdiChildWindow> other = show_other_child(state);
        ASSERT_TRUE(button->isVisible());
        ASSERT_EQ(under(button), button) << "the click lands on " << control_name(under(button));
        click_at(button, button->rect().center());
        ASSERT_TRUE(frm_daohang);
        EXPECT_EQ(frm_daohang->findChild<QLabel*>("lb_banben")->text().toStdString(), "【V1.0通用版】");
        EXPECT_FALSE(frm_daohang->findChild<QLabel*>("Image1")->pixmap().isNull());
        QMdiSubWindow* frame = frm_daohang->subWindow();
        EXPECT_EQ(frm_main->findChild<tl::ui::MdiHost*>()->activeSubWindow(), frame);
        if (state == HostState::Maximised) {
            ASSERT_TRUE(frame->isMaximized());
            // its own buttons beside 导航, the middle one restoring it
            QWidget* buttons = childButtons();
            ASSERT_TRUE(buttons);
            EXPECT_EQ(under(button), button);
            click_at(buttons, buttons->rect().center());
            EXPECT_FALSE(frame->isMaximized() || frame->isMinimized()) << "the middle button did not restore it";
            EXPECT_TRUE(frame->isVisible());
        }
        delete other.data();
    }
}

// With a document open, whose tool bar answers Alt+S (查询[S]), F10 and S open 销售管理; the
// arrows still walk the bar, and Escape or F10 again gives the keys back to the document.
TEST_P(MenuBar, F10ThenAMenusLetterOpensThatMenu) {
    choose_by_keys(frm_main->menuBar(), frm_main->menu_action("m_910302"));
    settle();
    QWidget* document = QApplication::focusWidget();
    ASSERT_TRUE(document);
    QAction* sales = menu_holding(frm_main->menuBar(), frm_main->menu_action("m_910403"));
    ASSERT_TRUE(sales);
    press_key(Qt::Key_F10);
    EXPECT_EQ(openMenu(), nullptr) << "F10 dropped a menu open";
    press_key(Qt::Key_S);
    EXPECT_EQ(openMenu(), sales->menu()) << "F10 then S opened "
                                         << (openMenu() ? openMenu()->title().toStdString() : "nothing");
    closeMenus();
    press_key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), document) << control_name(QApplication::focusWidget());

    press_key(Qt::Key_F10);
    press_key(Qt::Key_Right);
    press_key(Qt::Key_Down);
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(openMenu(), frm_main->menuBar()->actions().at(1)->menu());
    closeMenus();
    press_key(Qt::Key_F10);  // as Escape does
    EXPECT_EQ(QApplication::focusWidget(), document) << control_name(QApplication::focusWidget());
}

TL_ENGINES(MenuBar);

}  // namespace
}  // namespace tl::test
