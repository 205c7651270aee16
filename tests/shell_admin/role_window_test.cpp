/*
 * Works the role window by its grids, check boxes and actions and reads csys_role back to see what
 * was written. SetUp adds two roles, 收银 and 仓管, beside the system role with key 1. A role's menu
 * list is one text in role_jxc, with ";" before each item code. Ticks in the menu grid belong to
 * the current role, so a test first picks a role, then ticks, then saves. Saving a changed menu
 * list asks first, so the answer is queued before the action.
 */
#include "admin_fixture.h"
#include "platform/ui/data_grid.h"
#include "shell/admin/role_window.h"
#include "shell/references.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"

#include <QCheckBox>
#include <QTest>

using namespace tl::shell;

namespace tl::test {

class RoleWindow : public AdminWindowTest {
protected:
    void SetUp() override {
        AdminWindowTest::SetUp();
        if (IsSkipped()) return;
        register_shell_references();
        cashier = add_role("收银");
        clerk = add_role("仓管");
    }
    // Only the name and the menu list are given, so the rights take the column defaults; the
    // sign-in test below counts on bit_del being off. The key is read back by name, so names must
    // differ.
    qint64 add_role(const QString& name) {
        exec("insert into csys_role (name, role_jxc) values (?, ';m_910107')", {name});
        return scalar("select autoid from csys_role where name=?", {name}).toLongLong();
    }
    Tfrm_csys_role* open() {
        auto* w = new Tfrm_csys_role(nullptr);
        w->show();
        return w;
    }
    static tl::ui::DataGrid* grid(QWidget* w, const char* name) { return w->findChild<tl::ui::DataGrid*>(name); }
    // The boxes are found by column name: the right bit_add is the box DBCheckBox_bit_add.
    static QCheckBox* right(QWidget* w, const char* field) {
        return w->findChild<QCheckBox*>(QStringLiteral("DBCheckBox_") + field);
    }
    // Ticks or clears one item of the menu grid, as a click on its "选择" cell does.
    static void tick(QWidget* w, const QString& m_code, bool on) {
        tl::ui::DataGrid* menus = grid(w, "DBGridEh1");
        Dataset& rows = *menus->dataset();
        // The record number in the dataset is used as the row in the grid, which holds as long as
        // the grid shows the records in dataset order.
        for (int r = 0; r < rows.recordCount(); ++r) {
            if (rows.value(r, "m_code").toString() != m_code) continue;
            menus->model()->setData(menus->model()->index(r, 2), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            return;
        }
        // This marks the test as failed but does not stop it, so the steps after a missing item
        // still run.
        ADD_FAILURE() << "no menu item " << m_code.toStdString();
    }
    // Makes a role the current row by clicking it in the grid.
    static void pick(QWidget* w, qint64 role) {
        tl::ui::DataGrid* roles = grid(w, "DBGrid1");
        const Dataset& rows = *roles->dataset();
        for (int r = 0; r < rows.recordCount(); ++r) {
            if (rows.value(r, "autoid").toLongLong() != role) continue;
            // visualRect() answers in viewport coordinates, so the click goes to the viewport and
            // not to the grid widget itself.
            const QRect cell = roles->visualRect(roles->model()->index(r, 0));
            return QTest::mouseClick(roles->viewport(), Qt::LeftButton, {}, cell.center());
        }
        ADD_FAILURE() << "no role " << role;
    }
    // The items ticked in the menu grid.
    static QStringList ticked() {
        QStringList codes;
        const Dataset& menus = *DM->adoq_csys_menu;
        for (int r = 0; r < menus.recordCount(); ++r)
            if (menus.value(r, "bit_check").toInt() == 1) codes << menus.value(r, "m_code").toString();
        return codes;
    }
    QString role_jxc(qint64 role) { return scalar("select role_jxc from csys_role where autoid=?", {role}).toString(); }
    // Builds the expected text from the menu table itself, so the tests need no fixed list of
    // items. Disabled items and those of another kind are left out.
    QString every_item_in_code_order() {
        QString list;
        Dataset& q = *dm->adoq_pub;
        q.open("select m_code from csys_menu where bit_en=1 and kind='jxc' order by code");
        for (q.first(); !q.eof(); q.next()) list += ";" + q.field("m_code").asString();
        return list;
    }

    qint64 cashier = 0;
    qint64 clerk = 0;
};

// The system role shows its rights as stored and writes its name and rights like any role;
// only its menu list is kept. The menu list shows the current role's from the opening on.
TEST_P(RoleWindow, SystemRoleKeepsItsMenuListAndCannotBeDeleted) {
    // With some rights off in the table, a window that simply showed the system role with
    // everything ticked would fail the checks below.
    exec("update csys_role set bit_pos=0, bit_pos_dj=0, bit_pos_zk=0 where autoid=1");
    const QString before = role_jxc(1);
    ScriptedMessages script;
    Tfrm_csys_role* w = open();
    EXPECT_EQ(w->menu_role_id(), "1") << "the first role, current as the window opens";
    const QStringList shown = ticked();
    EXPECT_FALSE(shown.isEmpty());
    for (const QString& code : shown) EXPECT_TRUE(before.contains(code)) << code.toStdString();
    pick(w, 1);
    // Stops the test here if another role is current, since the steps below edit and delete the
    // current one.
    ASSERT_EQ(w->menu_role_id(), "1");
    for (const auto& [field, stored] : {std::pair{"bit_add", true}, {"bit_sheji", true}, {"bit_pos", false}}) {
        EXPECT_EQ(right(w, field)->isChecked(), stored) << field;
        EXPECT_TRUE(right(w, field)->isEnabled()) << field;
    }
    grid(w, "DBGrid1")->model()->setData(grid(w, "DBGrid1")->model()->index(0, 0), "超级管理员");
    right(w, "bit_sheji")->click();
    // Clears the whole menu list, so the save has a change to refuse. The first message is about
    // this list alone: the name and the box changed just before are written by the same save.
    trigger(w, "Action_none");
    trigger(w, "Action_save");
    trigger(w, "Action_del");
    EXPECT_EQ(script.texts(), QStringList({"本数据是系统数据，不能修改！", "本数据是系统数据，不能删除！"}));
    EXPECT_EQ(role_jxc(1), before);
    EXPECT_EQ(scalar("select name from csys_role where autoid=1").toString(), "超级管理员");  // its name may change
    EXPECT_EQ(scalar("select bit_add from csys_role where autoid=1").toInt(), 1);
    // bit_sheji was cleared by the click and the other three at the start, so a sum of 0 shows
    // that the four are off. bit_add, which nobody touched, is still 1.
    EXPECT_EQ(scalar("select bit_sheji+bit_pos+bit_pos_dj+bit_pos_zk from csys_role where autoid=1").toInt(), 0);
    w->close();
}

TEST_P(RoleWindow, RoleInUseStaysAndAnUnusedOneGoesAfterAskingWithTheListReadAgain) {
    exec("insert into csys_user (usercode, password, wid, roleid) values ('u1', '', 1, ?)", {cashier});
    ScriptedMessages script;
    Tfrm_csys_role* w = open();
    pick(w, cashier);
    trigger(w, "Action_del");
    pick(w, clerk);
    script.answer(true);
    trigger(w, "Action_del");
    EXPECT_EQ(script.texts(), QStringList({"本数据已经使用，不能删除！", "真的要执行此操作吗？", "执行成功！"}));
    EXPECT_EQ(scalar("select count(*) from csys_role where autoid=?", {cashier}).toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from csys_role where autoid=?", {clerk}).toInt(), 0);
    // Three roles less the deleted one. The count comes from the window's own dataset, so it also
    // shows that the list was read again.
    EXPECT_EQ(dm->adoq_csys_role->recordCount(), 2);
    EXPECT_EQ(scalar("select count(*) from csys_log where neirong='角色管理'").toInt(), 2);
    w->close();
}

TEST_P(RoleWindow, TickedItemsAreStoredInCodeOrderAndNoKeepsTheStoredList) {
    ScriptedMessages script;
    Tfrm_csys_role* w = open();
    pick(w, cashier);
    trigger(w, "Action_none");
    // Ticked in reverse, m_910103 before m_910102, so the stored text ";m_910102;m_910103" can
    // only come from sorting by code.
    tick(w, "m_910103", true);  // 角色管理, after 系统设置 in code order
    tick(w, "m_910102", true);
    script.answer(false);
    trigger(w, "Action_save");
    EXPECT_EQ(role_jxc(cashier), ";m_910107");
    // Answering No leaves the ticks in the window, so the second save stores them without ticking
    // again.
    script.answer(true);
    trigger(w, "Action_save");
    EXPECT_EQ(role_jxc(cashier), ";m_910102;m_910103");
    const struct {
        const char* action;
        QString stored;
    } all_or_none[] = {{"Action_all", every_item_in_code_order()}, {"Action_none", ""}};
    for (const auto& c : all_or_none) {
        trigger(w, c.action);
        script.answer(true);
        trigger(w, "Action_save");
        EXPECT_EQ(script.texts().last(), "执行成功！") << c.action;
        EXPECT_EQ(role_jxc(cashier), c.stored) << c.action;
    }
    w->close();
}

TEST_P(RoleWindow, SaveWritesTheRoleOnScreenAfterMovingByKeyboard) {
    ScriptedMessages script;
    Tfrm_csys_role* w = open();
    tl::ui::DataGrid* roles = grid(w, "DBGrid1");
    pick(w, 1);
    roles->setFocus();
    // The roles stand in the order of their creation: one step down from the system role is 收银,
    // the next is 仓管.
    QTest::keyClick(roles, Qt::Key_Down);
    ASSERT_EQ(w->menu_role_id(), QString::number(cashier));
    EXPECT_TRUE(right(w, "bit_add")->isEnabled());
    trigger(w, "Action_none");
    tick(w, "m_910104", true);
    QTest::keyClick(roles, Qt::Key_Down);  // the ticks of a role left unsaved are dropped
    ASSERT_EQ(w->menu_role_id(), QString::number(clerk));
    // The stored list holds one code, yet two items are ticked: "m_9101" is the beginning of
    // "m_910107", so a search for contained text finds both.
    EXPECT_EQ(ticked(), QStringList({"m_9101", "m_910107"}));  // its list ";m_910107", by the main window's test
    trigger(w, "Action_all");
    script.answer(true);
    trigger(w, "Action_save");
    EXPECT_EQ(role_jxc(clerk), every_item_in_code_order());
    // The tick set for 收银 before moving on was dropped, not written along with the save of 仓管.
    EXPECT_EQ(role_jxc(cashier), ";m_910107");
    w->close();
}

TEST_P(RoleWindow, NewRoleIsWrittenFirstAndGetsItsMenuListOnceWritten) {
    ScriptedMessages script;
    Tfrm_csys_role* w = open();
    tl::ui::DataGrid* roles = grid(w, "DBGrid1");
    pick(w, cashier);
    trigger(w, "Action_add");
    // An unwritten row has no key yet, so there is no role to hang a menu list on and the menu
    // dataset stays closed.
    EXPECT_TRUE(w->menu_role_id().isEmpty());
    EXPECT_FALSE(dm->adoq_csys_menu->isOpen());
    trigger(w, "Action_save");  // no name yet
    // The refused save leaves the new row current. Its record number is kept as the grid row for
    // the two attempts at a name below.
    const int added = dm->adoq_csys_role->recNo();
    roles->model()->setData(roles->model()->index(added, 0), "收银");
    trigger(w, "Action_save");
    EXPECT_EQ(script.texts(), QStringList({"角色名称不能为空，请重新录入！", "角色名称已经存在，请重新录入！"}));
    roles->model()->setData(roles->model()->index(added, 0), "采购");
    right(w, "bit_print")->click();
    trigger(w, "Action_save");  // writes the row; nothing asked: the role had no menu list yet
    const qint64 id = scalar("select autoid from csys_role where name='采购'").toLongLong();
    // A sum of 1 means that only the clicked right is set: bit_add of the new role stays 0.
    EXPECT_EQ(scalar("select bit_print+bit_add from csys_role where autoid=?", {id}).toInt(), 1);
    // The first save gave the role its key and the window took it over, which makes the tick and
    // the second save below possible.
    EXPECT_EQ(w->menu_role_id(), QString::number(id));
    tick(w, "m_910105", true);
    script.answer(true);
    trigger(w, "Action_save");
    EXPECT_EQ(role_jxc(id), ";m_910105");
    w->close();
}

// The rights are read at sign-in: the operator signed in keeps what the role gave then.
TEST_P(RoleWindow, ChangedRightsReachTheOperatorAtTheNextSignIn) {
    exec("insert into csys_user (usercode, password, wid, roleid) values ('u1', '', 1, ?)", {cashier});
    load_sign_in_context("u1");
    ASSERT_FALSE(cur_bit_del);
    ScriptedMessages script;
    Tfrm_csys_role* w = open();
    pick(w, cashier);
    right(w, "bit_del")->click();
    pick(w, clerk);  // moving on writes the row
    EXPECT_EQ(scalar("select bit_del from csys_role where autoid=?", {cashier}).toInt(), 1);
    // cur_bit_del was filled when u1 signed in, and writing the role's row does not change it; the
    // second sign-in below reads the role anew.
    EXPECT_FALSE(cur_bit_del);
    load_sign_in_context("u1");
    EXPECT_TRUE(cur_bit_del);
    w->close();
}

TL_ENGINES(RoleWindow);

}  // namespace tl::test
