// The four tree lists as the main menu opens them, each adding and changing a node with
// what its editor carries beside code and name.
#include "master_tree_fixture.h"
#include "platform/ui/messages.h"

#include <QComboBox>

using namespace tl::shell;

namespace tl::test {

// Drives the real list and editor windows by object name and then reads the saved row back from
// the database. A test opens a list, selects a node by its code through edit_node, and the lambda
// it passes works on the editor that the action opens. A refused save leaves that editor usable,
// so one lambda can check the refusal, correct the field and save again. Later steps build on the
// nodes that earlier ones saved, so their order matters. The expected codes start from the rows
// 1001 and 1002 that are there before a test adds its own.
class TreeWindows : public MasterTreeTest {
protected:
    static bool checked(const NodeEditorView& e, const char* radio) {
        return e.editor.findChild<QRadioButton*>(radio)->isChecked();
    }
    static QComboBox* subject(const NodeEditorView& e) { return e.editor.findChild<QComboBox*>("ComboBox_kmid"); }
    // Looked up by code so that the expected strings need not fix a generated id.
    QString subjectId(const char* code) { return stored("select autoid from czl_km where code=?", {code}); }
};

TEST_P(TreeWindows, GoodsCategoriesAddWithoutAQuestionAndChangeTheirMnemonic) {
    TreeListWindow& w = open("Tfrm_zl_h_kind");
    EXPECT_EQ(w.windowTitle(), "货品类别");
    EXPECT_EQ(shown_codes(w), QStringList{"1001"});
    // No answer is scripted: the add saves without a question, and the later change is refused
    // before it could ask one.
    tl::ui::MessageScript script;
    script.strict = true;
    edit_node(w, "1001", "Action_add_xiaji", [](const NodeEditorView& e) {
        EXPECT_EQ(e.editor.windowTitle(), "货品类别编辑");
        // Code, subcode, name and mnemonic in one string: 1001 has no children yet, so 001 is
        // proposed, and the two empty ends are name and mnemonic.
        EXPECT_EQ(QStringList({e.code(), e.subcode(), e.name(), e.box("Edit_pym")->text()}).join('|'), "1001|001||");
        EXPECT_TRUE(e.box("Edit_subcode")->isEnabled());
        e.save();
        EXPECT_EQ(e.status(), "货品类别名称不能为空");
        e.set("Edit_name", "服装");
        e.set("Edit_pym", "FZ");
        e.save();
        EXPECT_FALSE(e.editor.isVisible());
    });
    // The leading 1 is the id of the parent 1001; the caption is built from full code and name,
    // 1001001 and 服装.
    EXPECT_EQ(stored("select pid || '/' || caption || '/' || pym from zl_h_kind where code='1001001'"), "1/1001001-服装/FZ");
    EXPECT_EQ(w.node_text, "1001001-服装");
    edit_node(w, "1001001", "Action_up", [](const NodeEditorView& e) {
        EXPECT_EQ(e.name() + '|' + e.box("Edit_pym")->text(), "服装|FZ");
        e.set("Edit_name", "");
        e.save();
        // The wording differs from the refusal when adding, which names 货品类别.
        EXPECT_EQ(e.status(), "类别名称不能为空");
    });
}

TEST_P(TreeWindows, PartnerClassesKeepTheSideTheyWereAddedFrom) {
    TreeListWindow& w = open("Tfrm_zl_qy");
    EXPECT_EQ(w.windowTitle(), "往来单位类别");
    edit_node(w, "1002", "Action_add_tongji", [](const NodeEditorView& e) {  // 1002 客户 is a customer class
        EXPECT_EQ(e.editor.windowTitle(), "往来单位类别");
        EXPECT_EQ(e.code() + '|' + e.subcode() + '|' + e.name(), "1003||");
        EXPECT_TRUE(e.box("Edit_code")->isEnabled());
        // The side comes from the selected 1002 and is what ends up as bit_gys 0 in the stored row
        // below.
        EXPECT_TRUE(checked(e, "RadioGroup2_0"));
        e.set("Edit_name", "批发客户");
        e.save();
    });
    EXPECT_EQ(stored("select caption || '/' || bit_gys from zl_qy where code='1003'"), "1003-批发客户/0");
    // Disabled directly in the table, behind the open window, so the list is reloaded before 1003
    // is selected again.
    exec("update zl_qy set bit_en=0 where code='1003'");
    trigger(&w, "Action_treeview_show");
    edit_node(w, "1003", "Action_add_xiaji", [](const NodeEditorView& e) {
        EXPECT_FALSE(e.enabled());  // a new class starts with the state of the selected one
        e.setEnabled(true);
        e.set("Edit_name", "零售");
        e.save();
        EXPECT_EQ(e.status(), "上节点存在：停用类别，本级不能设置为 使用");
    });
}

TEST_P(TreeWindows, IncomeAndExpenseKindsStartAsACopyOfTheSelectedKindWithFixedCodes) {
    // Gives 1002 a subject before the list opens, so that there is one for the new kind to copy.
    exec("update zl_shzhi set kmid=(select autoid from czl_km where code='6601') where code='1002'");
    TreeListWindow& w = open("Tfrm_zl_shzhi");
    EXPECT_EQ(w.windowTitle(), "收入支出类别");
    edit_node(w, "1002", "Action_add_xiaji", [](const NodeEditorView& e) {  // 1002 费用开支, an expense
        EXPECT_EQ(e.editor.windowTitle(), "收入支出类别");
        EXPECT_EQ(e.code() + '|' + e.subcode() + '|' + e.name(), "1002|001|费用开支");
        EXPECT_FALSE(e.box("Edit_subcode")->isEnabled());
        EXPECT_TRUE(checked(e, "RadioGroup2_0"));
        // The box is hidden but still filled: the copied subject has to reach the new row although
        // the operator never sees it.
        EXPECT_TRUE(subject(e)->isHidden());
        EXPECT_EQ(subject(e)->currentText(), "6601-销售费用");
        // The name arrives as a copy of the selected one, so it must be emptied to reach this
        // refusal.
        e.set("Edit_name", "");
        e.save();
        EXPECT_EQ(e.status(), "收支类别名称不能为空");
        e.set("Edit_name", "差旅费");
        e.save();
    });
    EXPECT_EQ(stored("select caption || '/' || kmid || '/' || bit_sh from zl_shzhi where code='1002001'"),
              "1002001-差旅费/" + subjectId("6601") + "/0");
    tl::ui::MessageScript script;
    // Scripted only now, since changing a kind asks for confirmation while the add above needed no
    // answer.
    script.answer(true);
    edit_node(w, "1002001", "Action_up", [](const NodeEditorView& e) {
        EXPECT_FALSE(e.box("Edit_subcode")->isEnabled());
        e.set("Edit_name", "差旅");
        e.save();
    });
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行成功！"}));
    // The subject must survive a change of name, again without being shown.
    EXPECT_EQ(stored("select caption || '/' || kmid from zl_shzhi where code='1002001'"),
              "1002001-差旅/" + subjectId("6601"));
}

TEST_P(TreeWindows, OtherFundKindsCarryTheirAccountChangeAndNoSubject) {
    TreeListWindow& w = open("Tfrm_zl_qtkx");
    EXPECT_EQ(w.windowTitle(), "其他款项类别");
    edit_node(w, "1001", "Action_add_tongji", [](const NodeEditorView& e) {  // 1001 其他款项 changes the account
        EXPECT_EQ(e.editor.windowTitle(), "其他款项类别编辑");
        EXPECT_EQ(e.code() + '|' + e.subcode() + '|' + e.name(), "1002||其他款项");
        EXPECT_FALSE(e.box("Edit_code")->isEnabled());
        EXPECT_TRUE(checked(e, "RadioGroup2_1"));
        // Index -1 means that no subject is chosen; it is stored as kmid 0.
        EXPECT_EQ(subject(e)->currentIndex(), -1);
        e.set("Edit_name", "押金");
        e.editor.findChild<QRadioButton*>("RadioGroup2_0")->setChecked(true);
        e.save();
    });
    // The first 0 is the missing subject, the second the account choice switched from the copied
    // RadioGroup2_1 to RadioGroup2_0.
    EXPECT_EQ(stored("select caption || '/' || kmid || '/' || bit_zh from zl_qtkx where code='1002'"), "1002-押金/0/0");
}

TL_ENGINES(TreeWindows);

}  // namespace tl::test
