/*
 * Drives a purchase receipt through saving, approval, reversal and deletion on its document model,
 * against a real database. Most tests save a receipt, write a blocking state straight into the
 * tables with SQL, then walk one of the kind's step lists and compare the first refusal's text.
 * The model is not reloaded after such a write, so the expected refusals depend on the checks
 * reading stored data. A walk stops at its first refusal, so a blocker left in place can hide the
 * ones behind it. The receipt has to be saved before it is approved, and approved before it can be
 * reversed.
 */
#include "docengine_model/receipt_fixture.h"

#include "platform/db/procedures.h"
#include "purchasing/purchase_receipt_kind.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tl::test {
namespace {

using tl::docengine::Step;
using tl::docengine::StepKind;

class DocumentApproval : public ReceiptTest {
protected:
    // Saves a receipt of one line. Tests read the model's number only after this, since the SQL
    // they run finds the stored rows by it.
    void saveReceipt() {
        fillHeader();
        addLine("A01", 2, 60);
        ASSERT_TRUE(model->save().ok());
    }
    // The first refusal of the kind's steps, as the window walks them ("" when none).
    QString firstRefusal(const QVector<Step>& steps) {
        std::optional<tl::docengine::StoredFacts> facts;  // read once a walk, as the window's walk does
        for (const Step& s : steps)
            if (const auto notice = model->check(s, facts)) return notice->text;
        return {};
    }
    // The server's own: the reverse approval called without the window's steps.
    QString serverReverseRefusal() {
        // An accepted call really reverses the receipt and yields an empty text, so a caller
        // expecting a refusal should also look at the stored approval flag.
        try {
            tl::db::call(*tl::shell::DM->adoc_main, kind.reverseProc,
                         {model->number(), tl::shell::cur_uid, "2024-03-10 10:00:00"});
        } catch (const tl::db::DbError& e) {
            return e.text();
        }
        return {};
    }
    const tl::docengine::DocumentKind& kind = tl::purchasing::purchase_receipt_kind();
};

TEST_P(DocumentApproval, ApproveReadsTheStateBackAndDeleteIsThenRefused) {
    saveReceipt();
    EXPECT_EQ(firstRefusal(kind.approveSteps), "");
    // Approval is called directly here; the walk above does not approve anything, it only reports
    // what would refuse.
    const auto approved = model->approve(model->actionTime());
    EXPECT_TRUE(approved.ok) << approved.reason.toStdString();
    EXPECT_EQ(approved.panelText, "审核成功");
    EXPECT_EQ(model->approved(), 1);
    // Read from the table as well, so that the model's own state is not the only witness.
    EXPECT_EQ(scalar("select bit_en from jxc_cg_rk_zhu where dh=?", {model->number()}).toInt(), 1);
    EXPECT_EQ(firstRefusal(kind.deleteSteps), "已审核单据,无法删除,请反审核后再删除！");

    const auto again = model->approve(model->actionTime());  // the server refuses an approved one
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.panelText, "审核失败,请重新操作");
    EXPECT_EQ(again.reason, "单据已审核。");
    // The refused second approval must leave the model showing the document as approved.
    EXPECT_EQ(model->approved(), 1);
}

