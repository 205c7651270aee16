// The warehouse window of an outlet, "仓库归属到网点".
#include "admin_fixture.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "shell/admin/outlet_tree.h"
#include "shell/admin/outlet_warehouses.h"
#include "shell_tree/tree_window_driver.h"

#include <QComboBox>

using namespace tl::shell;

namespace tl::test {

// Each test starts from one outlet, 一店, and three warehouses, of which 旧仓 is disabled. It works a
// Tfrm_zl_wdck window and then compares two views of the outcome: shown() reads the names in the
// window's grid, stored() reads the outlet's links from zl_wdck with a query of its own.
class OutletWarehouses : public AdminWindowTest {
protected:
    void SetUp() override {
        AdminWindowTest::SetUp();
        // A skip in the base SetUp only ends that function, so this one has to leave by itself
        // before it touches the database.
        if (IsSkipped()) return;
        for (const auto& [name, enabled] : {std::pair{"主仓", 1}, {"二仓", 1}, {"旧仓", 0}})
            exec("insert into zl_ck (name, bit_en) values (?, ?)", {name, enabled});
        exec("insert into csys_wd (pid, code, name) values (1, '1001001', '一店')");
        wid = scalar("select autoid from csys_wd where code='1001001'").toLongLong();
    }
    // Links a warehouse directly in the table, as if saved earlier; the tests call it before they
    // build the window.
    void assign(const QString& warehouse) {
        exec("insert into zl_wdck (wid, ckid) values (?, (select autoid from zl_ck where name=?))", {wid, warehouse});
    }
    // Writes into the last row, so it counts on Action_add appending its row at the end. If the
    // new row went elsewhere, the name would overwrite a row that is already there.
    static void pick(Tfrm_zl_wdck& w, const QString& name) {
        trigger(&w, "Action_add");
        QAbstractItemModel& rows = *w.grid()->model();
        rows.setData(rows.index(rows.rowCount() - 1, 0), name);
    }
    static QStringList shown(const Tfrm_zl_wdck& w) {
        QStringList names;
        const QAbstractItemModel& rows = *w.grid()->model();
        for (int r = 0; r < rows.rowCount(); ++r) names << rows.index(r, 0).data().toString();
        return names;
    }
    // Ordered by the warehouse's key, not by when it was linked, so 主仓 comes before 二仓 in the
    // expected lists whatever order the rows were saved in.
    QStringList stored() {
        QStringList names;
        const auto rows = dm->adoc_main->select(
            "select c.name from zl_wdck wc join zl_ck c on c.autoid=wc.ckid where wc.wid=? order by c.autoid", {wid});
        for (const QVariantList& row : rows.rows) names << row[0].toString();
        return names;
    }

