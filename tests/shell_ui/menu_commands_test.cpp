/*
 * Main menu commands are triggered by item name, and the tests check what follows: the window
 * created, the rows in csys_log, the messages and the programs launched. SetUp registers the fake
 * windows and shows the main window with the role stored in row 1 of csys_role, so a test starts
 * with a populated menu. Recorders and message scripts must exist before the command runs, because
 * they stand in for the desktop and the operator while it does. Modal dialogs are answered by a
 * timer set beforehand.
 */
#include "platform/os/host.h"
#include "platform/os/launch_recorder.h"
#include "platform/report/report_print.h"
#include "platform/ui/discard_edits.h"
#include "platform/ui/mdi_host.h"
#include "platform/ui/messages.h"
#include "shell/about.h"
#include "shell/dm.h"
#include "shell/main_window.h"
#include "shell/maker.h"
#include "shell/operation_log.h"
#include "shell/startup.h"
#include "shell/window_openers.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QPrinterInfo>
#include <QTimer>

using namespace tl::shell;

namespace {

void choose(const char* item) { frm_main->menu_action(item)->trigger(); }

// A file beside the program: the help file, or a program that may be run.
void put_beside_program(const QString& dir, const QString& name, bool executable = false) {
    QFile f(dir + "/" + name);
    // A failed ASSERT returns from this helper only, not from the calling test, which goes on
    // without the file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    // The owner's execute bit is the only thing that tells a program from a plain file here; the
    // content is the same either way.
    if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

}  // namespace

// The log takes the action text alone and fills in the operator and the workstation
// itself, so no caller can hand over the text and the address in the wrong order.
template <class... Args>
concept LogCall = requires(Args... args) { write_log(args...); };
// Both sides are checked at compile time: one string must be accepted, and a call with five
// strings must not compile at all.
static_assert(LogCall<QString>);
static_assert(!LogCall<QString, QString, QString, QString, QString>);

class MenuCommands : public tl::test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // A skip in the base SetUp does not end this one, so without the return the lines below
        // would use a main window that was not built.
        if (IsSkipped()) return;
        windows.register_all();
        // The windows are registered first because showing the main window decides which items are
        // visible, and an item whose window is not registered stays hidden.
        show_main_window(DM->adoc_main->scalar("select role_jxc from csys_role where autoid=1").toString());
    }
};

TEST_P(MenuCommands, LogRowIsWrittenBeforeTheWindowOpens) {
    QStringList seen;
    // The rows are counted at the moment the window is created, so the 1 in "Tfrm_csys_role:1"
    // proves that the log row was already there. Counting after the command could not tell the
    // order.
    windows.on_create = [&](const QString& cls) { seen << cls + ":" + QString::number(log_rows("角色管理")); };
    choose("m_910103");
    EXPECT_EQ(seen, QStringList{"Tfrm_csys_role:1"});
    const auto row = dm->adoc_main->select("select usercode, username, computer, ip from csys_log").rows;
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row[0][0].toString(), "admin");
    EXPECT_EQ(row[0][1].toString(), "系统管理员");
    EXPECT_EQ(row[0][2].toString(), tl::os::local_host_name());
    EXPECT_EQ(row[0][3].toString(), tl::os::local_ip());
}

TEST_P(MenuCommands, NoWindowOpensWhenTheLogCannotBeWritten) {
    // Without its table the log insert must fail, which shows that the command stops at the log
    // step and reports an error instead of opening the window.
    exec("drop table csys_log");
    tl::test::ScriptedMessages script;
    choose("m_910103");
    EXPECT_TRUE(windows.created.isEmpty());
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].icon, tl::ui::Icon::Error);
}

TEST_P(MenuCommands, LogViewerLogsAfterOpeningAndAgainWhenBroughtForward) {
    QStringList seen;
    windows.on_create = [&](const QString& cls) { seen << cls + ":" + QString::number(log_rows("系统日志")); };
    choose("m_910107");
    choose("m_910107");
    // One entry for two choices means the second created nothing, and its 0 means that no row
    // existed when the window was created. The total of 2 below then shows that bringing the
    // window forward is logged as well.
    EXPECT_EQ(seen, QStringList{"Tfrm_csys_log:0"});
    EXPECT_EQ(log_rows("系统日志"), 2);
}

