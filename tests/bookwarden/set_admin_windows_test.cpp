// The operator, permission, clear-data and carry-forward windows, which work on the
// current account set and which no menu reaches.
#include "bookwarden/business_data_windows.h"
#include "bookwarden/main_window.h"
#include "bookwarden/operator_windows.h"
#include "bookwarden/permission_window.h"
#include "form_driver.h"
#include "shell/password_hash.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"
#include "windows_fixture.h"

#include <QAction>
#include <QListWidget>
#include <QTreeWidget>

using namespace tl::bookwarden;

namespace tl::test {
namespace {

// Drives the windows by the names of their controls and reads the outcome back from the account
// set. Each test starts with a set made by SetUp, and `set` is the open connection to it: the
// windows are constructed on that connection, and the checks query it too. Messages and questions
// go to a ScriptedMessages, so an answer has to be queued before the click that asks for it. The
// last test goes through the main window instead, which finds the set by way of the catalog in
// `dm`.
class SetAdminWindows : public BookwardenWindows {
protected:
    void SetUp() override {
        BookwardenWindows::SetUp();
        // A skip in the base SetUp ends only that function, so without this check a set would be
        // created for an engine that was skipped.
        if (IsSkipped()) return;
        set.open(on(new_set("当前帐套")));
        // The windows reach this session through DM, which the base SetUp points at `dm`; the
        // tests type this same text wherever the administrator's password is asked for.
        dm.config.password = "管理员密码";
    }
    QString stored_password(const QString& name) {
        return set.scalar("select caozuoyuan_password from work_caozuo_sm where caozuoyuan_xm = ?", {name}).toString();
    }
    // A placeholder cannot stand for a table name, so the name is joined into the statement;
    // callers pass literals.
    int rows(const QString& table) { return set.scalar("select count(*) from " + table).toInt(); }
    // The date lies well in the past, so a carry-forward up to now includes the document.
    void add_document() {
        set.exec(
            "insert into jxc_qtru_zhu (dh, rq, wid, uid, churuid, bmid, sellid) "
            "values ('QR1', '2020-01-01 00:00:00', 1, 1, 0, 0, 0)");
    }
    tl::db::Connection set;
};

TEST_P(SetAdminWindows, NewOperatorsAreCheckedStoredHashedAndDeleted) {
    ScriptedMessages script;
    TFrm_CaoZuoy_WH window(set);
    with_modal<Tfrm_newcaozuoyuan>([&] { click(window, "SpeedButton1"); },
                                   [&](Tfrm_newcaozuoyuan& d) {
                                       // The first press finds the name empty, the second finds
                                       // the passwords different, the third adds the operator, all
                                       // in the same open dialog.
                                       click(d, "SpeedButton1");
                                       // The blanks around the name must not be stored: the list
                                       // and the query below both find the operator as 张三.
                                       type(d, "Edit1", " 张三 ");
                                       type(d, "Edit2", "secret");
                                       // It differs from the password in one capital letter, so a
                                       // comparison that ignored case would let it through.
                                       type(d, "Edit3", "Secret");
                                       click(d, "SpeedButton1");
                                       type(d, "Edit3", "secret");
                                       click(d, "SpeedButton1");
                                   });
    with_modal<Tfrm_newcaozuoyuan>([&] { click(window, "SpeedButton1"); },
                                   [&](Tfrm_newcaozuoyuan& d) {
                                       // The password boxes stay empty, and still the one message
                                       // is that the name exists.
                                       type(d, "Edit1", "张三");
                                       click(d, "SpeedButton1");
                                       EXPECT_TRUE(d.isVisible());
                                   });
    EXPECT_EQ(script.texts(), QStringList({"操作员姓名不能为空！请重新输入。", "新密码与确认密码不一致！请重新输入。",
                                           "操作员 张三 添加成功。", "此操作员已经存在！请重新输入。"}));
    const QString stored = stored_password("张三");
    EXPECT_FALSE(stored.contains("secret"));
    EXPECT_TRUE(tl::shell::password_matches("secret", stored));
    auto* list = window.findChild<QListWidget*>("DBListBox1");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "张三");
    // With No the row has to stay; the same press with Yes then removes it from the table and from
    // the list.
    script.answer(false);
    click(window, "SpeedButton2");
    EXPECT_EQ(rows("work_caozuo_sm"), 1);
    script.answer(true);
    click(window, "SpeedButton2");
    EXPECT_EQ(rows("work_caozuo_sm"), 0);
    EXPECT_EQ(list->count(), 0);
}

// No operator is signed in to this program: the administrator's password is the one
// the administrator signed in to the server with.
TEST_P(SetAdminWindows, PasswordResetNeedsTheAdministratorsPassword) {
    Operators(set).add("李四", "old");
    ScriptedMessages script;
    TFrm_PasswordDlg1 dialog(set, "李四");
    // In the first case only the confirmation is wrong. The third has the right password with a
    // blank behind it, so trimming the input would wrongly accept it.
    const struct {
        QString admin, password, confirmation, message;
    } cases[] = {
        {"管理员密码", "new1", "new2", "新密码与确认密码不一致！请重新输入。"},
        {"", "new1", "new1", "密码输入错误！请重新输入。"},
        {"管理员密码 ", "new1", "new1", "密码输入错误！请重新输入。"},
    };
    for (const auto& c : cases) {
        script.clear();
        type(dialog, "Edit1", c.admin);
        type(dialog, "Edit2", c.password);
        type(dialog, "Edit3", c.confirmation);
        click(dialog, "BitBtn1");
        // One message for each refusal also shows that the question whether to change the password
        // is not reached before the checks have passed.
        EXPECT_EQ(script.texts(), QStringList{c.message});
    }
    EXPECT_TRUE(tl::shell::password_matches("old", stored_password("李四")));
    script.clear();
    type(dialog, "Edit1", "管理员密码");
    script.answer(true);
    click(dialog, "BitBtn1");
    EXPECT_EQ(script.texts(), QStringList({"确认要修改操作员：李四 的密码？", "密码修改成功，请牢记。"}));
    EXPECT_TRUE(tl::shell::password_matches("new1", stored_password("李四")));
}

TEST_P(SetAdminWindows, PermissionsGrantExactCodesUnderTheirOwnModule) {
    // A module whose first category has the text of the last category before it.
    set.exec(
        "insert into work_gongneng_sm (gongn_dm, gongn_ms, gongn_lb, gongn_xm) values ('401', '其它', '操作员', "
        "'其它功能')");
    Operators(set).add("王五", "");
    // 2011 begins with 201, which is a code in the tree, so a search for the bare text would tick
    // 201 as well. 102 is there as the code that does match.
    Operators(set).setFunctionCodes("王五", "2011,102,");
    TFrm_QuanXian window(set);
    auto* tree = window.findChild<QTreeWidget*>("TreeView_Qx");
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    EXPECT_EQ(tree->topLevelItem(3)->text(0), "其它");
    // Grouping by the category's text alone would put this item under the module before it, and
    // the new module would have no child.
    ASSERT_EQ(tree->topLevelItem(3)->childCount(), 1);
    EXPECT_EQ(tree->topLevelItem(3)->child(0)->text(0), "操作员");
    EXPECT_EQ(window.collect_checked_function_codes(), "102,");  // 201 is not granted by 2011
    click(window, "BitBtn_selectall");
    // Leaving one item out after selecting all shows that the saved list follows the ticks.
    tree->topLevelItem(0)->child(0)->child(0)->setCheckState(0, Qt::Unchecked);
    click(window, "BitBtn_ok");
    // The stored list is replaced, not added to: 2011, which no item stands for, is gone, and each
    // code is followed by a comma, the last one too.
    EXPECT_EQ(Operators(set).functionCodes("王五"), "102,201,202,203,204,301,302,401,");
}

TEST_P(SetAdminWindows, ClearingBusinessDataNeedsTheQuestionAndThePassword) {
    add_document();
    // Quantity, price and value are all set, 2 + 5 + 10 = 17, so the sum checked at the end is 0
    // only if the clearing reached them.
    set.exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, kc_sl, kc_dj, kc_je) "
             "values ('T01', '红茶', 0, 0, 0, 0, 2, 5, 10)");
    // This table shares the jxc_ prefix with the documents but holds definitions, so its count has
    // to be the same after the clearing.
    const int definitions = rows("jxc_xs_ckrep_set");
    ScriptedMessages script;
    TFrm_Shuju_QingchuYewuShuju window(set);
    // No ends it at the question, before the password dialog comes up.
    script.answer(false);
    click(window, "BitBtn_Ok");
    script.answer(true);
    with_modal<TFrm_shuju_password>([&] { click(window, "BitBtn_Ok"); },
                                    [&](TFrm_shuju_password& d) {
                                        type(d, "Edit1", "wrong");
                                        click(d, "OKBtn");
                                        EXPECT_TRUE(d.isVisible());
                                        click(d, "CancelBtn");
                                    });
    // Neither the No nor the cancelled password may have deleted anything.
    EXPECT_EQ(rows("jxc_qtru_zhu"), 1);
    script.answer(true);
    with_modal<TFrm_shuju_password>([&] { click(window, "BitBtn_Ok"); },
                                    [&](TFrm_shuju_password& d) {
                                        type(d, "Edit1", "管理员密码");
                                        click(d, "OKBtn");
                                    });
    EXPECT_EQ(script.texts(), QStringList({"您真的要清除业务数据吗？", "您真的要清除业务数据吗？", "密码无效！      ",
                                           "您真的要清除业务数据吗？", "清除业务数据工作完成！"}));
    EXPECT_EQ(rows("jxc_qtru_zhu"), 0);
    EXPECT_EQ(set.scalar("select kc_sl + kc_dj + kc_je from zl_hp where h_code = 'T01'").toDouble(), 0)
        << "no stock, and no value of it";
    EXPECT_EQ(rows("jxc_xs_ckrep_set"), definitions);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_P(SetAdminWindows, CarryForwardClosesEveryDocumentUpToNow) {
    add_document();
    ScriptedMessages script;
    TFrm_system_jiezhuan_dialog dialog(set);
    // Nothing is entered first, so this runs with what the dialog starts with.
    click(dialog, "BitBtn2");
    EXPECT_EQ(script.texts(), QStringList{"结转成功。"});
    EXPECT_EQ(set.scalar("select bit_jz from jxc_qtru_zhu where dh = 'QR1'").toInt(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_P(SetAdminWindows, NoMenuReachesThemAndTheyOpenOnTheCurrentSet) {
    TFrm_bookwarden main;
    for (const char* name : {"Action_caozuo", "Action_quanxian", "Action_qingchu", "Action_jiezhuan"}) {
        auto* action = main.findChild<QAction*>(name);
        ASSERT_TRUE(action) << name;
        EXPECT_FALSE(action->isEnabled()) << name;
        EXPECT_TRUE(action->associatedObjects().isEmpty()) << name;
    }
    // The slot is called directly because triggering a disabled QAction does nothing.
    with_modal<TFrm_QuanXian>([&] { main.Action_quanxianExecute(); }, [](TFrm_QuanXian&) {});
    // No set has this name, so none is current afterwards and the window must not open.
    dm.catalog->markCurrent("没有这个帐套");
    ScriptedMessages script;
    main.Action_caozuoExecute();
    EXPECT_EQ(script.texts(), QStringList{"当前帐套没有被选中!"});
}

// A TEST_P runs only once its suite is instantiated; this does so with the engine as the
// parameter.
TL_ENGINES(SetAdminWindows);

}  // namespace
}  // namespace tl::test
