// The tree-list pattern on a list configured as most category lists are: codes the
// operator may change, no question before adding, a name that a new node does not
// inherit, a mnemonic of its own and a choice between two sides that it does inherit.
#include "platform/ui/messages.h"
#include "shell/references.h"
#include "support/signed_in.h"
#include "tree_window_driver.h"

using namespace tl::shell;

namespace tl::test {

namespace {

// The kind is built on the first call and lives until the program ends, so windows of later tests
// can refer to it.
const TreeListKind& sample_kind() {
    static const TreeListKind kind = [] {
        TreeListKind k;
        k.node.table = "csys_wd";
        k.node.editorName = "frm_sample_edit";
        k.node.editorCaption = "样例类别编辑";
        k.node.fields = {text_field("pym", "类别助记码：", "Edit_pym", NewNodeText::Empty),
                         flag_choice("bit_gys", "归属", "供应商", "客户", "RadioGroup2")};
        k.windowName = "frm_sample";
        k.caption = "样例类别";
        // DM is read when the query is asked for, not when the kind is built, because the kind
        // outlasts the single test.
        k.query = [] { return DM->adoq_csys_wd; };
        return k;
    }();
    return kind;
}

class Tfrm_sample : public TreeListWindow {
public:
    Tfrm_sample() : TreeListWindow(nullptr, sample_kind()) {}
};

// Signed in: the list's commands ask the operator's rights.
class TreeList : public SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        if (IsSkipped()) return;
        // The sample's choice field needs this column. The default of 1 gives the existing rows a
        // value too.
        exec("alter table csys_wd add column bit_gys integer not null default 1");
        add("1001001", "一店");
        add("1001009", "九店");
        add("1001009001", "柜台");
        add("1005", "华南");
        // Created after the rows are in place, so that the first reading of the tree shows them.
        list = new Tfrm_sample;
        list->show();
    }
    void TearDown() override {
        // The pointer is null when SetUp was skipped. The window is closed before the base fixture
        // takes down what it set up.
        if (list) list->close();
        SignedInTest::TearDown();
    }
    void exec(const QString& sql, const QVariantList& params = {}) { dm->adoc_main->exec(sql, params); }
    QVariant scalar(const QString& sql, const QVariantList& params = {}) { return dm->adoc_main->scalar(sql, params); }
    void add(const QString& code, const QString& name) {
        // The parent's code is the code without its last three digits: 1001009001 hangs under
        // 1001009. A four-digit code is top level and gets pid 0. The parent must be added first,
        // or the lookup finds no id.
        const QVariant pid = code.size() > 4 ? scalar("select id from csys_wd where code=?", {code.chopped(3)}) : 0;
        exec("insert into csys_wd (pid, code, name) values (?, ?, ?)", {pid, code, name});
    }
    // "code|subcode|code box enabled|subcode box enabled" as the editor opens; the last
    // two empty when the subcode box is hidden.
    QString proposal(const QString& code, const char* action) {
        QString shown;
        // The lambda fills the string while the editor is open, so it is complete when edit_node
        // returns.
        edit_node(*list, code, action, [&](const NodeEditorView& e) {
            shown = QStringList{e.code(), e.subcode(), QString::number(e.box("Edit_code")->isEnabled()),
                                e.subcode().isEmpty() ? "" : QString::number(e.box("Edit_subcode")->isEnabled())}
                        .join('|');
        });
        return shown;
    }

    // Turns null by itself when the window is deleted.
    QPointer<Tfrm_sample> list;
};

TEST_P(TreeList, CodeProposalsAndWhichCodesMayChange) {
    // The fixture holds 1001 and 1005 on top, 1001001 and 1001009 below 1001, and 1001009001 below
    // 1001009. A new node can change only the digits of its own level. An existing code can change
    // only on the first two levels and only while nothing lies below it, which is why 1001009
    // shows both boxes disabled and 1001001 only the first.
    const struct {
        const char* selected;
        const char* action;
        const char* shown;
    } cases[] = {
        {"1001", "Action_add_tongji", "1006||1|"},              // after the largest top-level code
        {"1001001", "Action_add_tongji", "1001|010|0|1"},        // after 009, whatever lies below it
        {"1001001", "Action_add_xiaji", "1001001|001|0|1"},      // a first child
        {"1001009", "Action_add_xiaji", "1001009|002|0|1"},
        {"1001009001", "Action_add_tongji", "1001009|002|0|1"},
        {"1001", "Action_up", "1001||0|"},                      // rows below keep the code
        {"1005", "Action_up", "1005||1|"},
        {"1001001", "Action_up", "1001|001|0|1"},                // second level, nothing below
        {"1001009", "Action_up", "1001|009|0|0"},
        {"1001009001", "Action_up", "1001009|001|0|0"},          // below the second level: fixed
    };
    // The steps only read the editor and save nothing, so one window serves all cases and none
    // changes the next one's proposal.
    for (const auto& c : cases) EXPECT_EQ(proposal(c.selected, c.action), c.shown) << c.selected << ' ' << c.action;
}

