// The employees: code proposals, the editor's checks and its two saves, the filters,
// the rights and the delete's usage checks.
#include "masterdata/stores/employees.h"
#include "docservices/column_layout_dialog.h"
#include "masterdata/kit/master_rows.h"
#include "masterdata/stores/employee_editor.h"
#include "platform/ui/error_box.h"
#include "platform/ui/messages.h"
#include "shell/sign_in_context.h"
#include "stores_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>

namespace tl::test {

using tl::masterdata::frm_zl_yg;
using tl::masterdata::frm_zl_yg_edit;

// Rows are put in with plain SQL, so the lists and editors also meet data that no editor wrote.
// Results are read back both from the table and from the list's rows.
class Employees : public StoresTest {
protected:
    // A skip raised in the base SetUp only returns from that function, so it has to be asked for
    // again before the insert runs.
    void SetUp() override {
        StoresTest::SetUp();
        if (IsSkipped()) return;
        // A second department beside 综合部, which is number 1. Tests that need its autoid look it up
        // by name.
        exec("insert into zl_bumen (name) values ('销售部')");
    }
    // Goes round the editor's checks and its code proposal. The outlet is fixed at 1, and bit_en
    // is not named, so the column's own default applies.
    void addEmployee(const QString& code, const QString& name, const QString& tel = {}, const QString& mobile = {},
                     int bid = 1) {
        exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name, Y_tel, Y_shouji) values (?, 1, ?, ?, ?, ?)",
             {code, bid, name, tel, mobile});
    }
    QVariant idOf(const QString& code) { return scalar("select autoid from zl_yg where Y_code=?", {code}); }
    // The editor opened by 增加, its outlet, department and name typed in.
    tl::masterdata::Tfrm_zl_yg_edit* addThrough(tl::masterdata::Tfrm_zl_yg* list, const QString& outlet,
                                                const QString& department, const QString& name) {
        // The action comes first because the editor pointer is read only after it. If an editor is
        // already open with typing in it, this trigger asks whether to drop it, so a caller in
        // that state needs a MessageScript in place beforehand.
        trigger(list, "Action_add");
        auto* editor = frm_zl_yg_edit.data();
        // Only the text is set and no item is chosen, so the editor has to find the outlet and the
        // department from what is written.
        child<QComboBox>(editor, "combox_wd")->setEditText(outlet);
        child<QComboBox>(editor, "combox_bm")->setEditText(department);
        child<QLineEdit>(editor, "edit_name")->setText(name);
        return editor;
    }
};

TEST_P(Employees, TheFirstEmployeeGetsThePinyinOfTheName) {
    auto* list = open(frm_zl_yg);
    auto* editor = addThrough(list, "1001-总部", "综合部", "李四东");
    // With no employee to count on from, the code field stays empty and the code is made during
    // the save from the name's initials: 李 l, 四 s, 东 d gives lsd.
    EXPECT_EQ(child<QLineEdit>(editor, "edit_code")->text(), "");
    EXPECT_TRUE(child<QCheckBox>(editor, "chk_bit_en")->isChecked());
    child<QDateEdit>(editor, "dtp_brith")->setDate(QDate(1990, 5, 6));
    child<QLineEdit>(editor, "edit_gz")->setText("3500.5");
    tl::ui::MessageScript script;
    click(editor, "btn_ok");
    EXPECT_EQ(script.texts(), QStringList({"保存成功！"}));
    EXPECT_TRUE(editor->isClosing());
    // One string checks four columns: code lsd, outlet 1, department 1 and enabled 1.
    EXPECT_EQ(scalar("select Y_code || '/' || y_wid || '/' || y_bid || '/' || bit_en from zl_yg").toString(),
              "lsd/1/1/1");
    EXPECT_EQ(scalar("select Y_gz from zl_yg").toDouble(), 3500.5);
    EXPECT_EQ(scalar("select Y_Brith from zl_yg").toDate(), QDate(1990, 5, 6));
    EXPECT_EQ(shown(list, "Y_name"), QStringList({"李四东"}));

    // Opening the saved employee again checks the way back, from the stored date to the date
    // field.
    pick_row(list, "Y_name", "李四东");
    trigger(list, "Action_edit");
    EXPECT_EQ(child<QDateEdit>(frm_zl_yg_edit, "dtp_brith")->date(), QDate(1990, 5, 6));
}

