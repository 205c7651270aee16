/*
 * Runs the grid helper routines on a small department table in a real database, with message boxes
 * answered by a script. The list dataset feeds the grid, while scratch carries the queries the
 * helpers run themselves. Depending on the routine, a test checks the return value, the exact
 * message texts, the cursor position, or the stored value, which is read over the connection and
 * not from the list.
 */
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/grid_routines.h"
#include "support/engines.h"
#include "support/message_script_guard.h"

#include <QComboBox>

using namespace tl::ui;
using tl::db::Dataset;

namespace {

class GridRoutines : public tl::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip inside the base SetUp only returns from that call, so without this check the
        // statements below would still run.
        if (IsSkipped()) return;
        conn->exec("create table zl_bumen (autoid integer primary key, name varchar(20) unique, bit_en integer)");
        conn->exec("insert into zl_bumen values (1, '总部', 1), (2, '销售部', 0), (3, '仓库', 1)");
        list = std::make_unique<Dataset>(conn.get());
        scratch = std::make_unique<Dataset>(conn.get());
        list->setUpdateTable("zl_bumen");
    }
    void openList() { bind_and_open(*list, grid, "select autoid, name, bit_en from zl_bumen order by autoid"); }
    QVariant bitOf(int autoid) { return conn->scalar("select bit_en from zl_bumen where autoid=?", {autoid}); }

    // Members are destroyed in reverse order, so the grid goes before the dataset it is bound to.
    std::unique_ptr<Dataset> list, scratch;
    DataGrid grid;
    tl::test::ScriptedMessages messages;
};

TEST_P(GridRoutines, FillListsFromSql) {
    QComboBox combo;
    combo.setEditable(true);
    combo.addItem("old");
    combo.setCurrentText("typed");
    fill_combo(combo, *scratch, "select name from zl_bumen where bit_en=1 order by autoid");
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), "仓库");
    EXPECT_EQ(combo.currentText(), "");
    openList();
    fill_column_picklist(grid, 1, *scratch, "select name as zhi from zl_bumen order by autoid desc");
    EXPECT_EQ(grid.column(1).pickList, QStringList({"仓库", "销售部", "总部"}));
    // The combo is filled from a field called name, which this query lacks. The pick list above
    // takes its values from a column called zhi, so it has no such need.
    EXPECT_THROW(fill_combo(combo, *scratch, "select autoid from zl_bumen"), tl::db::DbError) << "no field name";
}

TEST_P(GridRoutines, ToggleEnabledAsksThenFlips) {
    openList();
    list->moveTo(1);  // 销售部, disabled
    messages.answer(true);
    EXPECT_TRUE(toggle_enabled(*list, "zl_bumen", *scratch));
    EXPECT_EQ(messages.shown().at(0).text, "确定要使用:销售部吗?");
    EXPECT_EQ(messages.shown().at(0).title, "提示信息");
    EXPECT_EQ(messages.shown().at(1).text, "设置成功！");
    EXPECT_EQ(bitOf(2).toInt(), 1);

    list->moveTo(0);
    messages.clear();
    messages.answer(false);
    EXPECT_FALSE(toggle_enabled(*list, "zl_bumen", *scratch));
    // Row 0 is enabled, so the same call now offers to disable it. Refusing leaves the question as
    // the only message and the stored value at 1.
    EXPECT_EQ(messages.texts(), QStringList({"确定要停用:总部吗?"}));
    EXPECT_EQ(bitOf(1).toInt(), 1);

    messages.clear();
    messages.answer(true);
    EXPECT_FALSE(toggle_enabled(*list, "no_such_table", *scratch));
    EXPECT_EQ(messages.shown().last().text, "设置失败！");
    EXPECT_EQ(messages.shown().last().icon, Icon::Error);
}

TEST_P(GridRoutines, EnterMovesAcrossShownColumnsThenAppends) {
    openList();
    GridColumn hidden = grid.column(1);
    hidden.visible = false;
    grid.setColumn(1, hidden);
    // Starts on the last of three rows, in column 0. The first Enter goes to column 2; the second
    // finds no shown column left and appends row 3.
    grid.setCurrentIndex(grid.model()->index(2, 0));
    EXPECT_FALSE(grid_enter_key(grid, Qt::Key_Tab));
    EXPECT_TRUE(grid_enter_key(grid, Qt::Key_Return));
    EXPECT_EQ(grid.currentColumn(), 2) << "the hidden column is skipped";
    grid_enter_key(grid, Qt::Key_Enter);
    EXPECT_EQ(list->recordCount(), 4);
    EXPECT_EQ(list->state(), Dataset::State::Insert);
    EXPECT_EQ(grid.currentIndex().row(), 3);
    EXPECT_EQ(grid.currentColumn(), 0);
}

TEST_P(GridRoutines, AppendAndPostSayWhatHappened) {
    openList();
    ASSERT_TRUE(grid_append_row(grid));
    list->setValue("autoid", 4);
    list->setValue("name", "总部");  // a duplicate name
    // Appending has to store the pending row first. Its name breaks the unique constraint, so the
    // row stays open and the posts below work on that same row.
    EXPECT_FALSE(grid_append_row(grid));
    EXPECT_EQ(messages.texts(), QStringList({"名称或编码重复！请重新录入名称或编码。"}));

    messages.clear();
    EXPECT_FALSE(grid_post(grid));
    EXPECT_EQ(messages.texts(), QStringList({"保存失败！"}));

    messages.clear();
    list->setValue("name", "财务部");
    EXPECT_TRUE(grid_post(grid));
    EXPECT_EQ(messages.texts(), QStringList({"保存成功！"}));
    EXPECT_EQ(conn->scalar("select name from zl_bumen where autoid=4").toString(), "财务部");
}

TL_ENGINES(GridRoutines);

}  // namespace