    qint64 wid = 0;
};

TEST_P(OutletWarehouses, PicksEnabledWarehousesAndStoresEachOnceHoweverOftenSaved) {
    tl::ui::MessageScript script;
    script.strict = true;
    Tfrm_zl_wdck w(nullptr, wid, "1001001-一店");
    w.show();
    EXPECT_EQ(w.windowTitle(), "仓库归属到网点");
    // 旧仓 has bit_en 0 and so is not offered.
    EXPECT_EQ(w.grid()->column(0).pickList, QStringList({"主仓", "二仓"}));
    trigger(&w, "Action_save");  // an empty list stores nothing
    EXPECT_TRUE(stored().isEmpty());
    pick(w, "主仓");
    pick(w, "");  // a row left empty names no warehouse
    pick(w, "主仓");
    pick(w, "二仓");
    trigger(&w, "Action_save");
    // Four rows were added: 主仓, an empty one, 主仓 again and 二仓. Two links are stored, and the grid
    // too is down to two rows after the save.
    EXPECT_EQ(stored(), QStringList({"主仓", "二仓"}));
    EXPECT_EQ(shown(w), QStringList({"主仓", "二仓"}));
    // A second save with nothing changed must not insert the same links again.
    trigger(&w, "Action_save");
    EXPECT_EQ(stored(), QStringList({"主仓", "二仓"}));
}

// 保存 pressed while the warehouse just picked is still in the cell's drop-down stores it.
TEST_P(OutletWarehouses, SaveTakesTheWarehouseStillBeingPicked) {
    tl::ui::MessageScript script;
    script.strict = true;
    Tfrm_zl_wdck w(nullptr, wid, "1001001-一店");
    w.show();
    trigger(&w, "Action_add");
    tl::ui::DataGrid& grid = *w.grid();
    // Opens the cell's editor and changes its text without committing it to the model, so the save
    // itself has to fetch the value from the open editor.
    grid.edit(grid.currentIndex());
    auto* drop = qobject_cast<QComboBox*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(drop, nullptr);
    drop->setCurrentText("二仓");
    trigger(&w, "Action_save");
    EXPECT_EQ(stored(), QStringList{"二仓"});
    EXPECT_EQ(shown(w), QStringList{"二仓"});
}

// The first row names a real warehouse and only the second does not, yet neither is stored: the
// save is all or nothing.
TEST_P(OutletWarehouses, NameOfNoWarehouseRefusesTheWholeSave) {
    tl::ui::MessageScript script;
    Tfrm_zl_wdck w(nullptr, wid, "1001001-一店");
    w.show();
    pick(w, "主仓");
    pick(w, "地下仓");
    trigger(&w, "Action_save");
    EXPECT_EQ(script.texts(), QStringList{"没有名为“地下仓”的仓库，仓库归属没有保存。"});
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(shown(w), QStringList({"主仓", "地下仓"}));  // the operator can mend the row
}

// A saved row whose warehouse the operator changes (or empties) gives up the one it had.
TEST_P(OutletWarehouses, ChangingAStoredRowsWarehouseReplacesIt) {
    // In the second case the two rows swap names, so a save that works row by row passes through a
    // state where both name 二仓; both links must still be there at the end. In the third case the
    // rows end up equal and leave one link.
    const struct {
        QStringList before;
        QStringList typed;  // the rows' names as saved, row by row
        QStringList after;
    } cases[] = {
        {{"主仓"}, {"二仓"}, {"二仓"}},
        {{"主仓", "二仓"}, {"二仓", "主仓"}, {"主仓", "二仓"}},
        {{"主仓", "二仓"}, {"二仓", "二仓"}, {"二仓"}},
        {{"主仓", "二仓"}, {"", "二仓"}, {"二仓"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.join(',').toStdString());
        // The cases share one outlet within one test, so the links of the case before are cleared
        // first.
        exec("delete from zl_wdck");
        for (const QString& name : c.before) assign(name);
        tl::ui::MessageScript script;
        script.strict = true;
        Tfrm_zl_wdck w(nullptr, wid, "1001001-一店");
        w.show();
        QAbstractItemModel& rows = *w.grid()->model();
        for (int r = 0; r < c.typed.size(); ++r) rows.setData(rows.index(r, 0), c.typed[r]);
        trigger(&w, "Action_save");
        EXPECT_EQ(stored(), c.after);
        QStringList listed = shown(w);
        // Row order in the window is left open here. Sorting by character puts 主仓 before 二仓, the
        // same order as stored() gives.
        listed.sort();
        EXPECT_EQ(listed, c.after);
    }
}

TEST_P(OutletWarehouses, UnsavedRowLeavesTheListOnlyAndAStoredOneGoesAfterAsking) {
    assign("主仓");
    tl::ui::MessageScript script;
    Tfrm_zl_wdck w(nullptr, wid, "1001001-一店");
    w.show();
    pick(w, "二仓");
    trigger(&w, "Action_del");
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(shown(w), QStringList{"主仓"});
    // The dropped row must not come back when the activation handler runs, and the stored link
    // must be untouched.
    w.Action_activeExecute();
    EXPECT_EQ(shown(w), QStringList{"主仓"});
    EXPECT_EQ(stored(), QStringList{"主仓"});
    // The answers are used in order: No keeps the link, Yes removes it. That gives the question
    // twice and the success text once; deleting the unsaved row before added no message.
    script.answer(false).answer(true);
    trigger(&w, "Action_del");
    EXPECT_EQ(stored(), QStringList{"主仓"});
    trigger(&w, "Action_del");
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(shown(w).isEmpty());
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "真的要执行此操作吗？", "执行成功！"}));
}

TEST_P(OutletWarehouses, OutletWindowOpensItForTheSelectedOutlet) {
    assign("二仓");
    auto* outlets = new Tfrm_csys_wd(nullptr);
    outlets->show();
    select_code(*outlets, "1001001");
    with_modal<Tfrm_zl_wdck>([&] { trigger(outlets, "ToolButton12"); },
                             [](Tfrm_zl_wdck& w) {
                                 // The outlet window builds this caption from code and name, in
                                 // the form the other tests pass to the constructor by hand.
                                 EXPECT_EQ(w.findChild<QLabel*>("lb_wd")->text(), "1001001-一店");
                                 EXPECT_EQ(shown(w), QStringList{"二仓"});
                             });
    outlets->close();
}

TL_ENGINES(OutletWarehouses);

}  // namespace tl::test
