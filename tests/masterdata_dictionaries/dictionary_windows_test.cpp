// The six dictionary windows, driven by their actions and grid cells as an operator would.
#include "masterdata/dictionaries/dictionary_windows.h"
#include "masterdata/register_masterdata.h"
#include "masterdata_kit/masterdata_fixture.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"

#include <QAction>

using tl::masterdata::DictionaryWindow;

namespace tl::test {

// Opens each dictionary window by its registered class name, works it through its actions and the
// cells of its grid, and checks the messages shown along with the rows left in its table. One set
// of helpers serves all the windows, since each tells its table through kind(). Actions work on
// the query's current row, so a row is picked before an action that needs one, and picked again
// after an action that may have moved the cursor. Answers to questions are queued before the
// action that asks them.
class DictionaryWindows : public MasterDataTest {
protected:
    void SetUp() override {
        MasterDataTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to look for
        // itself and stop before it registers anything.
        if (IsSkipped()) return;
        tl::masterdata::register_dictionary_windows();
    }
    static DictionaryWindow* open(const QString& windowClass) {
        // The cast gives null both when nothing was opened and when the window is of another kind.
        // The check does not abort, as gtest's fatal assertions cannot be used in a function that
        // returns a value.
        auto* w = qobject_cast<DictionaryWindow*>(tl::shell::open_registered_window(windowClass, nullptr));
        EXPECT_NE(w, nullptr) << windowClass.toStdString();
        return w;
    }
    static void pick(DictionaryWindow* w, qint64 autoid) { ASSERT_TRUE(w->query().locate("autoid", autoid)); }
    // Types into the current row's cell of that grid column, as editing in place does.
    static void type(DictionaryWindow* w, int column, const QVariant& value, Qt::ItemDataRole role = Qt::EditRole) {
        // The row is the query's current one, so pick or add a row first. The result of setData is
        // checked because a model that refuses an edit says so only there.
        QAbstractItemModel* m = w->grid()->model();
        ASSERT_TRUE(m->setData(m->index(w->query().recNo(), column), value, role));
    }
    qint64 idOf(const QString& table, const QString& name) {
        // The database hands out the ids, so they are read back by name. The table name is joined
        // into the text because SQL cannot bind an identifier; the value is bound.
        return scalar("select autoid from " + table + " where name=?", {name}).toLongLong();
    }
};

TEST_P(DictionaryWindows, TheSystemRowOfEveryDictionaryIsKept) {
    ScriptedMessages script;
    for (const char* windowClass :
         {"Tfrm_zl_bumen", "Tfrm_zl_h_jldw", "Tfrm_zl_hk", "Tfrm_zl_h_pinpai", "Tfrm_zl_fangshi", "Tfrm_zl_churu"}) {
        DictionaryWindow* w = open(windowClass);
        // In each of these tables the system row is the one with autoid 1.
        pick(w, 1);
        trigger(w, "Action_del");
        // The refusal is the only text, so it comes before any question whether to delete.
        EXPECT_EQ(script.texts(), QStringList{"本数据是系统数据，不能删除！"}) << windowClass;
        EXPECT_EQ(scalar("select count(*) from " + w->kind().table + " where autoid=1").toInt(), 1);
        // The script lives through the whole loop; without clearing, the next window's texts would
        // be compared together with this one's.
        script.clear();
        w->close();
    }
}

TEST_P(DictionaryWindows, RowsThatOtherTablesNameAreKept) {
    exec("insert into zl_h_jldw (name) values ('箱')");
    exec("insert into zl_bumen (name) values ('销售部')");
    const qint64 box = idOf("zl_h_jldw", "箱");
    const qint64 sales = idOf("zl_bumen", "销售部");
    // The goods holds the new unit in h_Jid and, below, the employee holds the new department in
    // y_bid. The remaining references point to row 1, so only these two uses stand in the way of
    // deleting.
    exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid) values ('A1', '货品', 1, 1, ?, 1)", {box});
    exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) values ('YG001', 1, ?, '张三')", {sales});
    const struct {
        const char* windowClass;
        qint64 used;
    } cases[] = {{"Tfrm_zl_h_jldw", box}, {"Tfrm_zl_bumen", sales}};
    ScriptedMessages script;
    for (const auto& c : cases) {
        DictionaryWindow* w = open(c.windowClass);
        pick(w, c.used);
        trigger(w, "Action_del");
        EXPECT_EQ(script.texts(), QStringList{"本数据已经使用，不能删除！"}) << c.windowClass;
        EXPECT_EQ(scalar("select count(*) from " + w->kind().table + " where autoid=?", {c.used}).toInt(), 1);
        script.clear();
        w->close();
    }
}

