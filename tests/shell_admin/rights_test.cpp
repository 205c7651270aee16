#include "admin_fixture.h"
#include "platform/ui/action_bar.h"
#include "shell/rights.h"
#include "shell/sign_in_context.h"

#include <QAction>

using namespace tl::shell;

namespace tl::test {

class Rights : public AdminWindowTest {};

// A role's rights are read at sign-in: a window shows a gated command only when the role
// has its right, and a change to the role reaches the operator at the next sign-in.
TEST_P(Rights, GatedCommandsFollowTheRoleReadAtSignIn) {
    exec("update csys_role set bit_del=0 where autoid=1");
    QWidget window;
    tl::ui::ActionBar bar(&window);
    bar.add("Action_add", "增加[&A]", [] {});
    bar.add("Action_del", "删除[&D]", [] {});
    const auto apply = [&] { apply_rights(bar, {{"Action_add", Right::Add}, {"Action_del", Right::Delete}}); };
    apply();  // signed in before the change: may still delete
    EXPECT_TRUE(bar.action("Action_del")->isEnabled());
    load_sign_in_context("admin");  // the next sign-in
    apply();
    EXPECT_FALSE(bar.action("Action_del")->isVisible());
    EXPECT_FALSE(bar.action("Action_del")->isEnabled());
    EXPECT_TRUE(bar.action("Action_add")->isVisible());
}

TL_ENGINES(Rights);

}  // namespace tl::test