TEST_P(MenuCommands, ItemsSharingAWindowOpenItOnceAndLogTheirOwnText) {
    choose("m_910210");
    choose("m_920401");
    choose("m_910503");
    choose("m_930107");
    // Four commands give two windows, listed in the order of their first opening, but four log
    // rows, two under each text.
    EXPECT_EQ(windows.created, (QStringList{"Tfrm_zl_qy_kehu", "Tfrm_jxc_ling_zhu"}));
    EXPECT_EQ(log_rows("客户资料"), 2);
    EXPECT_EQ(log_rows("领用管理"), 2);
}

TEST_P(MenuCommands, SettingsWindowTakesTheItemsCaption) {
    // The caption is changed after the window is shown, so the title must be read from the action
    // when the command runs. The log text does not follow it and stays 系统设置.
    frm_main->menu_action("m_910102")->setText("系统参数");
    choose("m_910102");
    EXPECT_EQ(windows.window("Tfrm_sys_set")->windowTitle(), "系统参数");
    EXPECT_EQ(log_rows("系统设置"), 1);
}

TEST_P(MenuCommands, HelpAndWebsiteOpenThroughTheDesktopWithoutLogRows) {
    put_beside_program(programDir.path(), "lanshi_q8.chm");
    tl::os::LaunchRecorder launches;
    choose("m_920301");
    choose("m_920302");
    ASSERT_EQ(launches.opened.size(), 2);
    EXPECT_TRUE(launches.opened[0].endsWith("/lanshi_q8.chm"));
    EXPECT_EQ(launches.opened[1], kMakerWebsite);
    EXPECT_EQ(scalar("select count(*) from csys_log").toInt(), 0);
}

TEST_P(MenuCommands, HelpWithoutItsFileAndWebsiteWithoutABrowserSaySo) {
    tl::os::LaunchRecorder launches;
    // The recorder now answers that the desktop could not open what it was handed, which is how a
    // machine without a browser or help viewer looks to the command.
    launches.desktopOpens = false;
    tl::test::ScriptedMessages script;
    choose("m_920301");
    EXPECT_TRUE(launches.opened.isEmpty()) << "a missing help file is not handed on";
    choose("m_920302");
    EXPECT_EQ(script.texts(), (QStringList{"没有找到帮助文件 lanshi_q8.chm。",
                                           "没有找到浏览器，不能打开公司网站 " + kMakerWebsite + "。"}));
    // With the file in place the command gets past its own check and fails at the desktop instead,
    // so the message changes from a missing file to a missing program.
    put_beside_program(programDir.path(), "lanshi_q8.chm");
    script.clear();
    choose("m_920301");
    EXPECT_EQ(script.texts(), QStringList{"没有可以打开帮助文件 lanshi_q8.chm 的程序。"});
    EXPECT_EQ(scalar("select count(*) from csys_log").toInt(), 0);
}

TEST_P(MenuCommands, AboutBoxOpensModallyWithoutALogRow) {
    QString shown;
    // The timer must be set before the command, because choose does not return until the modal box
    // is closed. The box's own event loop fires it.
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            shown = box->objectName();
            box->close();
        }
    });
    choose("m_920303");
    EXPECT_EQ(shown, "frm_abort");
    EXPECT_TRUE(frm_abort.isNull());
    EXPECT_EQ(scalar("select count(*) from csys_log").toInt(), 0);
}

TEST_P(MenuCommands, NewAccountSetAsksThenStartsTheAdministrationProgramAndEnds) {
    put_beside_program(programDir.path(), "Bookwarden", true);
    tl::os::LaunchRecorder launches;
    {
        // The inner block ends this script before the next one is created, so the refused and the
        // accepted question are recorded apart.
        tl::test::ScriptedMessages script;
        script.answer(false);
        choose("m_910101");
        EXPECT_TRUE(launches.started.isEmpty());
        EXPECT_FALSE(terminate_requested());
    }
    tl::test::ScriptedMessages script;
    script.answer(true);
    choose("m_910101");
    EXPECT_EQ(script.shown()[0].text, "新增帐套会关闭当前系统。确定新增帐套吗？");
    EXPECT_EQ(script.shown()[0].title, "澜石系列软件");
    ASSERT_EQ(launches.started.size(), 1);
    EXPECT_TRUE(launches.started[0].endsWith("/Bookwarden"));
    EXPECT_TRUE(terminate_requested());
    EXPECT_EQ(scalar("select count(*) from csys_log").toInt(), 0);
}

