// The outlet window "单位设置" and its editor "单位信息编辑".
#include "admin_fixture.h"
#include "platform/ui/messages.h"
#include "shell/admin/outlet_tree.h"
#include "shell/references.h"
#include "shell_tree/tree_window_driver.h"

#include <QCheckBox>
#include <QMenu>
#include <QTest>

using namespace tl::shell;

namespace tl::test {

// Opens one outlet window per test on an account set that starts with the outlet 1001. edit_node()
// selects a code, runs an action and hands the open editor to the test's function; afterwards the
// window's list and the table are compared with what is expected. Answers must be scripted before
// the step that asks for them.
class OutletTree : public AdminWindowTest {
protected:
    void SetUp() override {
        AdminWindowTest::SetUp();
        if (IsSkipped()) return;
        // Deleting consults the registered references to see whether an outlet is in use, so they
        // are registered before a window opens.
        register_shell_references();
    }
    void TearDown() override {
        // The window is closed before the base fixture takes down what it works on; the QPointer
        // is null if it has already gone.
        if (window) window->close();
        AdminWindowTest::TearDown();
    }
    void add(const QString& code, const QString& name, int enabled = 1) {
        // A code grows by three digits a level: 1001001 is cut to 1001 and takes that row as its
        // parent, while a four-digit code is top level with pid 0. Parents must therefore be added
        // first.
        const QVariant pid = code.size() > 4 ? scalar("select id from csys_wd where code=?", {code.chopped(3)}) : 0;
        exec("insert into csys_wd (pid, code, name, bit_en) values (?, ?, ?, ?)", {pid, code, name, enabled});
    }
    Tfrm_csys_wd& open() {
        window = new Tfrm_csys_wd(nullptr);
        window->show();
        return *window;
    }
    int log_rows() { return scalar("select count(*) from csys_log where neirong='单位信息'").toInt(); }
    bool stored(const QString& code) { return scalar("select count(*) from csys_wd where code=?", {code}).toInt() == 1; }
    QCheckBox* show_disabled() { return window->findChild<QCheckBox*>("CheckBox1"); }

    QPointer<Tfrm_csys_wd> window;
};

TEST_P(OutletTree, ShowsEnabledOutletsUntilAskedAndLogsEveryRead) {
    add("1001001", "一店");
    add("1002", "华东", 0);
    add("1002001", "上海", 0);
    exec("delete from csys_log");
    Tfrm_csys_wd& w = open();
    EXPECT_EQ(w.windowTitle(), "单位设置");
    EXPECT_EQ(shown_codes(w), QStringList({"1001", "1001001"}));
    show_disabled()->click();
    EXPECT_EQ(shown_codes(w), QStringList({"1001", "1001001", "1002", "1002001"}));
    show_disabled()->click();
    EXPECT_EQ(shown_codes(w), QStringList({"1001", "1001001"}));
    // The menu item drives the same check box, so both ways show four outlets.
    w.findChild<QMenu*>("PopupMenu1")->findChild<QAction*>("pm_show_disabled")->trigger();
    EXPECT_TRUE(show_disabled()->isChecked());
    EXPECT_EQ(shown_codes(w).size(), 4);
    trigger(&w, "Action_treeview_show");
    // Five reads: opening, two clicks on the box, the menu item and Action_treeview_show.
    EXPECT_EQ(log_rows(), 5);
}

TEST_P(OutletTree, AddingAsksAndStartsFromTheSelectedOutletWithoutItsDetails) {
    exec("update csys_wd set pym='ZB', tel='111' where autoid=1");
    Tfrm_csys_wd& w = open();
    tl::ui::MessageScript script;
    script.answer(true).answer(true);
    edit_node(w, "1001", "Action_add_tongji", [](const NodeEditorView& e) {
        EXPECT_EQ(e.editor.windowTitle(), "单位信息编辑");
        // The next top-level code after 1001 is 1002, with no lower part. Name and pym are copied
        // from the selected outlet, while tel starts empty.
        EXPECT_EQ(e.code() + '|' + e.subcode(), "1002|");
        EXPECT_FALSE(e.box("Edit_code")->isEnabled());
        EXPECT_EQ(e.name() + '|' + e.box("Edit_pym")->text(), "总部|ZB");
        EXPECT_EQ(e.box("DBEdit_tel")->text(), "");
        e.set("Edit_name", "华东");
        e.set("DBEdit_tel", "021");
        e.save();
    });
    edit_node(w, "1001", "Action_add_xiaji", [](const NodeEditorView& e) {
        // A lower outlet keeps its parent's code and gets 001 as its own part, together 1001001.
        EXPECT_EQ(e.code() + '|' + e.subcode(), "1001|001");
        EXPECT_FALSE(e.box("Edit_subcode")->isEnabled());
        e.set("Edit_name", "一店");
        e.save();
    });
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行成功！", "真的要执行此操作吗？", "执行成功！"}));
    EXPECT_EQ(scalar("select pid || '/' || caption || '/' || tel || '/' || pym from csys_wd where code='1002'").toString(),
              "0/1002-华东/021/ZB");
    EXPECT_EQ(scalar("select pid || '/' || caption from csys_wd where code='1001001'").toString(), "1/1001001-一店");
    EXPECT_EQ(shown_codes(w), QStringList({"1001", "1001001", "1002"}));
}

TEST_P(OutletTree, ChangeShowsAndStoresTheDetailsAndEnterWalksThemToSave) {
    exec("update csys_wd set tel='111' where autoid=1");
    Tfrm_csys_wd& w = open();
    tl::ui::MessageScript script;
    script.answer(true);
    QStringList walked;
    edit_node(w, "1001", "Action_up", [&](const NodeEditorView& e) {
        EXPECT_EQ(e.box("DBEdit_tel")->text(), "111");
        e.set("DBEdit_tel", "222");
        // focusWidget() is null unless the application has an active window, and keyClick needs a
        // widget to send to.
        QApplication::setActiveWindow(&e.editor);
        e.box("Edit_name")->setFocus();
        // Each Enter moves one box on; the tenth, from DBEdit_memo, saves and closes the editor,
        // so nine names are collected. The bound of 12 ends the loop if Enter never saves.
        while (e.editor.isVisible() && walked.size() < 12) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (e.editor.isVisible()) walked << QApplication::focusWidget()->objectName();
        }
    });
    EXPECT_EQ(walked, QStringList({"Edit_pym", "DBEdit_faren", "DBEdit_bank", "DBEdit_taxno", "DBEdit_jgdm",
                                   "DBEdit_post", "DBEdit_tel", "DBEdit_dizhi", "DBEdit_memo"}));
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行成功！"}));
    EXPECT_EQ(scalar("select tel from csys_wd where autoid=1").toString(), "222");
}

