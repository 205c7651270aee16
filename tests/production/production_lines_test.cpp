// The production documents' lines: 删除行 and 增加 ask nothing, a new document names no
// department, employee or warehouse, and a unit without a known relation to its goods item
// is refused rather than taken at ratio 1.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "production/production_fixture.h"
#include "support/message_script_guard.h"

#include <gtest/gtest.h>

namespace tl::test {
namespace {

using ProductionLines = ProductionTest;

// 删除行 deletes a stored line on the server at once, and 增加 drops lines not yet saved,
// neither asking anything (a question would fail the script).
TEST_P(ProductionLines, DeletingALineAndANewDocumentAskNothing) {
    purchased("A2", 10, 3);
    openFilled("Tfrm_jxc_ling_zhu");
    addLine("A2", 1, 1);
    addLine("A2", 2, 1);
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    ScriptedMessages script;
    run("Action_rowdel");
    EXPECT_EQ(scalar("select count(*) from jxc_ling_mx where dh=?", {dh}).toInt(), 1);
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 1);
    addLine("A2", 3, 1);
    run("Action_add");
    EXPECT_TRUE(text("edit_dh").isEmpty());
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 0);
    EXPECT_EQ(scalar("select count(*) from jxc_ling_mx where dh=?", {dh}).toInt(), 1);
    EXPECT_TRUE(script.texts().isEmpty());
}

// Each production document opens, and starts again after 增加, with no department,
// employee or warehouse: the operator's first pick lands in an empty box.
TEST_P(ProductionLines, ANewDocumentStartsWithoutDepartmentEmployeeOrWarehouse) {
    for (const char* windowClass : {"Tfrm_jxc_ling_zhu", "Tfrm_jxc_ltui_zhu", "Tfrm_jxc_scrk_zhu"}) {
        openWindow(windowClass);
        ASSERT_NE(w, nullptr);
        for (int opening = 0; opening < 2; ++opening) {
            for (const char* box : {"combox_bmid", "combox_sellid", "combox_ckid"})
                EXPECT_EQ(text(box), "") << windowClass << " " << box << (opening ? " after 增加" : "");
            choose("combox_bmid", "综合部");
            choose("combox_sellid", "李四");
            choose("combox_ckid", "一号仓库");
            run("Action_add");
        }
        closeWindow();
    }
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
