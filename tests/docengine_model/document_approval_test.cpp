#include "docengine_model/receipt_fixture.h"

#include "purchasing/purchase_receipt_kind.h"

#include <gtest/gtest.h>

namespace tl::test {
namespace {

using tl::docengine::Step;
using tl::docengine::StepKind;

class DocumentApproval : public ReceiptTest {
protected:
    void saveReceipt() {
        fillHeader();
        addLine("A01", 2, 60);
        ASSERT_TRUE(model->save().ok());
    }
    // The first refusal of the kind's steps, as the window walks them ("" when none).
    QString firstRefusal(const QVector<Step>& steps) {
        for (const Step& s : steps)
            if (const auto notice = model->check(s)) return notice->text;
        return {};
    }
    const tl::docengine::DocumentKind& kind = tl::purchasing::purchase_receipt_kind();
};

TEST_P(DocumentApproval, ApproveReadsTheStateBackAndDeleteIsThenRefused) {
    saveReceipt();
    EXPECT_EQ(firstRefusal(kind.approveSteps), "");
    const auto approved = model->approve(model->actionTime());
    EXPECT_TRUE(approved.ok) << approved.reason.toStdString();
    EXPECT_EQ(approved.panelText, "审核成功");
    EXPECT_EQ(model->approved(), 1);
    EXPECT_EQ(scalar("select bit_en from jxc_cg_rk_zhu where dh=?", {model->number()}).toInt(), 1);
    EXPECT_EQ(firstRefusal(kind.deleteSteps), "已审核单据,无法删除,请反审核后再删除！");

    const auto again = model->approve(model->actionTime());  // the server refuses an approved one
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.panelText, "审核失败,请重新操作");
    EXPECT_EQ(again.reason, "单据已审核。");
    EXPECT_EQ(model->approved(), 1);
}

TEST_P(DocumentApproval, ReverseGuardsRefuseInOrderWithTheirTexts) {
    saveReceipt();
    const QString dh = model->number();
    EXPECT_EQ(firstRefusal(kind.reverseSteps), "单据未审核，不能反审核。");
    ASSERT_TRUE(model->approve(model->actionTime()).ok);

    exec("insert into cpz_zhu (dh, yw_dh) values ('PZ1', ?)", {dh});
    exec("insert into jxc_cg_yy_zhu (dh) values ('YY1')");
    exec("insert into jxc_cg_yy_mx (dh, yw_dh) values ('YY1', ?)", {dh});
    EXPECT_EQ(firstRefusal(kind.reverseSteps), "本数据已生成凭证，请删除凭证后才能操作。");
    exec("delete from cpz_zhu");
    EXPECT_EQ(firstRefusal(kind.reverseSteps), "本数据存在应付冲款中使用，请删除应付后才能操作。");
    exec("delete from jxc_cg_yy_mx");
    exec("update jxc_kucun set h_sl_c=1 where picino in (select picino from jxc_cg_rk_mx where dh=?)", {dh});
    EXPECT_EQ(firstRefusal(kind.reverseSteps), "本数据已经被销售，无法反审核。");
    exec("update jxc_kucun set h_sl_c=0");
    exec("update jxc_cg_rk_zhu set bit_jz=1 where dh=?", {dh});
    EXPECT_EQ(firstRefusal(kind.reverseSteps), "本数据已经结帐，如要操作请进行反结帐。");
    exec("update jxc_cg_rk_zhu set bit_jz=0 where dh=?", {dh});
    EXPECT_EQ(firstRefusal(kind.reverseSteps), "");

    const auto reversed = model->reverse(model->actionTime());
    EXPECT_TRUE(reversed.ok) << reversed.reason.toStdString();
    EXPECT_EQ(reversed.panelText, "反审核成功");
    EXPECT_EQ(model->approved(), 0);
}

TEST_P(DocumentApproval, DeleteRemovesTheDocumentAndShowsANewOne) {
    saveReceipt();
    const QString dh = model->number();
    exec("update jxc_cg_rk_zhu set bit_jz=1 where dh=?", {dh});
    EXPECT_EQ(firstRefusal(kind.deleteSteps), "本数据已经结帐，如要操作请进行反结帐。");
    exec("update jxc_cg_rk_zhu set bit_jz=0 where dh=?", {dh});
    EXPECT_EQ(firstRefusal(kind.deleteSteps), "");
    model->remove();
    EXPECT_EQ(scalar("select count(1) from jxc_cg_rk_zhu where dh=?", {dh}).toInt(), 0);
    EXPECT_EQ(scalar("select count(1) from jxc_cg_rk_mx where dh=?", {dh}).toInt(), 0);
    EXPECT_TRUE(model->number().isEmpty());
    EXPECT_EQ(lines->recordCount(), 0);
    EXPECT_TRUE(model->header().value("kid").isEmpty());
}

TEST_P(DocumentApproval, SerialAndSizeColourChecksRefuseTheirWay) {
    exec("update zl_hp set bit_xlh=1, bit_cc=1 where h_code='A01'");
    saveReceipt();
    const auto serials = model->check(kind.approveSteps[2]);
    ASSERT_TRUE(serials);
    EXPECT_FALSE(serials->text.isEmpty());
    EXPECT_EQ(serials->shown, tl::docengine::Shown::ErrorBox);
    const auto cells = model->check(kind.approveSteps[6]);
    ASSERT_TRUE(cells);
    EXPECT_FALSE(cells->text.isEmpty());
    EXPECT_EQ(cells->shown, tl::docengine::Shown::PanelErr);
}

TEST_P(DocumentApproval, AClosedPeriodRefusesTheSave) {
    saveReceipt();
    exec("update jxc_cg_rk_zhu set bit_jz=1 where dh=?", {model->number()});
    const auto r = model->save();
    EXPECT_EQ(r.outcome, tl::docengine::SaveResult::ClosedPeriod);
    EXPECT_EQ(r.panelText, "本数据已经结帐，如要操作请进行反结帐。");
}

TL_ENGINES(DocumentApproval);

}  // namespace
}  // namespace tl::test
