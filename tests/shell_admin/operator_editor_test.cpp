/*
 * Drives the operator editor through its boxes and its save button, then reads csys_user to see
 * what was stored. An empty id opens the editor for adding, an autoid for changing that row.
 * save() returns the text of the refusal label, while the question and the success message go
 * through the scripted messages, so a test can tell what was refused from what was asked. The
 * fixture counts the editor's callbacks in saves, which must move only when a row was written.
 */
#include "admin_fixture.h"
#include "shell/admin/operator_editor.h"
#include "shell/password_hash.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace tl::shell;

namespace tl::test {

class OperatorEditor : public AdminWindowTest {
protected:
    void SetUp() override {
        AdminWindowTest::SetUp();
        if (IsSkipped()) return;
        exec("insert into csys_role (name) values ('收银')");
        exec("insert into csys_role (name, bit_en) values ('停用角色', 0)");
        // The operator sits on a disabled role, which the editor must still show when changing it.
        exec("insert into csys_user (usercode, username, password, wid, roleid) "
             "values ('u1', '张三', ?, 1, (select autoid from csys_role where name='停用角色'))",
             {hash_password("旧密码")});
        u1 = scalar("select autoid from csys_user where usercode='u1'").toString();
    }
    std::unique_ptr<Tfrm_csys_user_edit> open(const QString& id) {
        // The callback points back to the fixture, so the editor must not outlive the test; the
        // unique_ptr destroys it at the end of its scope.
        auto editor = std::make_unique<Tfrm_csys_user_edit>(nullptr, id, [this] { ++saves; });
        editor->show();
        return editor;
    }
    static QLineEdit* box(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(name); }
    static QComboBox* combo(QWidget* w, const char* name) { return w->findChild<QComboBox*>(name); }
    static void choose(QWidget* w, const char* name, const QString& text) {
        QComboBox* c = combo(w, name);
        // findText gives -1 for a text that is not offered, which clears the choice instead of
        // failing here.
        c->setCurrentIndex(c->findText(text));
    }
    // Presses 保存 and returns the refusal shown, empty when there was none.
    static QString save(QWidget* w) {
        w->findChild<QPushButton*>("btn_ok")->click();
        QLabel* refusal = w->findChild<QLabel*>("lb_err");
        // isVisibleTo asks whether the label would show along with the window, so the answer does
        // not depend on the window being on screen.
        return refusal->isVisibleTo(w) ? refusal->text() : QString();
    }
    QString stored(const QString& column, const QString& code) {
        return scalar("select " + column + " from csys_user where usercode=?", {code}).toString();
    }