TEST_P(Employees, ANewEmployeesBirthdayStartsEmpty) {
    auto* list = open(frm_zl_yg);
    trigger(list, "Action_add");
    // A QDateEdit has no null date, so emptiness cannot be tested by comparing date() and is left
    // to the shared check.
    expectEmptyDateStartingToday(frm_zl_yg_edit, "dtp_brith");
}

TEST_P(Employees, MovingToAnotherEmployeeAsksBeforeTypingIsDropped) {
    addEmployee("0001", "张三");
    addEmployee("0002", "李四");
    auto* list = open(frm_zl_yg);
    // The lambda is how the shared check reaches a record: row 0 opens 张三, another number 李四. It
    // returns the editor pointer as it stands after the action, not one kept from an earlier call.
    expectAskedBeforeTypingIsDropped(
        [list](int row) -> tl::masterdata::RecordEditorWindow* {
            pick_row(list, "Y_name", row == 0 ? "张三" : "李四");
            trigger(list, "Action_edit");
            return frm_zl_yg_edit;
        },
        "edit_name");
}

TEST_P(Employees, NewSaveOffersTheNextCodeAndKeepsOutletDepartmentAndState) {
    const qint64 shop = add_outlet("1001001", "门店");
    addEmployee("0009", "张三");
    auto* list = open(frm_zl_yg);
    auto* editor = addThrough(list, "1001001-门店", "销售部", "王五");
    // The proposal counts on from 0009 with the carry and keeps the width of four: 0010, and after
    // the save 0011.
    EXPECT_EQ(child<QLineEdit>(editor, "edit_code")->text(), "0010");
    // A new employee starts ticked, so unticking is what lets the later check tell a kept state
    // from a fresh default.
    child<QCheckBox>(editor, "chk_bit_en")->setChecked(false);
    tl::ui::MessageScript script;
    click(editor, "btn_add");
    EXPECT_EQ(script.texts(), QStringList({"保存成功！"}));
    EXPECT_FALSE(editor->isClosing());
    EXPECT_EQ(child<QLineEdit>(editor, "edit_code")->text(), "0011");
    EXPECT_EQ(child<QLineEdit>(editor, "edit_name")->text(), "");
    EXPECT_EQ(child<QComboBox>(editor, "combox_wd")->currentText(), "1001001-门店");
    EXPECT_EQ(child<QComboBox>(editor, "combox_bm")->currentText(), "销售部");
    EXPECT_FALSE(child<QCheckBox>(editor, "chk_bit_en")->isChecked());

    // A code typed by hand becomes the new starting point: after A7 is saved the editor offers A8,
    // not 0012.
    child<QLineEdit>(editor, "edit_code")->setText("A7");
    child<QLineEdit>(editor, "edit_name")->setText("赵六");
    click(editor, "btn_add");
    EXPECT_EQ(child<QLineEdit>(editor, "edit_code")->text(), "A8");
    const QVariant sales = scalar("select autoid from zl_bumen where name='销售部'");
    // Only code and name were typed for the second employee, so finding A7 with the same outlet,
    // department and state proves that the kept values are stored and not just displayed.
    for (const char* code : {"0010", "A7"})
        EXPECT_EQ(scalar("select count(*) from zl_yg where Y_code=? and y_wid=? and y_bid=? and bit_en=0",
                         {code, shop, sales})
                      .toInt(),
                  1)
            << code;
    EXPECT_EQ(shown(list, "Y_code"), QStringList({"0009", "0010", "A7"}));
}