TEST_P(MenuCommands, NewAccountSetWithoutTheAdministrationProgramSaysSoAndTheClientGoesOn) {
    put_beside_program(programDir.path(), "Bookwarden", false);  // there, but not a program
    tl::os::LaunchRecorder launches;
    tl::test::ScriptedMessages script;
    choose("m_910101");
    // No answer is scripted, and this is the only text shown: the program is looked for before the
    // question is asked, so the operator never confirms something that cannot be done.
    EXPECT_EQ(script.texts(), QStringList{"没有找到帐套管理程序 Bookwarden，不能新增帐套。请把它安装在本程序所在的文件夹。"});
    EXPECT_TRUE(launches.started.isEmpty());
    EXPECT_FALSE(terminate_requested());
    EXPECT_TRUE(frm_main->isVisible());
}

// Another window may call a command directly, even one whose window this program lacks:
// it then opens nothing, says so, and logs nothing.
TEST_P(MenuCommands, DirectCallForAWindowNotInTheProgramWritesNoLogRow) {
    tl::shell::clear_window_registry();
    tl::test::ScriptedMessages script;
    // The method is called directly because the menu item was set up while the window was still
    // registered; the call must notice by itself that the registry is now empty.
    frm_main->m_920201Click();
    EXPECT_EQ(script.texts(), QStringList{"“当前库存数量”不在本程序中。"});
    EXPECT_TRUE(windows.created.isEmpty());
    EXPECT_EQ(scalar("select count(*) from csys_log").toInt(), 0);
}

// The set-up's choice becomes the printer printing uses; a machine without a printer
// hears that there is none. Which half runs depends on the machine, never both.
TEST_P(MenuCommands, PrinterSetupChoosesTheProgramsPrinterOrSaysThereIsNone) {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        tl::test::ScriptedMessages script;
        choose("m_910106");
        EXPECT_EQ(script.texts(), QStringList{"没有找到打印机，请检查打印机是否已安装或联机！"});
        EXPECT_EQ(script.shown()[0].icon, tl::ui::Icon::Error);
        // The command is logged even though no printer was found and no dialog could open.
        EXPECT_EQ(log_rows("打印机设置"), 1);
        return;
    }
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // With no modal dialog up there is nothing to accept; shown then stays empty and the check
        // after the command fails instead of the timer crashing.
        if (!dialog) return;
        shown = dialog->objectName();
        dialog->accept();
    });
    choose("m_910106");
    EXPECT_EQ(shown, "PrinterSetupDialog1");
    EXPECT_TRUE(QPrinterInfo::availablePrinterNames().contains(tl::report::current_printer()));
}

TEST_P(MenuCommands, ExitLogsAndClosesTheMainWindowWithItsChildren) {
    choose("m_910103");
    QPointer<QWidget> child = windows.window("Tfrm_csys_role");
    choose("m_910112");
    EXPECT_EQ(log_rows("退出系统"), 1);
    EXPECT_FALSE(frm_main->isVisible());
    // Objects given to deleteLater go away only when the event loop handles the request, and no
    // loop runs here, so the requests are delivered by hand. The child may then be gone or merely
    // hidden, and both count as closed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(child.isNull() || !child->isVisible());
}

namespace {

// A window with unsaved changes: closing it asks, as a document does, and No keeps it.
class UnsavedWindow : public tl::ui::MdiChildWindow {
protected:
    // Ignoring the event is what keeps the window, and it also tells whoever asked for the close
    // that it was refused.
    void closeEvent(QCloseEvent* e) override {
        if (tl::ui::ask_discard_edits(this)) MdiChildWindow::closeEvent(e);
        else e->ignore();
    }
};

}  // namespace

// Closing the program asks every open window's own question first: a No keeps the
// window and the program open; a Yes lets both go.
TEST_P(MenuCommands, ClosingTheMainWindowAsksEachOpenWindowFirst) {
    QPointer<QWidget> unsaved = new UnsavedWindow;
    // The window is created without a parent, yet it must already sit in a sub-window of the host;
    // otherwise closing the main window would have no reason to ask it.
    ASSERT_NE(qobject_cast<tl::ui::MdiChildWindow*>(unsaved.data())->subWindow(), nullptr) << "in the host";
    unsaved->show();
    // The order matters: No comes first and leaves both windows open, so the Yes pass still has
    // something to close.
    for (const bool discard : {false, true}) {
        tl::ui::MessageScript script;
        script.answer(discard);
        frm_main->close();
        EXPECT_EQ(script.texts(), QStringList{"数据已修改，是否放弃修改？"});
        EXPECT_EQ(frm_main->isVisible(), !discard);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The null test comes first because after a Yes the window may already be deleted. For
        // discard = false the expected value is true, for discard = true it is false.
        EXPECT_EQ(!unsaved.isNull() && unsaved->isVisible(), !discard);
    }
}

TL_ENGINES(MenuCommands);