TEST_P(DictionaryWindows, RowsAreAddedSavedToggledAndDeletedInTheGrid) {
    ScriptedMessages script;
    DictionaryWindow* w = open("Tfrm_zl_h_jldw");
    trigger(w, "Action_add");
    type(w, 0, "箱");
    trigger(w, "Action_save");
    const qint64 box = idOf("zl_h_jldw", "箱");
    // Row 1 is the system row, so a greater id shows that the save added a row of its own.
    ASSERT_GT(box, 1);

    // A duplicate name cannot be left behind: the next 增加 says so and keeps the row open.
    trigger(w, "Action_add");
    type(w, 0, "个");
    trigger(w, "Action_add");
    trigger(w, "Action_save");
    // One text for each step that spoke: the first save, the second 增加 held up by the duplicate,
    // and the save of that same row, which fails as well.
    EXPECT_EQ(script.texts(), QStringList({"保存成功！", "名称或编码重复！请重新录入名称或编码。", "保存失败！"}));
    // Only the original 个 and the new 箱 are stored; the refused row never reached the table.
    EXPECT_EQ(scalar("select count(*) from zl_h_jldw").toInt(), 2);

    script.clear();
    w->Action_activeExecute();
    pick(w, box);
    script.answer(true);
    trigger(w, "Action_bit_en");
    EXPECT_EQ(scalar("select bit_en from zl_h_jldw where autoid=?", {box}).toInt(), 0);
    pick(w, box);
    // bit_name is the readable form of bit_en, so the 0 just stored must show as 停用 in the list.
    EXPECT_EQ(w->query().field("bit_name").asString(), "停用");
    script.answer(true);
    trigger(w, "Action_del");
    EXPECT_EQ(script.texts(), QStringList({"确定要停用:箱吗?", "设置成功！", "真的要执行此操作吗？", "执行成功！"}));
    EXPECT_EQ(scalar("select count(*) from zl_h_jldw").toInt(), 1);
    // The list on screen has to follow the table, which holds one row again.
    EXPECT_EQ(w->query().recordCount(), 1);
    w->close();
}

// Wherever the cursor was when the last row was saved (its 状态, after Enter), the next
// 增加 starts in the name, where typing goes.
TEST_P(DictionaryWindows, AnAddedRowStartsInItsFirstColumn) {
    ScriptedMessages script;
    DictionaryWindow* w = open("Tfrm_zl_h_jldw");
    // The first round saves a newly added 箱, the second renames it to 大箱, so both ways of saving
    // come before the next 增加.
    for (const bool added : {true, false}) {
        if (added) trigger(w, "Action_add");
        else pick(w, idOf("zl_h_jldw", "箱"));
        type(w, 0, added ? "箱" : "大箱");
        w->grid()->setCurrentColumn(1);
        trigger(w, "Action_save");
        trigger(w, "Action_add");
        EXPECT_EQ(w->grid()->currentColumn(), 0) << added;
        // The grid's own column and the view's current index are checked apart, since typing goes
        // to the latter.
        EXPECT_EQ(w->grid()->currentIndex().column(), 0) << added;
        // Drops the empty row the last 增加 began, so that the next round does not start with it
        // pending.
        w->query().cancel();
    }
    EXPECT_EQ(w->grid()->column(0).fieldName, "name");
    w->close();
}

TEST_P(DictionaryWindows, AnAttributeBecomesTheOnlyDefaultInOneStep) {
    // With 红 added below, two rows hold the purchase default at once, so the action has to clear
    // several rows and not just one.
    exec("update zl_hk set bit_cg=1, bit_xs=1");
    exec("insert into zl_hk (name, bit_cg, bit_xs) values ('红', 1, 0)");
    exec("insert into zl_hk (name, bit_cg, bit_xs) values ('蓝', 0, 0)");
    const qint64 blue = idOf("zl_hk", "蓝");
    ScriptedMessages script;
    DictionaryWindow* w = open("Tfrm_zl_hk");
    pick(w, blue);
    script.answer(false);
    trigger(w, "ToolButton10");
    EXPECT_EQ(scalar("select count(*) from zl_hk where bit_cg=1").toInt(), 2);  // declined: unchanged
    pick(w, blue);
    script.answer(true);
    trigger(w, "ToolButton10");
    // The notice about logging in again follows the declined question too; only 执行成功！ tells the
    // two runs apart.
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "重新登录后生效", "真的要执行此操作吗？",
                                           "执行成功！", "重新登录后生效"}));
    EXPECT_EQ(scalar("select autoid from zl_hk where bit_cg=1").toLongLong(), blue);
    EXPECT_EQ(scalar("select count(*) from zl_hk where bit_cg=1").toInt(), 1);
    // ToolButton10 moves bit_cg alone. Had it touched bit_xs as well, this count or its row would
    // have changed with it.
    EXPECT_EQ(scalar("select count(*) from zl_hk where bit_xs=1").toInt(), 1);  // the sales default stays
    pick(w, blue);
    EXPECT_EQ(w->query().field("bit_cgname").asString(), "使用");
    w->close();
}

