// The administration program's windows, driven offscreen by their controls' names.
#include "bookwarden/about_box.h"
#include "bookwarden/backup_dialogs.h"
#include "bookwarden/bookwarden_dm.h"
#include "bookwarden/main_window.h"
#include "bookwarden/new_set_dialog.h"
#include "bookwarden/restore.h"
#include "bookwarden/server_dialogs.h"
#include "bookwarden/setup_window.h"
#include "bookwarden/sign_in_dialog.h"
#include "form_driver.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/ini_file.h"
#include "shell/readme_viewer.h"
#include "shell/startup.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"
#include "windows_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace tl::bookwarden;
using tl::shell::config_path;

namespace tl::test {
namespace {

// Why a server given as "127.0.0.1:1", where nothing listens, does not connect.
const QString kNoAnswerAtPortOne = "无法连接数据库服务器 127.0.0.1:1：服务器没有响应。";

// The first three presses each get one check further: the server's name, the user, then the
// connection itself. The config file may appear only after the fourth.
TEST_P(BookwardenWindows, TheFirstRunDialogWritesConfigOnlyForSettingsThatConnect) {
    ScriptedMessages script;
    TFrm_system_denglu_server dialog;
    type(dialog, "ComboBox_server", "");
    click(dialog, "BitBtn1");
    type(dialog, "ComboBox_server", "127.0.0.1:1");  // nothing listens there
    // With the user empty as well, the message is about the user, so the boxes are checked before
    // a connection is tried.
    type(dialog, "edit_user", "");
    click(dialog, "BitBtn1");
    type(dialog, "edit_user", "sa");
    click(dialog, "BitBtn1");
    // Checked after three refusals and before the settings that work, since the last press creates
    // the file.
    EXPECT_FALSE(QFile::exists(config_path()));
    type(dialog, "edit_user", server.user);  // the embedded engine has no login
    type(dialog, "ComboBox_server", server_text());
    type(dialog, "edit_pass", server.password);
    click(dialog, "BitBtn1");
    // The last press alone gives two messages, one for the connection and one for the file.
    EXPECT_EQ(script.texts(),
              QStringList({"服务器名不能为空", "数据库用户不能为空", "数据库密码或用户不正确。" + kNoAnswerAtPortOne,
                           "设置成功。", "配置文件已创建。"}));
    EXPECT_EQ(script.shown().last().title, "系统配置");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Reading it back through read_config shows that the server text and the password survive the
    // way into the file and out again.
    const auto written = tl::shell::read_config();
    EXPECT_EQ(written.server, server_text());
    EXPECT_EQ(written.password, server.password);
}

// Two buttons with different rules: Button1 writes the server as it was typed, BitBtn1 writes only
// after a successful connection.
TEST_P(BookwardenWindows, TheSettingsDialogShowsTheFileAndKeepsItWhenTheTestFails) {
    ScriptedMessages script;
    {
        Tfrm_server_set dialog;
        type(dialog, "ComboBox_server", "host_without_login");
        click(dialog, "Button1");  // 仅保存服务器项: as typed, without a test
    }
    const tl::ui::IniFile ini(config_path());
    // One section means that no login was written along with the server.
    EXPECT_EQ(ini.sections(), QStringList{"server"});
    EXPECT_EQ(ini.readString("server", "server"), "host_without_login");
    // The password holds Chinese characters and a blank, which the file has to keep for the dialog
    // to show it unchanged.
    tl::shell::write_config({server_text(), server.user, "密码 pw"});
    Tfrm_server_set dialog;
    dialog.show();
    EXPECT_EQ(dialog.findChild<QComboBox*>("ComboBox_server")->currentText(), server_text());
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edit_pass")->text(), "密码 pw");
    type(dialog, "ComboBox_server", "127.0.0.1:1");
    type(dialog, "edit_user", "sa");
    click(dialog, "BitBtn1");
    // The address that failed the test must not have replaced the one in the file.
    EXPECT_EQ(tl::shell::read_config().server, server_text());
    EXPECT_EQ(script.texts(),
              QStringList({"保存成功", "服务器，数据库名或密码等不对，请重新设置。" + kNoAnswerAtPortOne}));
}

// The login is compared with the one in the config file. Other capitals or a blank at the end make
// it a different login; an empty message marks the case that is let in.
TEST_P(BookwardenWindows, SignInComparesLoginAndPasswordExactly) {
    tl::shell::write_config({server_text(), "sa", "pw"});
    const struct {
        QString user, pass, message;
    } cases[] = {
        {"", "pw", "操作员不能为空！"},
        {"Sa", "pw", "用户或密码错误"},
        {"sa ", "pw", "用户或密码错误"},
        {"sa", "PW", "用户或密码错误"},
        {"sa", "pw", ""},
    };
    for (const auto& c : cases) {
        // A new script and a new dialog for each case keep an earlier message or result from
        // counting for a later one.
        ScriptedMessages script;
        TFrm_system_Denglu dialog;
        type(dialog, "edit_user", c.user);
        type(dialog, "edit_pass", c.pass);
        click(dialog, "BitBtn1");
        EXPECT_EQ(script.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.user.toStdString();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.message.isEmpty());
    }
}

// No session starts without settings that connect. Settings the server refused go, so that
// the next start asks for the server again; a server that does not answer may be back then,
// and the login stays.
TEST_P(BookwardenWindows, NoSessionAfterAClosedFirstRunOrAFailedServer) {
    ScriptedMessages script;
    TDM session;
    // There is no config file yet, so create() asks for the server; closing that dialog has to
    // make it return false.
    with_modal<TFrm_system_denglu_server>([&] { EXPECT_FALSE(session.create()); },
                                          [](TFrm_system_denglu_server& d) { click(d, "BitBtn2"); });
    // Nothing answers at this address, which counts as an outage and not as a refusal, so the file
    // has to survive the failed start.
    tl::shell::write_config({"127.0.0.1:1", "sa", "pw"});
    EXPECT_FALSE(session.create());
    EXPECT_EQ(tl::shell::read_config().password, "pw") << "an outage keeps the login";
    // The first message belongs to the closed dialog, the second to the server that did not
    // answer.
    EXPECT_EQ(script.texts(), QStringList({"联接失败!请重新设置服务器。", kNoAnswerAtPortOne}));

    // the password refused, or a folder the embedded engine cannot use
    QTemporaryDir files;
    // A plain file stands where the path needs a folder, so "file/data" can be neither created nor
    // opened.
    QFile blocker(files.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // Both branches give settings that are refused and not merely unanswered: an unusable folder
    // for SQLite, a password with one letter too many for PostgreSQL.
    tl::shell::write_config(server.engine == Engine::Sqlite
                                ? tl::shell::Config{"sqlite:" + blocker.fileName() + "/data", "", ""}
                                : tl::shell::Config{server_text(), server.user, server.password + "x"});
    EXPECT_FALSE(session.create());
    EXPECT_FALSE(QFile::exists(config_path()));
}

// The embedded engine has no login: a user line left from a server named before asks for
// none.
TEST_P(BookwardenWindows, TheEmbeddedEngineAsksForNoLogin) {
    QTemporaryDir files;
    tl::shell::write_config({"sqlite:" + files.path(), "sa", "pw"});
    ScriptedMessages script;
    TDM session;
    // create() has to succeed without any dialog although the file names a user and a password.
    EXPECT_FALSE(shows_modal([&] { EXPECT_TRUE(session.create()); }));
    EXPECT_EQ(script.texts(), QStringList{});
}

TEST_P(BookwardenWindows, TheSetupWindowCreatesMarksAndDeletesSets) {
    ScriptedMessages script;
    const QString db = fresh_db_name();
    // Registered before the dialog creates the database, so that it is known even if the test
    // stops halfway.
    drop_later(db);
    // a set in the embedded engine's files is on this machine, and says so
    const QString setServer = server.engine == Engine::Sqlite ? "本机" : server.host;
    {
        // This window lives only for the creation; the one opened further down has to read the new
        // set from the catalog, as the next start of the program would.
        TFrm_setup_data window;
        with_modal<TFrm_newzt>([&] { click(window, "Button_new"); },
                               [&](TFrm_newzt& d) {
                                   EXPECT_EQ(d.findChild<QLineEdit*>("DBEdit3")->text(), setServer);
                                   type(d, "DBEdit1", "新帐套");
                                   // A refused name leaves the dialog open, so it can be corrected
                                   // and confirmed in the same one.
                                   type(d, "DBEdit2", "1abc");
                                   click(d, "BitBtn_ok");
                                   EXPECT_TRUE(d.isVisible());
                                   type(d, "DBEdit2", db);
                                   click(d, "BitBtn_ok");
                               });
        EXPECT_EQ(script.texts(), QStringList({"数据库名称不能以数字开头。", "新帐套创建成功，配置帐套自动关闭。!"}));
        EXPECT_TRUE(tl::shell::terminate_requested()) << "the program ends after a creation";
        // The request outlives the window. Left standing, it would fail the check after the
        // declined deletion and make the one after the real deletion pass for nothing.
        tl::shell::clear_terminate_request();
    }
    script.clear();
    TFrm_setup_data window;
    auto* grid = window.findChild<QTableWidget*>("DBGrid_zhtao");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 0)->text(), "新帐套");
    EXPECT_EQ(grid->item(0, 2)->text(), setServer);
    // Creating a set does not make it the current one; that takes BitBtn_yes below.
    EXPECT_EQ(grid->item(0, 4)->text(), "否");
    click(window, "BitBtn_yes");
    EXPECT_EQ(grid->item(0, 4)->text(), "是");
    EXPECT_TRUE(grid->item(0, 0)->font().bold());
    // The mark has to reach the catalog and not just the grid, because the other windows take the
    // current set from there.
    EXPECT_EQ(dm.catalog->currentDatabase(), db);
    // Declining has to leave the row in place and must not ask the program to end.
    script.answer(false);
    click(window, "Button_del");
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_FALSE(tl::shell::terminate_requested()) << "nothing ends while nothing was done";
    script.answer(true);
    click(window, "Button_del");
    // The set must be gone from the catalog and its database from the server; either one alone
    // would leave half a set behind.
    EXPECT_TRUE(dm.catalog->list().isEmpty());
    EXPECT_FALSE(tl::db::server_admin::databaseExists(server, db));
    EXPECT_EQ(script.texts().last(), "删除套创建成功，配置帐套自动关闭。!");
    EXPECT_TRUE(tl::shell::terminate_requested()) << "the program ends after a deletion";
    tl::shell::clear_terminate_request();
}

// One run creates one set at most: after the new-set dialog the program ends whatever came
// of it, without a word after 取消, and saying so after a creation that failed.
TEST_P(BookwardenWindows, TheProgramEndsAfterTheNewSetDialogWhateverCameOfIt) {
    ScriptedMessages script;
    {
        TFrm_setup_data window;
        with_modal<TFrm_newzt>([&] { click(window, "Button_new"); }, [&](TFrm_newzt& d) { click(d, "BitBtn_cancel"); });
        // Cancelling says nothing, yet the request to end is made all the same.
        EXPECT_TRUE(script.texts().isEmpty());
        EXPECT_TRUE(tl::shell::terminate_requested()) << "取消";
        tl::shell::clear_terminate_request();
    }
    const QString db = fresh_db_name();
    drop_later(db);
    TFrm_setup_data window;
    with_modal<TFrm_newzt>([&] { click(window, "Button_new"); },
                           [&](TFrm_newzt& d) {
                               type(d, "DBEdit1", "新帐套");
                               type(d, "DBEdit2", db);
                               // This press only accepts the dialog; the creation starts after
                               // these steps have returned. The set made on the next line
                               // therefore comes first, and the creation meets a name already
                               // taken.
                               click(d, "BitBtn_ok");
                               new_set("新帐套", false);  // another administrator took the name meanwhile
                           });
    EXPECT_EQ(script.texts(),
              QStringList({"新建没有成功，请重试。", "该帐套名称已存在。",
                           "不允许连续创建多个帐套，如果创建出现问题，请关闭帐套系统重新登录进行创建。"}));
    // The failed creation must not leave a database that no set in the catalog refers to.
    EXPECT_FALSE(tl::db::server_admin::databaseExists(server, db));
    EXPECT_TRUE(tl::shell::terminate_requested()) << "a creation that failed";
    tl::shell::clear_terminate_request();
}

// One round through both dialogs: choose a file, back up, change the set, then restore and find
// the change gone. In between, the restore is refused once while a client is connected.
TEST_P(BookwardenWindows, BackupAndRestoreThroughTheDialogs) {
    ScriptedMessages script;
    const QString db = new_set("当前帐套");
    tl::ui::FileDialogScript files;
    TFrm_Data_BeiFen backup;
    auto* path = backup.findChild<QLineEdit*>("Edit1");
    files.answer("");  // cancelled: the preset name, without a folder
    click(backup, "SpeedButton1");
    EXPECT_EQ(path->text(), "备份" + start_date.toString("yyyy-MM-dd"));
    files.answer(programDir.filePath("bk"));  // the filter's extension is added
    click(backup, "SpeedButton1");
    EXPECT_EQ(path->text(), programDir.filePath("bk.DAT"));
    EXPECT_EQ(files.asked()[0].filter, "穗禾数据备份文件(*.DAT)");
    auto* append = backup.findChild<QRadioButton*>("RadioButton2");
    // The backup modes stay hidden until Button1 is pressed; the fixture resets the flag behind
    // them before each test.
    EXPECT_TRUE(append->isHidden());
    click(backup, "Button1");
    EXPECT_FALSE(append->isHidden());
    click(backup, "Button_beifen");
    EXPECT_EQ(script.texts(), QStringList{"备份成功,请保存好您的备份文件."});
    EXPECT_EQ(backup.result(), QDialog::Accepted);

    // The connection closes when the lambda returns, which matters because an open one would get
    // the restore refused.
    auto add_customer = [&](const QString& code) {
        tl::db::Connection c;
        c.open(on(db));
        c.exec("insert into zl_qy_kehu (K_code, K_name, caption, qyid, wid, bit_en) values (?, ?, ?, 0, 1, 1)",
               {code, code, code});
    };
    // Added after the backup, so this customer is in the set but not in the file, and disappears
    // only if the restore really replaced the content.
    add_customer("K-AFTER");
    script.clear();
    // the question names the set that the restore overwrites
    const QString question =
        "确认将当前选中的帐套进行数据恢复吗？\n\n帐套“当前帐套”（数据库 " + db + "）的数据将被覆盖。";
    TFrm_Data_HuiFu restore;
    files.answer(programDir.filePath("bk.DAT"));
    click(restore, "SpeedButton1");
    {
        // The block keeps this connection open during the first attempt and closes it before the
        // second.
        tl::db::Connection client;  // a client signed in to the set
        client.open(on(db));
        script.answer(true);
        click(restore, "Button_beifen");
        EXPECT_EQ(script.texts(), QStringList({question, "数据恢复没有成功，请关闭已经连接的用户！"}));
        // After a refusal the button has to work again, since the same dialog is used for the next
        // attempt.
        EXPECT_TRUE(restore.findChild<QPushButton*>("Button_beifen")->isEnabled());
    }
    script.clear();
    script.answer(true);
    click(restore, "Button_beifen");
    EXPECT_EQ(script.texts(), QStringList({question, "数据恢复成功！"}));
    // Opened only now, for the restore would have counted it as a connected client.
    tl::db::Connection c;
    c.open(on(db));
    // Zero means that the content is the backup's and not the one from before the restore.
    EXPECT_EQ(c.scalar("select count(*) from zl_qy_kehu where K_code = 'K-AFTER'").toInt(), 0);
}

// A backup of another set names whose it is and is restored only after a second
// question, whose preset answer is No; one that is no backup is refused before any.
TEST_P(BookwardenWindows, TheRestoreAsksBeforeItPutsAnotherSetsBackupOverTheCurrentOne) {
    ScriptedMessages script;
    const QString current = new_set("当前帐套");
    const QString other = new_set("其它帐套", false);
    const QString path = programDir.filePath("other.DAT");
    {
        tl::db::Connection c;
        c.open(on(other));
        c.exec(
            "insert into zl_qy_kehu (K_code, K_name, caption, qyid, wid, bit_en) values ('K-O', 'K-O', 'K-O', 0, 1, "
            "1)");
        // Written directly from a connection to the other set, because the backup dialog works on
        // the current one.
        write_backup(c, other, path, BackupMode::Replace);
    }
    // Each call opens a connection and closes it again, so that counting does not stand in the way
    // of the next restore.
    const auto customers = [&] {
        tl::db::Connection c;
        c.open(on(current));
        return c.scalar("select count(*) from zl_qy_kehu where K_code = 'K-O'").toInt();
    };
    const QString question =
        "确认将当前选中的帐套进行数据恢复吗？\n\n帐套“当前帐套”（数据库 " + current + "）的数据将被覆盖。";
    const QString whose = "这个备份文件是帐套“其它帐套”（数据库 " + other + "）的备份，不是帐套“当前帐套”（数据库 " +
                          current + "）的备份。\n\n确认要用它覆盖帐套“当前帐套”的数据吗？";
    TFrm_Data_HuiFu restore;
    type(restore, "Edit1", path);
    // Yes to the general question, No to the one that names the other set; after that the current
    // set must be untouched.
    script.answer(true).answer(false);
    click(restore, "Button_beifen");
    EXPECT_EQ(script.texts(), QStringList({question, whose}));
    // Index 1 is the second question, the one shown when the backup belongs to another set.
    EXPECT_EQ(script.shown()[1].preset, tl::ui::Answer::No);
    EXPECT_EQ(customers(), 0);
    script.clear();
    script.answer(true).answer(true);
    click(restore, "Button_beifen");
    EXPECT_EQ(script.texts(), QStringList({question, whose, "数据恢复成功！"}));
    // K-O exists only in the other set's backup, so 1 proves that this content has arrived.
    EXPECT_EQ(customers(), 1);

    script.clear();
    // Opening it for writing only empties the file, so the valid backup at this path is replaced
    // by plain text.
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a backup");
    junk.close();
    TFrm_Data_HuiFu again;
    type(again, "Edit1", path);
    // No answer is queued: the file is refused before the operator is asked anything.
    click(again, "Button_beifen");
    EXPECT_EQ(script.texts(), QStringList{"这不是有效的备份文件，或文件已损坏。"});
}

// A set in use is not deleted, on either engine: the signed-in client would go on
// working on nothing. The question's preset answer is No.
TEST_P(BookwardenWindows, ASetInUseIsNotDeleted) {
    ScriptedMessages script;
    const QString db = new_set("在用帐套");
    TFrm_setup_data window;
    {
        // Open until the end of the block, this client is what keeps the set in use; the second
        // attempt comes after it has gone.
        tl::db::Connection client;
        client.open(on(db));
        // The answer is Yes, so what stops the deletion is the connected client and not the
        // operator.
        script.answer(true);
        click(window, "Button_del");
        EXPECT_EQ(script.texts(),
                  QStringList({"此操作会删除帐套数据，无法恢复!\n\n您真要删除帐套“在用帐套”吗?",
                               "刚创建的帐套无法删除,你可以重新登陆后在删除!",
                               "有用户正在使用数据库“" + db + "”，帐套没有删除。请关闭已经连接的用户后再删除。"}));
        EXPECT_EQ(script.shown()[0].preset, tl::ui::Answer::No);
        EXPECT_TRUE(tl::db::server_admin::databaseExists(server, db));
        EXPECT_TRUE(listed(db));
        // The refused attempt must not have cut off the client: its session still answers a query.
        EXPECT_NO_THROW(client.scalar("select count(*) from zl_qy_kehu"));
    }
    script.clear();
    script.answer(true);
    // The same window is used again, so a refusal has to leave it able to delete the set later.
    click(window, "Button_del");
    EXPECT_EQ(script.texts().last(), "删除套创建成功，配置帐套自动关闭。!");
    EXPECT_FALSE(tl::db::server_admin::databaseExists(server, db));
}

// 参数设定 turns over one flag of the run: the first dialog shows the modes at its first
// press; the next, opened after one closed with them shown, starts with them hidden and its
// first press hides them again, its second shows them.
TEST_P(BookwardenWindows, TheBackupModesFollowOneFlagOfTheRun) {
    // Opens a new dialog, presses Button1 the given number of times and returns whether the modes
    // were shown before the first press and after each one, so n presses give n + 1 entries.
    const auto shownAfterPresses = [](int presses) {
        TFrm_Data_BeiFen backup;
        const auto shown = [&backup] {
            // isHidden is asked and not isVisible, because the dialog itself is never shown and
            // isVisible would be false for its controls in either state.
            return !backup.findChild<QRadioButton*>("RadioButton1")->isHidden() &&
                   !backup.findChild<QRadioButton*>("RadioButton2")->isHidden();
        };
        QList<bool> seen{shown()};
        for (int i = 0; i < presses; ++i) {
            click(backup, "Button1");
            seen << shown();
        }
        return seen;
    };
    // The flag starts as false and the press turns it to true: hidden, then shown. It stays true
    // for the next dialog.
    EXPECT_EQ(shownAfterPresses(1), (QList<bool>{false, true}));
    // This dialog starts hidden although the flag is true. The first press turns it to false, so
    // the modes stay hidden; the second turns it to true and shows them. The result depends on the
    // call before it.
    EXPECT_EQ(shownAfterPresses(2), (QList<bool>{false, false, true}));
}

// Appending adds to the file chosen: the chooser must not ask whether to replace it.
TEST_P(BookwardenWindows, TheBackupChooserAsksToReplaceOnlyForABackupThatReplaces) {
    TFrm_Data_BeiFen backup;
    tl::ui::FileDialogScript files;
    click(backup, "Button1");
    // RadioButton2 appends and RadioButton1 replaces; the order here decides which entry of
    // asked() belongs to which mode.
    for (const char* mode : {"RadioButton2", "RadioButton1"}) {
        click(backup, mode);
        files.answer(programDir.filePath("bk.DAT"));
        click(backup, "SpeedButton1");
    }
    ASSERT_EQ(files.asked().size(), 2);
    EXPECT_EQ(files.asked()[0].existing, tl::ui::ExistingFile::Take);
    EXPECT_EQ(files.asked()[1].existing, tl::ui::ExistingFile::AskToReplace);
}

TEST_P(BookwardenWindows, BackupAndRestoreWithoutACurrentSetSaySoAndNothingElse) {
    ScriptedMessages script;
    // A set exists but is not marked current, which has to count the same as having none.
    new_set("不是当前", false);
    TFrm_Data_BeiFen backup;
    tl::ui::FileDialogScript files;
    files.answer(programDir.filePath("x.DAT"));
    click(backup, "SpeedButton1");
    click(backup, "Button_beifen");
    EXPECT_EQ(script.texts(), QStringList{"没有选中有效的帐套。"});
    // The dialog must still offer its way out after the failure.
    EXPECT_TRUE(backup.findChild<QPushButton*>("bitbtn_close")->isEnabled());
    script.clear();
    TFrm_Data_HuiFu restore;
    type(restore, "Edit1", programDir.filePath("x.DAT"));
    script.answer(true);
    click(restore, "Button_beifen");
    // With no current set the question comes without the part that names what will be overwritten,
    // and the refusal follows only after the Yes.
    EXPECT_EQ(script.texts(), QStringList({"确认将当前选中的帐套进行数据恢复吗？", "没有选中有效的帐套。"}));
}

TEST_P(BookwardenWindows, MainWindowMenusAboutBoxAndLicence) {
    // Written before the windows open, so that the licence viewer has a text to show.
    QFile readme(programDir.filePath("readme.txt"));
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.write("许可协议");
    readme.close();
    TFrm_bookwarden window;
    window.resize(600, 400);
    window.show();
    // The panel's 150 is meant for a bar of 600, so the test stops here if the window did not take
    // that width.
    ASSERT_EQ(window.statusBar()->width(), 600);
    EXPECT_EQ(window.findChild<QWidget*>("StatusBar_Main_0")->width(), 150);
    for (const char* item : {"X2", "Action_setup", "N22", "N11", "HelpContents1", "N21", "A1"})
        EXPECT_TRUE(window.findChild<QAction*>(item)) << item;
    with_modal<TFrm_system_About>([&] { window.findChild<QAction*>("A1")->trigger(); },
                                  [](TFrm_system_About& about) {
                                      // Nested, because the licence opens over the about box: the
                                      // outer steps go on to close the about box only when the
                                      // inner dialog is done.
                                      with_modal<tl::shell::Tfrm_readme>(
                                          [&] { click(about, "SpeedButton2"); },
                                          [](tl::shell::Tfrm_readme& r) { EXPECT_EQ(r.text(), "许可协议"); });
                                      click(about, "SpeedButton1");
                                  });
}

// Here the fixture class itself is the suite, so the instantiation takes its name and covers the
// tests written on it in this file.
TL_ENGINES(BookwardenWindows);

}  // namespace
}  // namespace tl::test