TEST_P(TreeList, AddingTakesTheChoiceOfTheSelectedNodeButNotItsTextsAndAsksNothing) {
    // 0 differs from the column default of 1, so an inherited choice can be told from a default
    // one. The mnemonic is filled so that an inherited text would show.
    exec("update csys_wd set bit_gys=0, pym='HN' where code='1005'");
    tl::ui::MessageScript script;
    script.strict = true;
    edit_node(*list, "1005", "Action_add_xiaji", [](const NodeEditorView& e) {
        EXPECT_EQ(e.name(), "");
        EXPECT_EQ(e.box("Edit_pym")->text(), "");
        EXPECT_TRUE(e.editor.findChild<QRadioButton*>("RadioGroup2_0")->isChecked());
        // A name of blanks counts as empty. The refusal leaves the editor open, so the same editor
        // goes on to the valid input.
        e.set("Edit_name", "  ");
        e.save();
        EXPECT_EQ(e.status(), "类别名称不能为空");
        // The blanks around the name must be gone in the stored caption read below.
        e.set("Edit_name", " 深圳 ");
        e.set("Edit_pym", "SZ");
        e.save();
        EXPECT_FALSE(e.editor.isVisible());
    });
    // Looked up by the parent's id rather than by code, so this also proves that the new row hangs
    // under 1005.
    EXPECT_EQ(scalar("select caption || '/' || pym || '/' || bit_gys from csys_wd where pid=(select id from csys_wd "
                     "where code='1005')")
                  .toString(),
              "1005001-深圳/SZ/0");
    EXPECT_EQ(list->node_text, "1005001-深圳");  // the tree is read again and shows the new node
}

TEST_P(TreeList, ChangedCodeMustBeDigitsOfItsLevelAndFree) {
    tl::ui::MessageScript script;
    edit_node(*list, "1001001", "Action_up", [&](const NodeEditorView& e) {
        const struct {
            const char* subcode;
            const char* refusal;
        } refused[] = {{"9", "下级编码必须是3位数字！"}, {"009", "类别编码已存在，请调整编码或重新返回，重新录入后再保存！"}};
        for (const auto& r : refused) {
            e.set("Edit_subcode", r.subcode);
            e.save();
            EXPECT_EQ(e.status(), r.refusal) << r.subcode;
        }
        // Refusals appear in the editor's status label, and no message is shown before the input
        // is valid.
        EXPECT_TRUE(script.shown().isEmpty());
        e.set("Edit_subcode", "002");
        // The answer has to be ready before save, which puts the question while the click is still
        // being handled.
        script.answer(true);
        e.save();
    });
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行成功！"}));
    // The caption follows the changed code, not just the code column.
    EXPECT_EQ(scalar("select caption from csys_wd where name='一店'").toString(), "1001002-一店");
    // 1005 has no rows below it, so its code box is enabled; that of 1001 would not be.
    edit_node(*list, "1005", "Action_up", [](const NodeEditorView& e) {
        e.set("Edit_code", "99");
        e.save();
        EXPECT_EQ(e.status(), "编码必须是4位数字！");
    });
}

TEST_P(TreeList, AddedCodeMustBeFree) {
    const struct {
        const char* selected;
        const char* action;
        const char* box;
        const char* taken;
    } cases[] = {
        {"1001", "Action_add_tongji", "Edit_code", "1005"},
        {"1001009", "Action_add_xiaji", "Edit_subcode", "001"},
    };
    tl::ui::MessageScript script;
    for (const auto& c : cases) {
        edit_node(*list, c.selected, c.action, [&](const NodeEditorView& e) {
            // A name is given so that the refusal comes from the code and not from the empty name.
            e.set("Edit_name", "重复");
            e.set(c.box, c.taken);
            e.save();
            EXPECT_EQ(e.status(), "类别编码已存在，请调整编码或重新返回，重新录入后再保存！") << c.taken;
        });
    }
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(scalar("select count(*) from csys_wd where name='重复'").toInt(), 0);
}

TEST_P(TreeList, DoubleClickChangesALeafOnly) {
    select_code(*list, "1001009001");
    with_modal<TreeNodeEditor>([&] { emit list->tree()->itemDoubleClicked(list->tree()->currentItem(), 0); },
                               [](TreeNodeEditor& e) { EXPECT_EQ(NodeEditorView{e}.name(), "柜台"); });
    select_code(*list, "1001009");
    // Emitted without with_modal, since no dialog is expected that would have to be worked on.
    emit list->tree()->itemDoubleClicked(list->tree()->currentItem(), 0);  // a parent opens nothing
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TL_ENGINES(TreeList);

}  // namespace

}  // namespace tl::test
