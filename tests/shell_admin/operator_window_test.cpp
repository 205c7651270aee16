/*
 * Checks the operator list: what it reads, what its export holds and which rows its delete lets
 * go. The window works on the shared dataset adoq_csys_user, so the delete test opens the window,
 * moves the dataset to a row with pick() and then triggers the action, which takes the current
 * row. The table starts with the system operator, autoid 0, and u1, who is disabled.
 */
#include "admin_fixture.h"
#include "platform/ui/data_grid.h"
#include "platform/xlsx/grid_export.h"
#include "platform_xlsx/workbook_reader.h"
#include "shell/admin/operator_window.h"
#include "shell/password_hash.h"
#include "shell/references.h"
#include "support/message_script_guard.h"

#include <QTemporaryDir>

using namespace tl::shell;

namespace tl::test {

class OperatorWindow : public AdminWindowTest {
protected:
    void SetUp() override {
        AdminWindowTest::SetUp();
        if (IsSkipped()) return;
        register_shell_references();
        exec("insert into csys_user (usercode, username, password, wid, roleid, bit_en) values ('u1', '张三', ?, 1, 1, 0)",
             {hash_password("秘密1")});
        u1 = scalar("select autoid from csys_user where usercode='u1'").toLongLong();
    }
    Tfrm_csys_user* open() {
        auto* w = new Tfrm_csys_user(nullptr);
        w->show();
        return w;
    }
    // A failed assertion returns from this helper only, so the test would go on with whatever row
    // is current.
    static void pick(qint64 autoid) { ASSERT_TRUE(DM->adoq_csys_user->locate("autoid", autoid)); }

    qint64 u1 = 0;
};

// The list reads no password column, so neither a column, an export nor a print can
// show a password or its hash.
TEST_P(OperatorWindow, ListAndItsExportHoldNoPasswordOrHash) {
    Tfrm_csys_user* w = open();
    tl::ui::DataGrid* grid = w->grid();
    EXPECT_EQ(DM->adoq_csys_user->fieldIndex("password"), -1);
    QStringList titles;
    for (int c = 0; c < grid->columnCount(); ++c) titles << grid->column(c).title;
    EXPECT_FALSE(titles.contains("密码"));
    QTemporaryDir dir;
    const QString book = dir.filePath("operators.xlsx");
    ASSERT_TRUE(tl::xlsx::write_grids_workbook({grid}, book));
    const auto sheet = tl::xlsx::test::read_sheet(book, 1);
    const QStringList cells = sheet.cells.values();
    EXPECT_TRUE(cells.contains("u1"));
    EXPECT_TRUE(cells.contains("停用"));  // a disabled operator stays listed
    for (const QString& cell : cells) {
        // Each exported cell is searched for two hash algorithm names and for part of the plain
        // password 秘密1, so either form would show.
        EXPECT_FALSE(cell.contains("argon2") || cell.contains("pbkdf2") || cell.contains("秘密")) << cell.toStdString();
    }
    // Opening the window logs one read, and the export adds no second row with that text.
    EXPECT_EQ(scalar("select count(*) from csys_log where neirong='操作人员'").toInt(), 1);
    w->close();
}

TEST_P(OperatorWindow, DeleteRefusesTheSystemOperatorAndOneInUse) {
    exec("insert into csys_user (usercode, password, wid, roleid) values ('u2', '', 1, 1)");
    const qint64 u2 = scalar("select autoid from csys_user where usercode='u2'").toLongLong();
    exec("insert into cpz_zhu (dh, zdrid) values ('PZ1', ?)", {u1});
    ScriptedMessages script;
    Tfrm_csys_user* w = open();
    // 0 is the system operator and u1 is named by the cpz_zhu row above; both are refused without
    // a question, so only u2 needs a scripted answer.
    for (const qint64 kept : {qint64(0), u1}) {
        pick(kept);
        trigger(w, "Action_del");
    }
    pick(u2);
    script.answer(true);
    trigger(w, "Action_del");
    EXPECT_EQ(script.texts(), QStringList({"本数据是系统数据，不能删除！", "本数据已经使用，不能删除！",
                                           "真的要执行此操作吗？", "执行成功！"}));
    // The system operator and u1 remain, and u2 has left the list as well as the table.
    EXPECT_EQ(scalar("select count(*) from csys_user").toInt(), 2);
    EXPECT_EQ(scalar("select count(*) from csys_user where usercode='u2'").toInt(), 0);
    EXPECT_EQ(DM->adoq_csys_user->recordCount(), 2);
    w->close();
}

TL_ENGINES(OperatorWindow);

}  // namespace tl::test
