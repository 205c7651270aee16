// A window that menu items open is refused, however it is reached, to an operator
// whose role the menu would not show one of those items.
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "shell_fixture.h"

using namespace tl::shell;

class WindowRights : public tl::test::ShellTest {};

TEST_P(WindowRights, AWindowOpensOnlyWhereTheMenuWouldShowOneOfItsItems) {
    windows.register_all();
    windows.register_only({"Tfrm_zl_hp_edit"});  // an editor that no menu item opens
    exec("update csys_menu set bit_en=0 where m_code='m_910404'");
    const struct {
        const char* role;
        const char* window;
        const char* refusal;  // nullptr: the window opens
    } cases[] = {
        {";m_910403", "Tfrm_jxc_xs_ck_zhu", nullptr},
        {";m_910403", "Tfrm_jxc_xs_yd_zhu", "您没有使用“销售订单”的权限。"},
        {";m_930104", "Tfrm_jxc_xs_yd_zhu", nullptr},  // the other item that opens it
        {";m_910403", "Tfrm_zl_h_kind", "您没有使用“货品类别”的权限。"},
        {"", "Tfrm_rep_set", "您没有使用“自定义报表”的权限。"},
        {";m_910404", "Tfrm_jxc_xs_th_zhu", "您没有使用“销售退货”的权限。"},  // its catalogue row is disabled
        {"", "Tfrm_zl_hp_edit", nullptr},
    };
    for (const auto& c : cases) {
        cur_role_jxc = c.role;
        tl::test::ScriptedMessages script;
        QWidget* opened = open_registered_window(c.window, nullptr);
        const std::string at = std::string(c.role) + " " + c.window;
        if (c.refusal) {
            EXPECT_EQ(opened, nullptr) << at;
            EXPECT_EQ(script.texts(), QStringList{c.refusal}) << at;
            EXPECT_EQ(windows.window(c.window), nullptr) << at;
        } else {
            EXPECT_NE(opened, nullptr) << at;
            EXPECT_TRUE(script.texts().isEmpty()) << at;
        }
    }
}

TL_ENGINES(WindowRights);
