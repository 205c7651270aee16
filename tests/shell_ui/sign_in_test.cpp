/*
 * Signing in is tested through the dialog, from the list of account sets to the values a
 * successful sign-in leaves behind. Success fills the cur_ variables and the status bar and writes
 * a log row; a refusal shows a message and leaves the context as it was. Message scripts catch the
 * message boxes, and the database is read afterwards to check stored passwords and log rows. Tests
 * that need other users or sets insert them before the dialog is used.
 */
#include "platform/os/host.h"
#include "shell/dm.h"
#include "shell/main_window.h"
#include "shell/password_hash.h"
#include "shell/sign_in.h"
#include "shell/sign_in_context.h"
#include "shell_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tl::shell;

class SignIn : public tl::test::ShellTest {};

TEST_P(SignIn, SystemOperatorSignsInWithTheEmptyPassword) {
    tl::test::ScriptedMessages script;
    ASSERT_TRUE(sign_in_as("admin", ""));
    EXPECT_EQ(dm->chosen_db_name, dbName);
    EXPECT_EQ(cur_uid, "0");
    EXPECT_EQ(cur_usercode, "admin");
    EXPECT_EQ(cur_username, "系统管理员");
    EXPECT_EQ(cur_wid, "1");
    EXPECT_EQ(cur_wcode, "1001");
    EXPECT_EQ(cur_wd, "总部");
    EXPECT_TRUE(cur_role_jxc.startsWith(";m_9101;m_910101;"));
    EXPECT_TRUE(cur_bit_add && cur_bit_edit && cur_bit_del && cur_bit_select && cur_bit_print && cur_bit_sh);
    EXPECT_FALSE(cur_bit_pos);
    EXPECT_TRUE(cur_period.contains("年") && cur_period.endsWith("月"));
    EXPECT_EQ(frm_main->status_panel(0), "操作员：系统管理员[总部]");
    EXPECT_EQ(frm_main->status_panel(1), "会计期间：" + cur_period);
    // isVisibleTo asks whether the label itself is shown within the main window, so the answer
    // does not depend on the main window being on screen.
    EXPECT_TRUE(frm_main->findChild<QLabel*>("StatusBar1_panel1")->isVisibleTo(frm_main)) << "the period is shown";
    EXPECT_TRUE(frm_main->status_panel(2).startsWith("业务日期："));
    EXPECT_EQ(frm_main->status_panel(3), "帐套信息：测试帐套");
    const auto log = dm->adoc_main->select("select usercode,username,ip,computer,rq from csys_log where neirong='系统登录'");
    ASSERT_EQ(log.rows.size(), 1);
    const QVariantList& row = log.rows[0];
    EXPECT_EQ(row[0].toString(), "admin");
    EXPECT_EQ(row[1].toString(), "系统管理员");
    EXPECT_EQ(row[2].toString(), tl::os::local_ip());
    EXPECT_EQ(row[3].toString(), tl::os::local_host_name());
    EXPECT_FALSE(row[4].isNull());
}

TEST_P(SignIn, BusinessDateInTheStatusBarIsChineseWhateverTheLocale) {
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        // A default-constructed QLocale is a copy of the current default, kept so that it can be
        // put back and later tests do not run under a foreign locale.
        const QLocale before;
        QLocale::setDefault(locale);
        tl::test::ScriptedMessages script;
        ASSERT_TRUE(sign_in_as("admin", ""));
        EXPECT_EQ(frm_main->status_panel(2), "业务日期：" + QDate::currentDate().toString("yyyy-MM-dd"))
            << locale.name().toStdString();
        QLocale::setDefault(before);
    }
}

TEST_P(SignIn, AccountSetListComesFromTheCatalog) {
    Tfrm_denglu dialog;
    dialog.show();
    auto* box = dialog.findChild<QComboBox*>("combox_dbname");
    ASSERT_EQ(box->count(), 1);
    EXPECT_EQ(box->itemText(0), "测试帐套");
    EXPECT_EQ(box->currentText(), "测试帐套") << "the only set is chosen";
    dm->adoc_dataset->exec("insert into work_db_sys (zt_name, db_name) values (?, ?)", {"第二帐套", "second"});
    // The list is read when the dialog is shown, so a set added to the catalog appears only after
    // hiding and showing it again.
    dialog.hide();
    dialog.show();
    EXPECT_EQ(box->count(), 2);
    EXPECT_TRUE(box->currentText().isEmpty()) << "of several sets the operator chooses";
}

// Enter moves from the set to the code to the password, each reached with its text selected,
// and signs in from there.
TEST_P(SignIn, EnterMovesThroughTheDialogAndSignsIn) {
    Tfrm_denglu dialog;
    dialog.show();
    dialog.activateWindow();
    // Without an active window hasFocus stays false, however the focus is moved.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* box = dialog.findChild<QComboBox*>("combox_dbname");
    auto* code = dialog.findChild<QLineEdit*>("Edit_usercode");
    auto* password = dialog.findChild<QLineEdit*>("Edit_password");
    // The code is filled in beforehand so that the selected text can be checked when Enter reaches
    // the field.
    code->setText("admin");
    // The set can be typed by hand, so the combo box has a line edit inside it, and that is where
    // a typed Enter arrives.
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(code->hasFocus());
    EXPECT_EQ(code->selectedText(), "admin");
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_TRUE(password->hasFocus());
    tl::test::ScriptedMessages script;
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(cur_usercode, "admin");
}