TEST_P(Employees, TheEditorRefusesBadInputAndSaysWhichCodeIsTaken) {
    addEmployee("0009", "张三");
    auto* list = open(frm_zl_yg);
    // Each row spoils one thing: an outlet without its code, a shortened department, a blank name,
    // the code 0009 already in use, and a salary that is not a number.
    const struct {
        const char *outlet, *department, *name, *code, *salary, *message;
    } cases[] = {
        {"总部", "综合部", "王五", "", "", "网点名称不正确，请重新选择！"},
        {"1001-总部", "综合", "王五", "", "", "部门名称不正确，请重新选择！"},
        {"1001-总部", "综合部", " ", "", "", "名称不能为空,请重新录入！"},
        {"1001-总部", "综合部", "王五", "0009", "", "保存失败！编码重复"},
        {"1001-总部", "综合部", "王五", "", "三千", "工资不正确,请重新录入！"},
    };
    for (const auto& c : cases) {
        auto* editor = addThrough(list, c.outlet, c.department, c.name);
        // Replaces the proposed code. Four rows empty it, and their expected message is still
        // about another field, so an empty code is no reason for refusal.
        child<QLineEdit>(editor, "edit_code")->setText(c.code);
        child<QLineEdit>(editor, "edit_gz")->setText(c.salary);
        tl::ui::MessageScript script;
        click(editor, "btn_ok");
        EXPECT_EQ(script.texts(), QStringList({c.message}));
        EXPECT_FALSE(editor->isClosing()) << c.message;
    }
    // Only the employee put in at the start is left, so none of the five refused saves wrote a
    // row.
    EXPECT_EQ(scalar("select count(*) from zl_yg").toInt(), 1);
}

TEST_P(Employees, AddWhileChangingAnEmployeeWritesANewOneAndLeavesTheFirstAlone) {
    addEmployee("0001", "张三");
    auto* list = open(frm_zl_yg);
    pick_row(list, "Y_code", "0001");
    trigger(list, "Action_edit");
    auto* editor = frm_zl_yg_edit.data();
    EXPECT_EQ(child<QLineEdit>(editor, "edit_name")->text(), "张三");
    EXPECT_EQ(child<QComboBox>(editor, "combox_wd")->currentText(), "1001-总部");
    child<QLineEdit>(editor, "edit_tel")->setText("555-1234");

    // The script has to exist before addThrough, because the question comes up inside the add
    // action.
    tl::ui::MessageScript dropTyping;
    dropTyping.answer(true);  // "数据已修改，是否放弃修改？": the typed phone goes
    addThrough(list, "1001-总部", "综合部", "王五");
    EXPECT_EQ(dropTyping.texts(), QStringList{"数据已修改，是否放弃修改？"});
    // The same editor window is reused, so it must let go of the employee it was changing. The
    // emptied phone field shows that it was reset.
    EXPECT_EQ(frm_zl_yg_edit.data(), editor);
    EXPECT_EQ(child<QLineEdit>(editor, "edit_tel")->text(), "");
    tl::ui::MessageScript script;
    click(editor, "btn_ok");
    // Had the editor kept the old record, this save would have renamed 0001 to 王五. The coalesce is
    // needed because joining a null phone would make the whole string null.
    EXPECT_EQ(scalar("select Y_name || '/' || coalesce(Y_tel, '') from zl_yg where Y_code='0001'").toString(), "张三/");
    EXPECT_EQ(scalar("select Y_name from zl_yg where Y_code='0002'").toString(), "王五");
}

TEST_P(Employees, FiltersNarrowTheListAndThePhoneFilterReadsBothNumbers) {
    addEmployee("0001", "张三", "021-5551234", "");
    addEmployee("0002", "李四", "", "13905551234");
    addEmployee("0003", "王五", "010-6660000", "13800000000");
    // Department 99 does not exist, and the list leaves this employee out: four rows are stored,
    // three are shown.
    exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) values ('0004', 1, 99, '无部门')");
    auto* list = open(frm_zl_yg);
    EXPECT_EQ(shown(list, "Y_code"), QStringList({"0001", "0002", "0003"}));
    const struct {
        const char *filter, *text;
        QStringList codes;
    } cases[] = {
        {"edit_tel", "555", {"0001", "0002"}},
        {"edit_name", "李", {"0002"}},
        {"edit_code", "000", {"0001", "0002", "0003"}},
        {"edit_tel", "'", {}},
    };
    for (const auto& c : cases) {
        // Without the reset the filters would add up: the third case expects 0003, which neither
        // 555 nor 李 would let through.
        trigger(list, "Action_chonglu");
        child<QLineEdit>(list, c.filter)->setText(c.text);
        trigger(list, "Action_select");
        EXPECT_EQ(shown(list, "Y_code"), c.codes) << c.filter << " " << c.text;
    }
    trigger(list, "Action_chonglu");
    // The listed employees are all in department 1, so naming another department leaves the list
    // empty.
    child<QComboBox>(list, "combox_bm")->setEditText("销售");
    trigger(list, "Action_select");
    EXPECT_EQ(shown(list, "Y_code"), QStringList());
}

