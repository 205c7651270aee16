// The production documents' lines: 删除行 asks before it deletes a stored line, and a unit
// without a known relation to its goods item is refused rather than taken at ratio 1.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "production/production_fixture.h"
#include "support/message_script_guard.h"

#include <gtest/gtest.h>

namespace tl::test {
namespace {

using ProductionLines = ProductionTest;

TEST_P(ProductionLines, DeletingAStoredLineAsksFirst) {
    purchased("A2", 10, 3);
    openFilled("Tfrm_jxc_ling_zhu");
    addLine("A2", 1, 1);
    addLine("A2", 2, 1);
    ASSERT_EQ(save(), "保存成功");
    const auto stored = [this] {
        return scalar("select count(*) from jxc_ling_mx where dh=?", {text("edit_dh")}).toInt();
    };
    for (const bool yes : {false, true}) {
        ScriptedMessages script;
        script.answer(yes);
        run("Action_rowdel");
        EXPECT_EQ(script.texts(), QStringList{"真的要删除吗？删除数据将不能恢复"});
        EXPECT_EQ(stored(), yes ? 1 : 2) << yes;
        EXPECT_EQ(w->grid()->dataset()->recordCount(), yes ? 1 : 2) << yes;
    }
    addLine("A2", 3, 1);
    ScriptedMessages script;  // a line only in the grid goes without a question
    run("Action_rowdel");
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 1);
}

// A2 is counted in its base unit only; A1 has boxes of 12, whose relation is then made
// unknown.
TEST_P(ProductionLines, RefusesAUnitWithoutAKnownRelation) {
    purchased("A2", 10, 3);
    purchased("A1", 10, 3);
    const struct {
        const char* code;
        const char* unit;
        const char* relation;
    } cases[] = {{"A2", "箱", "固定比例"}, {"A1", "箱", "按重量"}};
    for (const auto& c : cases) {
        exec("update zl_hp_hj set kind=?", {c.relation});
        openFilled("Tfrm_jxc_ling_zhu");
        addLine(c.code, 1, 1);
        setLine("jy_h_jldw", c.unit);
        EXPECT_EQ(save(), QString(c.code) + "的计量单位与货品没有换算关系，请重新选择") << c.code;
        EXPECT_TRUE(text("edit_dh").isEmpty()) << c.code;
    }
}

TL_ENGINES(ProductionLines);

}  // namespace
}  // namespace tl::test
