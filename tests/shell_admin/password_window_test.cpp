/*
 * Changes the admin's password through the window and checks which complaint comes first, what is
 * stored and what stays as it was. change() fills the boxes and clicks 确定, and stored() reads the
 * password column back to compare it with the state before. The attempts share one window and
 * build on each other, since a later one depends on the password an earlier one left behind.
 */
#include "admin_fixture.h"
#include "shell/admin/password_window.h"
#include "shell/password_hash.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tl::shell;

namespace tl::test {

class PasswordWindow : public AdminWindowTest {
protected:
    // Fills the three boxes and presses 确定.
    static void change(QWidget* w, const QString& old_password, const QString& new_password, const QString& confirmation) {
        w->findChild<QLineEdit*>("edit_pass")->setText(old_password);
        w->findChild<QLineEdit*>("Edit_passnew")->setText(new_password);
        w->findChild<QLineEdit*>("Edit_passok")->setText(confirmation);
        w->findChild<QPushButton*>("btn_ok")->click();
    }
    QString stored() { return scalar("select password from csys_user where autoid=0").toString(); }
};

// admin starts with the empty password.
TEST_P(PasswordWindow, ChecksTheOldPasswordThenTheConfirmationThenTheNewOneAndStoresAHash) {
    const QString before = stored();
    ScriptedMessages script;
    auto* w = new Tfrm_csys_up_pass(nullptr);
    w->show();
    EXPECT_EQ(w->findChild<QLabel*>("lb_username")->text(), "系统管理员");
    // This attempt has a wrong old password and also a confirmation that differs, but only the
    // first is reported: checking stops at the first fault. The next two attempts each get one
    // check further.
    change(w, "不对", "a1", "a2");
    change(w, "", "a1", "a2");
    change(w, "", "", "");
    EXPECT_EQ(script.texts(), QStringList({"原密码不正确，请重新录入。", "新密码和确认新密码不一致，请重新录入。",
                                           "新密码不能为空，请重新录入。"}));
    EXPECT_EQ(script.shown().first().icon, tl::ui::Icon::Error);
    EXPECT_EQ(stored(), before);
    script.clear();
    script.answer(true);
    // The quote mark in the password would break a statement that had the text pasted into it.
    change(w, "", "新'密码", "新'密码");
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行成功！"}));
    EXPECT_TRUE(password_matches("新'密码", stored()));
    EXPECT_FALSE(stored().contains("新"));
    EXPECT_EQ(cur_usercode, "admin");  // the sign-in context stays
    script.clear();
    change(w, "", "b", "b");  // the old password is now the new one
    EXPECT_EQ(script.texts(), QStringList{"原密码不正确，请重新录入。"});
    w->close();
}

TL_ENGINES(PasswordWindow);

}  // namespace tl::test