TEST_P(Employees, ARoleWithoutTheAddRightSeesNoAdd) {
    const bool granted = tl::shell::cur_bit_add;
    // The right is a global that the list reads while it opens. It is put back straight after, so
    // that later tests do not run without it.
    tl::shell::cur_bit_add = false;
    auto* list = open(frm_zl_yg);
    tl::shell::cur_bit_add = granted;
    EXPECT_FALSE(list->actions()->action("Action_add")->isVisible());
    EXPECT_TRUE(list->actions()->action("Action_edit")->isVisible());
    EXPECT_TRUE(list->actions()->action("Action_prive")->isVisible());
    // Lets pending events run so that the tool button can follow its action before it is looked
    // at.
    QApplication::processEvents();
    EXPECT_FALSE(child<QWidget>(list, "tb_add")->isVisible());
}

TEST_P(Employees, AnEmployeeOnStockOrADocumentIsKeptAndKeepsTheirDepartment) {
    addEmployee("0001", "张三");
    addEmployee("0002", "李四");
    addEmployee("0003", "王五", {}, {}, scalar("select autoid from zl_bumen where name='销售部'").toInt());
    // The stock row names 0001 and the document names 0002. Nothing names 0003, but that employee
    // belongs to 销售部 and so blocks the department's delete.
    addStock("jxc_kucun", {{"sellid", idOf("0001")}});
    exec("insert into jxc_ling_zhu (dh, rq, wid, uid, bmid, sellid) values ('LY1', '2026-01-01 00:00:00', 1, 1, 1, ?)",
         {idOf("0002")});
    auto* list = open(frm_zl_yg);
    tl::ui::MessageScript script;
    for (const char* code : {"0001", "0002"}) {
        pick_row(list, "Y_code", code);
        trigger(list, "Action_del");
    }
    // Two messages and no question: the usage check comes before the confirmation.
    EXPECT_EQ(script.texts(), QStringList(2, "本数据已经使用，不能删除！"));

    script.clear();
    // This answer is for the employee's delete further down. The department's delete is refused
    // before it asks, so it does not use the answer up.
    script.answer(true);
    const qint64 sales = scalar("select autoid from zl_bumen where name='销售部'").toLongLong();
    EXPECT_THROW(tl::masterdata::delete_master_row("zl_bumen", sales), tl::ui::AbortAction);
    pick_row(list, "Y_code", "0003");
    trigger(list, "Action_del");
    EXPECT_EQ(script.texts(), QStringList({"本数据已经使用，不能删除！", "真的要执行此操作吗？", "执行成功！"}));
    EXPECT_EQ(shown(list, "Y_code"), QStringList({"0001", "0002"}));
}

TEST_P(Employees, TheListOwnsItsColumnLayoutAndTheDialogRefreshesIt) {
    addEmployee("0001", "张三");
    auto* list = open(frm_zl_yg);
    EXPECT_EQ(tl::docservices::layout_owner_grid(*tl::docservices::find_layout_entry("Tfrm_zl_yg_set")), list->grid());
    tl::docservices::ColumnLayoutDialog dialog(*tl::docservices::find_layout_entry("Tfrm_zl_yg_set"), list);
    dialog.FormShow();
    // Each table row stands for one grid column. This makes sure row 0 is the code column before
    // cells are edited by position: cell 1 holds the title, cell 3 whether it is shown.
    ASSERT_EQ(dialog.table()->item(0, 0)->text().toLower(), "y_code");
    dialog.table()->item(0, 1)->setText("员工编码");
    dialog.table()->item(1, 3)->setText("否");
    tl::ui::MessageScript script;
    dialog.ToolButton3Click();
    EXPECT_EQ(script.texts(), QStringList({"设置成功。"}));
    // The list was open all along, so the new title and the hidden column show that saving the
    // layout reaches a living window.
    EXPECT_EQ(list->grid()->column(0).title, "员工编码");
    EXPECT_FALSE(list->grid()->column(1).visible);
    EXPECT_EQ(shown(list, "Y_code"), QStringList({"0001"}));
}

TL_ENGINES(Employees);

}  // namespace tl::test