// Every refusal: the same text, the dialog stays, nothing of the attempt is kept.
TEST_P(SignIn, RefusesWrongCodesAndPasswordsWithoutTouchingTheContext) {
    // This user has the right password but is not enabled, so the sign-in must fail on bit_en
    // alone.
    exec("insert into csys_user (usercode, username, password, wid, roleid, bit_en) values (?,?,?,1,1,0)",
         {"off", "停用者", hash_password("pw")});
    // The password column holds the bare text here instead of a hash. Typing the same text must
    // not match, which shows that the stored value is never compared as plain text.
    exec("insert into csys_user (usercode, username, password, wid, roleid, bit_en) values (?,?,?,1,1,1)",
         {"plain", "明文", "pw"});
    // The codes and passwords with quotes and comment marks must be treated as ordinary text:
    // "admin'--" is an unknown code, not admin with the rest of the query cut off. The others
    // cover a wrong password, the two users added above and a code that does not exist. The
    // message is the same in each case, so it does not tell which part was wrong.
    const struct {
        const char* code;
        const char* password;
    } refused[] = {
        {"admin'--", "x"}, {"admin'--", ""}, {"admin", "wrong"}, {"admin", "' or '1'='1"},
        {"' or 1=1 --", ""}, {"off", "pw"},  {"plain", "pw"},    {"nobody", ""},
    };
    // A recognisable value is set first, so that even an attempt that cleared the variable would
    // be noticed at the end.
    cur_usercode = "previous";
    for (const auto& r : refused) {
        tl::test::ScriptedMessages script;
        EXPECT_FALSE(sign_in_as(r.code, r.password)) << r.code << " / " << r.password;
        ASSERT_EQ(script.shown().size(), 1) << r.code;
        EXPECT_EQ(script.shown()[0].text, "此用户编码或密码错误，请重新录入");
        EXPECT_EQ(script.shown()[0].title, "提示");
        EXPECT_EQ(script.shown()[0].icon, tl::ui::Icon::Error);
    }
    EXPECT_EQ(cur_usercode, "previous");
    EXPECT_EQ(log_rows("系统登录"), 0);
}

// A hash of an earlier scheme or cost gives way to a current one at the first sign-in
// that matches it; a refused attempt leaves it alone.
TEST_P(SignIn, OutdatedHashIsRenewedBySigningIn) {
    // The empty password matches this stored value, so the right sign-in succeeds and only the
    // form of the hash is out of date.
    const QString old_admin = "pbkdf2-sha256$20000$93e6e88678073f7e1a740042027ded02$"
                              "bb3f7291b04c0bc37c53f5fcd139f5bcb69e06cf02387626c8a28e71ff3a6606";  // ""
    exec("update csys_user set password=? where usercode='admin'", {old_admin});
    {
        tl::test::ScriptedMessages script;
        EXPECT_FALSE(sign_in_as("admin", "wrong"));
    }
    // A wrong password proves nothing about the stored value, so it must still be the old text,
    // character for character.
    EXPECT_EQ(scalar("select password from csys_user where usercode='admin'").toString(), old_admin);
    // The first pass signs in against the old hash and replaces it; the second must succeed
    // against the replacement, which shows that the renewed hash still belongs to the same
    // password.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tl::test::ScriptedMessages script;
        ASSERT_TRUE(sign_in_as("admin", "")) << "attempt " << attempt;
        const QString stored = scalar("select password from csys_user where usercode='admin'").toString();
        EXPECT_FALSE(password_hash_outdated(stored));
        EXPECT_TRUE(password_matches("", stored));
    }
}

TEST_P(SignIn, EmptyAccountSetNameIsRefused) {
    tl::test::ScriptedMessages script;
    EXPECT_FALSE(sign_in_as("admin", "", ""));
    EXPECT_EQ(script.texts(), QStringList{"请选择帐套信息!"});
    EXPECT_EQ(script.shown()[0].title, "提示信息");
}

// A set that cannot be signed in to says why in Chinese, and the dialog stays: a name typed
// by hand that the catalog does not list, or a listed set whose database is gone.
TEST_P(SignIn, ASetThatDoesNotExistIsToldInChinese) {
    // The catalog lists this set, but no database of that name was created.
    dm->adoc_dataset->exec("insert into work_db_sys (zt_name, db_name) values (?, ?)", {"旧帐套", "zt_gone"});
    // The reason depends on the engine: SQLite names the file it could not find, the other engine
    // names its server.
    const QString gone =
        GetParam() == tl::db::Engine::Sqlite
            ? "数据库“zt_gone”不存在（找不到文件 " + QDir(server.sqliteFolder).filePath("zt_gone.db") + "）。"
            : "数据库服务器 " + server_text() + " 上没有数据库“zt_gone”。";
    // The two cases fail at different points. An unlisted name leads to no database name at all,
    // hence the empty string; a listed one gets as far as zt_gone before the connection fails.
    const struct {
        QString set;
        QString database;
        QString reason;
    } cases[] = {{"没有的帐套", "", "帐套“没有的帐套”不存在。"}, {"旧帐套", "zt_gone", gone}};
    for (const auto& c : cases) {
        tl::test::ScriptedMessages script;
        EXPECT_FALSE(sign_in_as("admin", "", c.set));
        // The general message comes first and the reason second, in two separate boxes.
        EXPECT_EQ(script.texts(), QStringList({"连接帐套数据库失败!", c.reason}));
        ASSERT_EQ(script.shown().size(), 2);
        EXPECT_EQ(script.shown()[1].icon, tl::ui::Icon::Error);
        // The name looked up stays in chosen_db_name even though connecting failed, so that field
        // alone does not mean a set is open; db_connected does.
        EXPECT_EQ(dm->chosen_db_name, c.database);
        EXPECT_FALSE(dm->db_connected);
        EXPECT_FALSE(dm->adoc_main->isOpen());
    }
}

TL_ENGINES(SignIn);
