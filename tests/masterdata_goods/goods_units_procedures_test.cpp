// The two procedures that alone write the units of a goods item.
#include "masterdata_goods/goods_fixture.h"
#include "platform/db/procedures.h"
#include "shell/dm.h"

namespace tl::test {

namespace {

void call(const QString& name, const QVariantList& args) { tl::db::call(*tl::shell::DM->adoc_main, name, args); }

}  // namespace

// Each test starts with one goods item and one unit, 箱, not yet joined: a row in zl_hp_hj appears
// only when a test saves one.
class GoodsUnitProcedures : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // inserts below would still run.
        if (IsSkipped()) return;
        goods = addGoods("HP001");
        box = addNamed("zl_h_jldw", "箱");
    }
    // Counts the whole table, not the rows of one goods item, so a row written under a wrong key
    // shows up too.
    int units() { return scalar("select count(*) from zl_hp_hj").toInt(); }
    qint64 goods = 0;
    qint64 box = 0;
};

TEST_P(GoodsUnitProcedures, SavingAUnitTheGoodsHasChangesThatRowAndKeepsItsValidFlag) {
    call("zl_hp_hj_save", {goods, box, "12", true, false, true, "固定比例"});
    // Set directly because the save takes no such argument; a second save that put the flag back
    // to 1 would fail the last check.
    exec("update zl_hp_hj set bit_en=0");
    call("zl_hp_hj_save", {goods, box, "10", false, true, false, "浮动比例"});
    EXPECT_EQ(units(), 1);
    const auto row = tl::shell::DM->adoc_main->select("select bv,bit_cg,bit_xs,bit_kc,kind,bit_en from zl_hp_hj");
    EXPECT_DOUBLE_EQ(row.rows[0][0].toDouble(), 10);
    // Each flag is the opposite of the first save's 1, 0, 1, so one left unwritten is noticed.
    EXPECT_EQ((QVariantList{row.rows[0][1].toInt(), row.rows[0][2].toInt(), row.rows[0][3].toInt()}),
              (QVariantList{0, 1, 0}));
    EXPECT_EQ(row.rows[0][4].toString(), "浮动比例");
    EXPECT_EQ(row.rows[0][5].toInt(), 0);
}

TEST_P(GoodsUnitProcedures, BadUnitsAreRefusedAndChangeNothing) {
    const struct {
        qint64 goods, unit;
        QString ratio, mode;
    } bad[] = {{goods + 100, box, "1", "固定比例"},  // no such goods (a new one not saved)
               {goods, box + 100, "1", "固定比例"},  // no such unit
               {goods, box, "abc", "固定比例"},
               {goods, box, "0", "固定比例"},
               {goods, box, "0.1234567", "固定比例"},  // finer than its column: refused, not rounded
               {goods, box, "1", "按重量"}};
    for (const auto& b : bad)
        EXPECT_THROW(call("zl_hp_hj_save", {b.goods, b.unit, b.ratio, true, true, true, b.mode}), tl::db::DbError)
            << b.ratio.toStdString() << " " << b.mode.toStdString();
    // Checked once after all the attempts, since a row left by any of them makes the count
    // non-zero.
    EXPECT_EQ(units(), 0);
}

TEST_P(GoodsUnitProcedures, DeleteRemovesOnlyTheUnitOfThatGoods) {
    const qint64 other = addGoods("HP002");
    call("zl_hp_hj_save", {goods, box, "12", true, true, true, "固定比例"});
    call("zl_hp_hj_save", {other, box, "6", true, true, true, "固定比例"});
    const QVariant unitOfGoods = scalar("select autoid from zl_hp_hj where hid=?", {goods});
    // The row exists but belongs to the first goods item, so the mismatched pair must raise an
    // error, not quietly delete nothing.
    EXPECT_THROW(call("zl_hp_hj_del", {unitOfGoods, other}), tl::db::DbError);
    EXPECT_EQ(units(), 2);
    call("zl_hp_hj_del", {unitOfGoods, goods});
    EXPECT_EQ(scalar("select hid from zl_hp_hj").toLongLong(), other);
}

TL_ENGINES(GoodsUnitProcedures);

}  // namespace tl::test
