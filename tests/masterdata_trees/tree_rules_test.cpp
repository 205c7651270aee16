// What the tree editors propose and refuse, on the goods categories: the next code, the
// state rules over the node's top-level branch, and a changed code that must be free and
// may change only while nothing lies below the node.
#include "master_tree_fixture.h"
#include "platform/db/error.h"
#include "platform/ui/messages.h"

using namespace tl::shell;

namespace tl::test {

class TreeRules : public MasterTreeTest {
protected:
    void add(const QString& code, const QString& name, int enabled = 1) {
        MasterTreeTest::add("zl_h_kind", code, name, enabled);
    }
    // "code|subcode" as the editor proposes it.
    QString proposal(TreeListWindow& w, const QString& selected, const char* action) {
        QString shown;
        edit_node(w, selected, action, [&](const NodeEditorView& e) { shown = e.code() + '|' + e.subcode(); });
        return shown;
    }
};

TEST_P(TreeRules, ProposesTheNextCodeAmongTheNewNodesSiblings) {
    for (const char* code : {"1001001", "1001002", "1001003", "1001001001", "1001003001", "1005"}) add(code, code);
    TreeListWindow& w = open("Tfrm_zl_h_kind");
    const struct {
        const char* selected;
        const char* action;
        const char* proposed;
    } cases[] = {
        {"1005", "Action_add_xiaji", "1005|001"},     // below a node without children
        {"1001003", "Action_add_tongji", "1001|004"},  // beside 001..003, grandchildren aside
        {"1001", "Action_add_xiaji", "1001|004"},
        {"1001", "Action_add_tongji", "1006|"},        // after the largest top-level code 1005
    };
    for (const auto& c : cases) EXPECT_EQ(proposal(w, c.selected, c.action), c.proposed) << c.selected << ' ' << c.action;
    exec("delete from zl_h_kind");
    trigger(&w, "Action_treeview_show");
    EXPECT_EQ(proposal(w, "", "Action_add_tongji"), "1001|") << "the first code of an empty list";
}

// A node may not be enabled while a shorter code of its top-level branch is disabled,
// nor disabled while a longer one is enabled: a disabled or enabled cousin counts as
// much as an ancestor or a descendant; another top-level branch does not.
TEST_P(TreeRules, StateRulesSpanTheWholeTopLevelBranch) {
    add("1001001", "甲");
    add("1001001001", "甲一");
    add("1001002", "乙", 0);
    add("1001002001", "乙一", 0);
    add("1002", "丙", 0);
    TreeListWindow& w = open("Tfrm_zl_h_kind");
    const QString upper = "上节点存在：停用 类别，本级不能设置为 使用";
    const QString lower = "下节点存在：使用 类别，本级不能设置为 停用";
    const struct {
        const char* code;
        const char* action;
        bool enable;
        QString refusal;  // empty: saved
    } steps[] = {
        {"1001001", "Action_add_xiaji", true, upper},  // its parent's sibling 乙 is disabled
        {"1001002001", "Action_up", true, upper},
        {"1001002", "Action_add_xiaji", true, upper},
        {"1001001", "Action_up", false, lower},
        {"1001", "Action_up", false, lower},
        {"1001002", "Action_up", true, ""},
        {"1001002", "Action_up", false, lower},  // 甲一 below its sibling 甲 is enabled
        {"1001001", "Action_add_xiaji", true, ""},
        {"1002", "Action_add_xiaji", false, ""},
    };
    for (const auto& s : steps) {
        tl::ui::MessageScript script;
        if (s.refusal.isEmpty() && QByteArray(s.action) == "Action_up") script.answer(true);
        edit_node(w, s.code, s.action, [&](const NodeEditorView& e) {
            if (e.name().isEmpty()) e.set("Edit_name", "新");
            e.setEnabled(s.enable);
            e.save();
            EXPECT_EQ(e.status(), s.refusal) << s.code << ' ' << s.action;
            EXPECT_EQ(e.editor.isVisible(), !s.refusal.isEmpty()) << s.code << ' ' << s.action;
        });
    }
    EXPECT_EQ(stored("select code || ':' || bit_en from zl_h_kind where pid=(select id from zl_h_kind where "
                     "code='1001001') order by code desc limit 1"),
              "1001001002:1");
    EXPECT_EQ(stored("select sum(bit_en) from zl_h_kind where code like '1001002%'"), "1");
}

// The refusal's red text takes room of its own: the 是否使用 choices keep the height they
// need.
TEST_P(TreeRules, ARefusalLeavesTheStateChoicesWhole) {
    add("1001001", "甲");
    TreeListWindow& w = open("Tfrm_zl_h_kind");
    edit_node(w, "1001", "Action_up", [&](const NodeEditorView& e) {
        QApplication::processEvents();
        e.setEnabled(false);
        e.save();
        ASSERT_EQ(e.status(), "下节点存在：使用 类别，本级不能设置为 停用");
        QApplication::processEvents();
        for (const char* name : {"RadioGroup1_1", "RadioGroup1_0"}) {
            const QRadioButton* choice = e.editor.findChild<QRadioButton*>(name);
            EXPECT_GE(choice->height(), choice->sizeHint().height()) << name;
            EXPECT_GE(choice->width(), choice->sizeHint().width()) << name;
        }
        const QLabel* status = e.editor.statusLabel();
        EXPECT_GE(status->height(), status->heightForWidth(status->width())) << "the whole refusal shows";
    });
}

TEST_P(TreeRules, ChangedCodeMustBeFreeAndStayWhileRowsLieBelow) {
    add("1001001", "一");
    add("1001002", "二");
    add("1002", "华东");
    add("1003", "华南");
    TreeListWindow& w = open("Tfrm_zl_h_kind");
    tl::ui::MessageScript script;
    script.strict = true;
    const QString taken = "类别编码已存在，请调整编码或重新返回，重新录入后再保存！";
    edit_node(w, "1001002", "Action_up", [&](const NodeEditorView& e) {
        e.set("Edit_subcode", "001");
        e.save();
        EXPECT_EQ(e.status(), taken);
    });
    edit_node(w, "1003", "Action_up", [&](const NodeEditorView& e) {
        e.set("Edit_code", "1002");
        e.save();
        EXPECT_EQ(e.status(), taken);
    });
    edit_node(w, "1001002", "Action_up", [&](const NodeEditorView& e) {
        ASSERT_TRUE(e.box("Edit_subcode")->isEnabled());
        add("1001002001", "二之一");  // meanwhile, by another operator
        e.set("Edit_subcode", "005");
        e.save();
        EXPECT_EQ(e.status(), "本数据存在下级信息，不能修改编码！");
    });
    EXPECT_EQ(stored("select count(*) from zl_h_kind where code in ('1001001', '1001002', '1001002001', '1002', '1003')"),
              "5");
    // Behind the editor's test the database refuses a second row of one code as well.
    EXPECT_THROW(exec("update zl_h_kind set code='1001001' where code='1001002'"), tl::db::DbError);
}

TL_ENGINES(TreeRules);

}  // namespace tl::test