// A text longer than its column keeps is refused before anything is asked or written, alike
// on both engines, naming its box; the editor stays open.
TEST_P(OutletTree, ANameOrDetailLongerThanItsColumnIsRefusedNamingItsBox) {
    Tfrm_csys_wd& w = open();
    // Each length is one past its limit: 101 for 100 and 51 for 50.
    const struct {
        const char* box;
        int length;
        const char* refusal;
    } cases[] = {{"Edit_name", 101, "“单位名称”的内容有101个字符，最多只能有100个字符。"},
                 {"DBEdit_tel", 51, "“电话”的内容有51个字符，最多只能有50个字符。"}};
    for (const auto& c : cases) {
        tl::ui::MessageScript script;  // no question
        edit_node(w, "1001", "Action_up", [&](const NodeEditorView& e) {
            // 九 takes three bytes in UTF-8, so the refusal shows that characters are counted, not
            // bytes.
            e.set(c.box, QString(c.length, QChar(u'九')));
            e.save();
            EXPECT_EQ(e.status(), c.refusal);
            EXPECT_TRUE(e.editor.isVisible());
        });
        EXPECT_TRUE(script.texts().isEmpty());
    }
    EXPECT_EQ(scalar("select count(*) from csys_wd where name like '九%' or tel like '九%'").toInt(), 0);
}