TEST_P(DocumentApproval, ReverseGuardsRefuseInOrderWithTheirTexts) {
    saveReceipt();
    const QString dh = model->number();
    EXPECT_EQ(firstRefusal(kind.reverseSteps), "单据未审核，不能反审核。");
    ASSERT_TRUE(model->approve(model->actionTime()).ok);

    // Voucher and settlement are both in place for the next walk, which proves their order: the
    // voucher's text comes first, and the settlement's shows only once the voucher is deleted.
    exec("insert into cpz_zhu (dh, yw_dh) values ('PZ1', ?)", {dh});
    exec("insert into jxc_cg_yy_zhu (dh) values ('YY1')");
    exec("insert into jxc_cg_yy_mx (dh, yw_dh) values ('YY1', ?)", {dh});
    EXPECT_EQ(firstRefusal(kind.reverseSteps), "本数据已生成凭证，请删除凭证后才能操作。");
    exec("delete from cpz_zhu");
    EXPECT_EQ(firstRefusal(kind.reverseSteps), "本数据存在应付冲款中使用，请删除应付后才能操作。");
    // Only the settlement's line is deleted. Its header YY1 stays to the end of the test, yet the
    // last walk finds no refusal, so it is the line's yw_dh that blocks.
    exec("delete from jxc_cg_yy_mx");
    exec("update jxc_kucun set h_sl_c=1 where picino in (select picino from jxc_cg_rk_mx where dh=?)", {dh});
    EXPECT_EQ(firstRefusal(kind.reverseSteps), "本数据已经被销售，无法反审核。");
    // From here each blocker is lifted before the next is set, so these walks check the texts and
    // not the order among them.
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

// The guards the window asks before its question are the server's: for each, the window
// refuses in the very words the reverse approval refuses with when it is called directly,
// and neither changes the document.
TEST_P(DocumentApproval, EachReverseGuardRefusesInTheServersWords) {
    saveReceipt();
    const QString dh = model->number();
    // Without approval the walk would stop at the refusal for an unapproved document and reach
    // none of the guards below.
    ASSERT_TRUE(model->approve(model->actionTime()).ok);

    // One blocker: how to set it up, how to take it away, and the text both the window's walk and
    // the server must give.
    struct Case {
        const char* guard;
        std::function<void()> refusing;
        std::function<void()> undo;
        QString text;
    };
    const Case cases[] = {
        {"voucher", [&] { exec("insert into cpz_zhu (dh, yw_dh) values ('PZ1', ?)", {dh}); },
         [&] { exec("delete from cpz_zhu"); }, "本数据已生成凭证，请删除凭证后才能操作。"},
        {"payable settlement", [&] { exec("insert into jxc_cg_yy_mx (dh, yw_dh) values ('YY1', ?)", {dh}); },
         [&] { exec("delete from jxc_cg_yy_mx"); }, "本数据存在应付冲款中使用，请删除应付后才能操作。"},
        {"approved return taken over from it",
         [&] {
             // The return counts as approved through bit_en 1, and its line points back to the
             // receipt through old_dh. Its number CT1 reappears in the refusal text.
             exec("insert into jxc_cg_th_zhu (dh, rq, wid, uid, kid, bit_en) "
                  "select 'CT1', rq, wid, uid, kid, 1 from jxc_cg_rk_zhu where dh=?",
                  {dh});
             exec("insert into jxc_cg_th_mx (dh, orderid, hid, jy_hjid, hkid, ckid, bmid, sellid, old_dh) "
                  "values ('CT1', 1, 0, 0, 0, 0, 0, 0, ?)",
                  {dh});
         },
         [&] {
             exec("delete from jxc_cg_th_mx");
             exec("delete from jxc_cg_th_zhu");
         },
         "单据“CT1”已引用本数据，请先反审核该单据后再操作。"},
        {"batch drawn on",
         [&] { exec("update jxc_kucun set h_sl_c=1 where doc_kind='jxc_cg_rk' and dh=?", {dh}); },
         [&] { exec("update jxc_kucun set h_sl_c=0"); }, "本数据已经被销售，无法反审核。"},
    };
    for (const Case& c : cases) {
        // The window's walk goes first, then the server is called on the same state; the flag must
        // still be 1 after both. Undoing before the next round matters, as a voucher left behind
        // would answer for the settlement case too.
        c.refusing();
        EXPECT_EQ(firstRefusal(kind.reverseSteps), c.text) << c.guard;
        EXPECT_EQ(serverReverseRefusal(), c.text) << c.guard;
        EXPECT_EQ(scalar("select bit_en from jxc_cg_rk_zhu where dh=?", {dh}).toInt(), 1) << c.guard;
        c.undo();
    }
    // With every blocker undone the same receipt reverses, which shows that the refusals came from
    // the blockers alone.
    EXPECT_EQ(firstRefusal(kind.reverseSteps), "");
    EXPECT_TRUE(model->reverse(model->actionTime()).ok);
}

// A check asks the server about a kind by its key only; a key no kind has is refused
// rather than read as a table.
TEST_P(DocumentApproval, AGuardOfAnUnknownKindIsRefused) {
    try {
        tl::db::call(*tl::shell::DM->adoc_main, "jxc_doc_voucher_guard", {"cpz_zhu where 1=1 --", "CR1"});
        // A call that returns normally would otherwise let the test pass without any check.
        ADD_FAILURE() << "no refusal";
    } catch (const tl::db::DbError& e) {
        // The text quotes the whole key, so it was handled as one value.
        EXPECT_EQ(e.text(), "单据种类“cpz_zhu where 1=1 --”不存在。");
    }
}

TEST_P(DocumentApproval, DeleteRemovesTheDocumentAndShowsANewOne) {
    saveReceipt();
    // Kept apart because the model's number is empty once the document is removed, and the counts
    // below still need it.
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
    // Steps are picked by position, 2 for serials and 6 for sizes and colours, so adding or moving
    // an approval step means changing these indexes. Checked singly, the second still answers
    // while the first also refuses.
    const auto serials = model->check(kind.approveSteps[2]);
    ASSERT_TRUE(serials);
    EXPECT_FALSE(serials->text.isEmpty());
    EXPECT_EQ(serials->shown, tl::docengine::Shown::ErrorBox);
    const auto cells = model->check(kind.approveSteps[6]);
    ASSERT_TRUE(cells);
    EXPECT_FALSE(cells->text.isEmpty());
    EXPECT_EQ(cells->shown, tl::docengine::Shown::PanelErr);
    // a walk reads what the document holds once and still stops at the first of them
    EXPECT_EQ(firstRefusal(kind.approveSteps), serials->text);
    // Clearing the goods' flag lifts the refusal without saving the receipt again, and the walk
    // moves on to the size and colour check.
    exec("update zl_hp set bit_xlh=0 where h_code='A01'");
    EXPECT_EQ(firstRefusal(kind.approveSteps), cells->text);
    exec("update zl_hp set bit_cc=0 where h_code='A01'");
    EXPECT_EQ(firstRefusal(kind.approveSteps), "");
}

TEST_P(DocumentApproval, AClosedPeriodRefusesTheSave) {
    saveReceipt();
    exec("update jxc_cg_rk_zhu set bit_jz=1 where dh=?", {model->number()});
    // This is a second save of a stored receipt; the refusal comes back as an outcome with its
    // panel text.
    const auto r = model->save();
    EXPECT_EQ(r.outcome, tl::docengine::SaveResult::ClosedPeriod);
    EXPECT_EQ(r.panelText, "本数据已经结帐，如要操作请进行反结帐。");
}

TL_ENGINES(DocumentApproval);

}  // namespace
}  // namespace tl::test
