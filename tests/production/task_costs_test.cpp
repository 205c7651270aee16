// A production task from materials to products: its material lines come onto an issue and
// a return as a pick of their goods does, at quantity 0 and naming the task, and a receipt
// taken from the task proposes as 材料 what the task's materials cost and no receipt took
// in yet, and never less than nothing; a receipt at cost 0 is approved only when the
// operator says so.
#include "platform/db/dataset.h"
#include "production/production_fixture.h"
#include "production/task_line_taker.h"
#include "shell/data_modules.h"
#include "support/message_script_guard.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace tl::test {
namespace {

class TaskCosts : public ProductionTest {
protected:
    // Task RW1 makes A2 from 6 A1 (bought by the box of 12) and 3 B1.
    void SetUp() override {
        ProductionTest::SetUp();
        if (IsSkipped()) return;
        exec(
            "insert into jxc_scrw_zhu (dh, hid, beg_rq, jhend_rq, dd_dh, bit_end) select 'RW1', autoid, "
            "'2024-03-01 00:00:00', '2024-04-01 00:00:00', '', 0 from zl_hp where h_code='A2'");
        for (const auto& [code, planned] : {std::pair{"A1", 6}, {"B1", 3}})
            exec("insert into jxc_scrw_mx (dh, hid, jh_sl, sj_sl) select 'RW1', autoid, ?, 0 from zl_hp where h_code=?",
                 {planned, code});
    }

    // The task's material lines as the task-line picker hands them over.
    void takeTaskLines() {
        tl::shell::module_dataset("DM_SHENGCHAN", "adoq_jxc_scrw_tishi_ok")
            .open(
                "select H.h_code,H.h_name,H.h_xh,J.name h_jldw,M.jh_sl,M.sj_sl,M.dh,M.hid from jxc_scrw_mx M "
                "join zl_hp H on H.autoid=M.hid join zl_h_jldw J on J.autoid=H.h_Jid where M.dh='RW1' "
                "order by M.autoid");
        static_cast<tl::production::TaskLineTakerWindow*>(w.data())->Action_scrw_fill_duoExecute();
    }

    // The lines shown as code, unit and quantity.
    QStringList shownLines() const {
        QStringList shown;
        for (int row = 0; row < w->grid()->dataset()->recordCount(); ++row)
            shown << line(row, "h_code") + " " + line(row, "jy_h_jldw") + " " + line(row, "jy_h_sl");
        return shown;
    }

    // A receipt of 3 A2 taken from RW1: the 材料 proposed, the receipt saved.
    double receiptFromTask() {
        openFilled("Tfrm_jxc_scrk_zhu");
        run("Action_rowadd");
        typeAndEnter("h_code", "A2");
        EXPECT_EQ(line(0, "scrw_dh"), "RW1");
        const double proposed = line(0, "cailiao").toDouble();
        setLine("jy_h_sl", 3);
        enterIn("jy_h_sl");
        EXPECT_EQ(save(), "保存成功");
        return proposed;
    }
};

TEST_P(TaskCosts, IssuedReturnedAndReceivedAtWhatTheMaterialsCost) {
    purchased("A1", 1, 360);  // 12 pieces at 30
    purchased("B1", 10, 2);
    const QString piece = scalar("select name from zl_h_jldw where autoid=1").toString();

    // the lines as a pick proposes them (A1 by the box it is bought by), nothing of the
    // task's quantities: the operator enters what is moved
    const QStringList taken{"A1 箱 0", "B1 " + piece + " 0"};
    openFilled("Tfrm_jxc_ling_zhu");
    takeTaskLines();
    EXPECT_EQ(shownLines(), taken);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(line(row, "scrw_dh"), "RW1");
        EXPECT_EQ(line(row, "h_dj_zl").toDouble(), 0);
    }
    const auto enterLine = [this, &piece](int row, double quantity) {
        w->grid()->dataset()->moveTo(row);
        typeAndEnter("jy_h_jldw", piece);
        setLine("jy_h_sl", quantity);
        enterIn("jy_h_sl");
    };
    enterLine(0, 4);  // two of the six later
    enterLine(1, 3);
    ASSERT_EQ(save(), "保存成功");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");

    openFilled("Tfrm_jxc_ltui_zhu");
    takeTaskLines();
    EXPECT_EQ(shownLines(), taken);
    enterLine(0, 1);  // one A1 comes back at the 30 it was issued at
    // A return books its line's price; a line taken from the task names no issue line to
    // bring that price from, so the operator types it.
    setLine("jy_h_dj", 30);
    enterIn("jy_h_dj");
    w->grid()->dataset()->last();
    run("Action_rowdel");
    ASSERT_EQ(save(), "保存成功");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");

    // 3 A1 and 3 B1 went into the products: 3 x 30 + 3 x 2
    EXPECT_DOUBLE_EQ(receiptFromTask(), 96);
    EXPECT_DOUBLE_EQ(line(0, "jy_h_dj").toDouble(), 32);
    EXPECT_EQ(approve(), QStringList{"真的要审核吗？请确认数据是否正确"});
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_DOUBLE_EQ(
        scalar("select sum(h_sl * h_dj) from jxc_kucun where doc_kind='jxc_scrk' and dh=?", {text("edit_dh")})
            .toDouble(),
        96);

    // nothing of the task's materials is left to take in
    EXPECT_DOUBLE_EQ(receiptFromTask(), 0);
    const QString zeroCost = "存在成本为0的产品，审核后其库存成本为0。真的要审核吗？";
    {
        ScriptedMessages script;
        script.answer(false);
        run("Action_en");
        EXPECT_EQ(script.texts(), QStringList{zeroCost});
    }
    EXPECT_EQ(scalar("select bit_en from jxc_scrk_zhu where dh=?", {text("edit_dh")}).toInt(), 0);
    EXPECT_EQ(approve(), QStringList{zeroCost});
    EXPECT_EQ(w->statusText(), "审核成功");
}

// A receipt of the task typed more 材料 than its materials cost: the next one taken from
// the task is proposed nothing, never less, and saves and approves as any line at cost 0.
TEST_P(TaskCosts, AProposalIsNeverBelowNothing) {
    openFilled("Tfrm_jxc_scrk_zhu");
    run("Action_rowadd");
    typeAndEnter("h_code", "A2");
    ASSERT_EQ(line(0, "scrw_dh"), "RW1");
    setLine("cailiao", 60);
    setLine("jy_h_sl", 3);
    enterIn("jy_h_sl");
    ASSERT_EQ(save(), "保存成功");

    EXPECT_DOUBLE_EQ(receiptFromTask(), 0);
    EXPECT_EQ(approve(), QStringList{"存在成本为0的产品，审核后其库存成本为0。真的要审核吗？"});
    EXPECT_EQ(w->statusText(), "审核成功");
}

TL_ENGINES(TaskCosts);

}  // namespace
}  // namespace tl::test