// Disabled from the bottom up, enabled from the top down, over the whole top-level
// branch: a disabled cousin counts as much as a disabled parent.
TEST_P(OutletTree, StateRulesCoverTheWholeTopLevelBranch) {
    add("1001001", "一店");
    add("1001002", "二店", 0);
    add("1002", "华东", 0);
    add("1002001", "上海", 0);
    Tfrm_csys_wd& w = open();
    // Disabled outlets have to be listed before the steps can select them.
    show_disabled()->click();
    // The steps build on one another, so their order matters. 1001001 is itself enabled, yet
    // refuses an enabled child because its sibling 1001002 is disabled. In branch 1002 both start
    // disabled: 1002001 has to wait for 1002, then 1002 cannot be disabled while 1002001 is
    // enabled, and the last two steps disable them from below again.
    const struct {
        const char* code;
        const char* action;
        bool enable;
        const char* refusal;  // empty: saved
    } steps[] = {
        {"1001", "Action_up", false, "下节点存在：使用 网点，本级不能设置为 停用"},
        {"1001002", "Action_add_xiaji", true, "上节点存在：停用 单位，本级不能设置为 使用"},
        {"1001001", "Action_add_xiaji", true, "上节点存在：停用 单位，本级不能设置为 使用"},
        {"1002001", "Action_up", true, "上节点存在：停用 网点，本级不能设置为 使用"},
        {"1002", "Action_up", true, ""},
        {"1002001", "Action_up", true, ""},
        {"1002", "Action_up", false, "下节点存在：使用 网点，本级不能设置为 停用"},
        {"1002001", "Action_up", false, ""},
        {"1002", "Action_up", false, ""},
    };
    for (const auto& s : steps) {
        tl::ui::MessageScript script;
        // Only a step that saves asks a question; a refusal appears in the editor's status and
        // leaves the editor open.
        if (!*s.refusal) script.answer(true);
        edit_node(w, s.code, s.action, [&](const NodeEditorView& e) {
            e.setEnabled(s.enable);
            e.save();
            EXPECT_EQ(e.status(), s.refusal) << s.code;
            EXPECT_EQ(e.editor.isVisible(), *s.refusal != 0) << s.code;
        });
    }
    EXPECT_EQ(scalar("select sum(bit_en) from csys_wd where code like '1002%'").toInt(), 0);
    // Only the outlets themselves match, so neither refused addition left a row below them.
    EXPECT_EQ(scalar("select count(*) from csys_wd where code like '1001001%'").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from csys_wd where code like '1001002%'").toInt(), 1);
}

TEST_P(OutletTree, DeleteRefusesOutletsWithLowerOnesTheSystemOutletAndOutletsInUse) {
    add("1002", "华东");
    // 1002 counts as having a lower outlet even while the list does not show it.
    add("1002001", "上海", 0);  // hidden
    add("1003", "华南");
    add("1004", "西南");
    add("1005", "华北");
    add("1006", "东北");
    exec("insert into csys_user (usercode, password, wid, roleid) values ('u1', '', (select autoid from csys_wd where "
         "code='1003'), 1)");
    exec("insert into zl_ck (name) values ('主仓')");
    exec("insert into zl_wdck (wid, ckid) values ((select autoid from csys_wd where code='1004'), (select max(autoid) "
         "from zl_ck))");
    // A reference is a table and column registered at run time, so a table made just for this test
    // is checked like the others.
    register_reference("csys_wd", "t_outlet_doc", "wid");
    exec("create table t_outlet_doc (wid integer)");
    exec("insert into t_outlet_doc (wid) values ((select autoid from csys_wd where code='1005'))");
    Tfrm_csys_wd& w = open();
    const struct {
        const char* code;
        const char* message;
    } refused[] = {
        {"1002", "本数据存在下级单位，不能删除！"},
        {"1001", "本数据是系统默认数据，不能删除！"},
        {"1003", "本数据已经使用，不能删除！"},  // an operator works there
        {"1004", "本数据已经使用，不能删除！"},  // it has a warehouse
        {"1005", "本数据已经使用，不能删除！"},  // a document names it
    };
    // No answer is scripted, since a refusal has to come before the question.
    for (const auto& r : refused) {
        tl::ui::MessageScript script;
        select_code(w, r.code);
        trigger(&w, "Action_del");
        EXPECT_EQ(script.texts(), QStringList{r.message}) << r.code;
        EXPECT_TRUE(stored(r.code)) << r.code;
    }
    tl::ui::MessageScript script;
    select_code(w, "1006");
    // Answering No keeps the row in both table and list; the second delete, answered Yes, removes
    // it from both.
    script.answer(false).answer(true);
    trigger(&w, "Action_del");
    EXPECT_TRUE(stored("1006"));
    EXPECT_TRUE(shown_codes(w).contains("1006"));
    trigger(&w, "Action_del");
    EXPECT_FALSE(stored("1006"));
    EXPECT_FALSE(shown_codes(w).contains("1006"));
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "真的要执行此操作吗？", "执行成功！"}));
}

TEST_P(OutletTree, WithNoOutletShownOnlyATopLevelOutletCanBeAdded) {
    // The only outlet is now disabled and so not listed, which leaves nothing to select.
    exec("update csys_wd set bit_en=0 where autoid=1");
    Tfrm_csys_wd& w = open();
    ASSERT_TRUE(shown_codes(w).isEmpty());
    for (const char* action : {"Action_up", "Action_add_xiaji", "Action_del"}) {
        tl::ui::MessageScript script;
        trigger(&w, action);
        EXPECT_EQ(script.texts(), QStringList{"请先选择一项。"}) << action;
    }
    edit_node(w, "", "Action_add_tongji", [](const NodeEditorView& e) {
        // The next code still counts the hidden 1001, giving 1002, and with no outlet to start
        // from the name is empty.
        EXPECT_EQ(e.code() + '|' + e.subcode() + '|' + e.name(), "1002||");
        EXPECT_TRUE(e.enabled());
    });
}

TL_ENGINES(OutletTree);

}  // namespace tl::test