TEST_P(DictionaryWindows, AnInOutKindIsTickedInPlaceAndDeletedOnlyAfterTwoYes) {
    ScriptedMessages script;
    DictionaryWindow* w = open("Tfrm_zl_churu");
    // In/out kinds cannot be disabled, so their window does not have the action at all.
    EXPECT_EQ(w->findChild<QAction*>("Action_bit_en"), nullptr);
    trigger(w, "Action_add");
    type(w, 0, "盘盈入库");
    // The tick arrives as Qt::Checked, which is 2, and must be stored as 1 in bit_ru.
    type(w, 1, int(Qt::Checked), Qt::CheckStateRole);
    trigger(w, "Action_save");
    const qint64 gain = idOf("zl_churu", "盘盈入库");
    EXPECT_EQ(scalar("select bit_ru from zl_churu where autoid=?", {gain}).toInt(), 1);
    trigger(w, "Action_add");
    type(w, 0, "其他入库");
    trigger(w, "Action_save");
    // This window words a duplicate in its own way, and in a single text.
    EXPECT_EQ(script.texts(), QStringList({"保存成功！", "保存失败！数据重复"}));

    script.clear();
    // The refused 其他入库 is still open in the grid and has to be dropped before another row can be
    // picked.
    w->query().cancel();
    // First a no to the first question, then a yes followed by a no to the second; the row must
    // survive both rounds.
    for (const auto& answers : {QList<bool>{false}, QList<bool>{true, false}}) {
        pick(w, gain);
        for (bool a : answers) script.answer(a);
        trigger(w, "Action_del");
        EXPECT_EQ(scalar("select count(*) from zl_churu where autoid=?", {gain}).toInt(), 1);
    }
    pick(w, gain);
    script.answer(true).answer(true);
    trigger(w, "Action_del");
    // One question from the first round, two from the second, then two more and the success text
    // from the round with two yes.
    EXPECT_EQ(script.texts(), QStringList({"真的要删除吗？删除数据将不能恢复", "真的要删除吗？删除数据将不能恢复",
                                           "真的要执行此操作吗？", "真的要删除吗？删除数据将不能恢复",
                                           "真的要执行此操作吗？", "执行成功！"}));
    EXPECT_EQ(scalar("select count(*) from zl_churu where autoid=?", {gain}).toInt(), 0);
    w->close();
}

// A new row closed empty is refused naming the column by its title, in Chinese on both
// engines, before the question whether to drop it.
TEST_P(DictionaryWindows, ANewRowLeftEmptyIsRefusedByItsColumnsTitleBeforeItIsDropped) {
    const struct {
        const char* windowClass;
        const char* refusal;
    } cases[] = {{"Tfrm_zl_bumen", "“名称”不能为空。"}, {"Tfrm_zl_churu", "“出入库类别”不能为空。"}};
    for (const auto& c : cases) {
        ScriptedMessages script;
        DictionaryWindow* w = open(c.windowClass);
        const int rows = scalar("select count(*) from " + w->kind().table).toInt();
        trigger(w, "Action_add");
        // One answer is enough, because the refusal is a plain message and only the question about
        // dropping the row takes it.
        script.answer(true);
        EXPECT_TRUE(w->close());
        EXPECT_EQ(script.texts(), QStringList({c.refusal, "数据已修改，是否放弃修改？"})) << c.windowClass;
        // The yes drops the new row, so the window closes and the table keeps the number of rows
        // it had.
        EXPECT_EQ(scalar("select count(*) from " + w->kind().table).toInt(), rows);
    }
}

TL_ENGINES(DictionaryWindows);

}  // namespace tl::test