    QString u1;
    int saves = 0;
};

TEST_P(OperatorEditor, AddingRefusesEachMissingFieldAndATakenCodeThenStoresAHash) {
    ScriptedMessages script;
    auto editor = open({});
    QWidget* w = editor.get();
    EXPECT_TRUE(combo(w, "combox_role")->findText("停用角色") < 0);  // a disabled role is not offered
    // Each save meets the next check in turn: empty code, outlet, role, the taken code u1, and the
    // password once the code is free.
    QStringList refusals;
    refusals << save(w);
    box(w, "Edit_usercode")->setText("u1");
    refusals << save(w);
    choose(w, "combox_wd", "1001-总部");
    refusals << save(w);
    choose(w, "combox_role", "收银");
    refusals << save(w);
    box(w, "Edit_usercode")->setText("u9");
    refusals << save(w);
    EXPECT_EQ(refusals, QStringList({"操作员编码不能为空，请重新录入！", "单位名称不能为空，请重新选择！",
                                     "角色名称不能为空，请重新选择！", "用户编码已经存在，请重新录入！",
                                     "操作员密码不能为空，请重新录入！"}));
    // Refusals come before the confirming question, so five refused saves leave the script unused
    // and the count at 0.
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_EQ(saves, 0);
    box(w, "Edit_password")->setText("新人'密码");
    script.answer(true);
    EXPECT_EQ(save(w), "");
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行成功！"}));
    EXPECT_EQ(saves, 1);
    const QString hash = stored("password", "u9");
    EXPECT_NE(hash, "新人'密码");
    EXPECT_TRUE(password_matches("新人'密码", hash));
    EXPECT_EQ(stored("username", "u9"), "");  // a name is not required
    EXPECT_EQ(stored("bit_en", "u9"), "1");
    EXPECT_EQ(save(w), "用户编码已经存在，请重新录入！");  // the editor stays on adding
}

TEST_P(OperatorEditor, ChangingKeepsThePasswordLeftEmptyAndRefusesAnotherOperatorsCode) {
    ScriptedMessages script;
    auto editor = open(u1);
    QWidget* w = editor.get();
    EXPECT_EQ(box(w, "Edit_usercode")->text(), "u1");
    // An empty password box means unchanged here, whereas adding refuses it.
    EXPECT_TRUE(box(w, "Edit_password")->text().isEmpty());
    EXPECT_EQ(combo(w, "combox_role")->currentText(), "停用角色");  // shown though no longer offered
    EXPECT_EQ(combo(w, "combox_wd")->currentText(), "1001-总部");
    box(w, "Edit_usercode")->setText("admin");
    EXPECT_EQ(save(w), "用户编码已经存在，请重新录入！");
    box(w, "Edit_usercode")->setText("u1x");
    box(w, "Edit_username")->setText("张三丰");
    w->findChild<QRadioButton*>("rb_stop")->setChecked(true);
    // Read under the old code before saving, because the same row answers to u1x afterwards.
    const QString hash = stored("password", "u1");
    script.answer(true);
    EXPECT_EQ(save(w), "");
    EXPECT_EQ(stored("password", "u1x"), hash);
    EXPECT_EQ(stored("username", "u1x"), "张三丰");
    EXPECT_EQ(stored("bit_en", "u1x"), "0");
    box(w, "Edit_password")->setText("另一个");
    script.answer(true);
    EXPECT_EQ(save(w), "");
    EXPECT_TRUE(password_matches("另一个", stored("password", "u1x")));
    // Only the two confirmed saves count; the one refused for the code admin does not.
    EXPECT_EQ(saves, 2);
}

// Whoever looks at the screen while an operator is added or changed does not read the
// password typed.
TEST_P(OperatorEditor, ThePasswordBoxHidesWhatIsTyped) {
    for (const QString& id : {QString(), u1}) {
        auto editor = open(id);
        QLineEdit* password = box(editor.get(), "Edit_password");
        QTest::keyClicks(password, "secret");
        EXPECT_EQ(password->text(), "secret");
        // displayText is what the box paints: it must differ from the text held, yet still show
        // that something was typed.
        EXPECT_FALSE(password->displayText().contains("secret")) << id.toStdString();
        EXPECT_FALSE(password->displayText().isEmpty());
    }
}

TEST_P(OperatorEditor, SystemOperatorStaysEnabledOnTheSystemRole) {
    ScriptedMessages script;
    auto editor = open(kSystemOperatorId);
    QWidget* w = editor.get();
    EXPECT_EQ(combo(w, "combox_role")->currentText(), "系统管理员");
    w->findChild<QRadioButton*>("rb_stop")->setChecked(true);
    // Only one answer is scripted below, because both refusals, for disabling and for another
    // role, come without a question.
    EXPECT_EQ(save(w), "本数据是系统数据，不能修改！");
    w->findChild<QRadioButton*>("rb_use")->setChecked(true);
    choose(w, "combox_role", "收银");
    EXPECT_EQ(save(w), "本数据是系统数据，不能修改！");
    choose(w, "combox_role", "系统管理员");
    box(w, "Edit_username")->setText("管理员");
    script.answer(true);
    EXPECT_EQ(save(w), "");
    // Name, role and state run together: 管理员, role 1, enabled 1.
    EXPECT_EQ(scalar("select username||roleid||bit_en from csys_user where autoid=0").toString(), "管理员11");
}

TL_ENGINES(OperatorEditor);

}  // namespace tl::test
