// The purchase receipt's approval when it saves first, and goods found by part of their name.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "purchasing_receipt/receipt_fixture.h"
#include "shell/contexts.h"
#include "support/message_script_guard.h"

#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace tl::test {

using ReceiptEntry = ReceiptTest;

namespace {

// Runs `action` with no message expected: no question asked, no box shown.
void run_silently(DocumentDriver& driver, const char* action) {
    ScriptedMessages script;
    script.strict = true;
    driver.run(action);
}

}  // namespace

// Without "approval saves first" a document never saved is not approved and nothing is said.
// With it, the approval goes on only from a save that succeeded: a refused save stops it
// with the save's words, whether the document was new or already had its number, and a
// document whose save succeeds is approved in the same go.
TEST_P(ReceiptEntry, ApprovalNeedsANumberAndASaveThatSucceeded) {
    const bool savesFirst = tl::shell::sys_bit_1;
    const auto restore = qScopeGuard([savesFirst] { tl::shell::sys_bit_1 = savesFirst; });
    const auto approvedCount = [this] { return scalar("select count(*) from jxc_cg_rk_zhu where bit_en = 1").toInt(); };
    openReceipt();
    fillHeader();
    run("Action_rowadd");
    typeAndEnter("h_code", "A2");  // its quantity still 0, which a save refuses

    tl::shell::sys_bit_1 = false;
    run_silently(*this, "Action_en");
    EXPECT_TRUE(text("edit_dh").isEmpty());
    EXPECT_EQ(scalar("select count(*) from jxc_cg_rk_zhu").toInt(), 0);

    tl::shell::sys_bit_1 = true;
    run_silently(*this, "Action_en");
    EXPECT_EQ(w->statusText(), "存在数量为0的货品，请重新录入");
    EXPECT_TRUE(text("edit_dh").isEmpty());
    EXPECT_EQ(scalar("select count(*) from jxc_cg_rk_zhu").toInt(), 0);

    setLine("jy_h_sl", 1);
    enterIn("jy_h_sl");
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    run("Action_rowadd");
    typeAndEnter("h_code", "B1");
    run_silently(*this, "Action_en");
    EXPECT_EQ(w->statusText(), "存在数量为0的货品，请重新录入");
    EXPECT_EQ(w->doc_bit_en, 0);
    EXPECT_EQ(approvedCount(), 0) << "a numbered document whose save failed stays unapproved";

    setLine("jy_h_sl", 2);
    enterIn("jy_h_sl");
    approve();
    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(w->doc_bit_en, 1);
    EXPECT_EQ(scalar("select count(*) from jxc_cg_rk_mx where dh = ?", {dh}).toInt(), 2);
    EXPECT_EQ(approvedCount(), 1);
}

// Part of a name typed into the goods code finds the goods whose name holds it: one hit
// becomes the line's goods, several open the goods pop-up with each of them.
TEST_P(ReceiptEntry, TypedPartOfANameFindsTheGoods) {
    const auto addGoods = [this](const char* code, const char* name) {
        exec(
            "insert into zl_hp (h_code, h_name, h_xh, h_kindid, h_Pid, h_Jid, h_kmid, h_jia_cg_can) "
            "values (?, ?, '', 1, 1, 1, 1, 1999)",
            {code, name});
    };
    addGoods("P1", "华为手机");
    openReceipt();
    fillHeader();
    run("Action_rowadd");
    typeAndEnter("h_code", "手机");
    EXPECT_EQ(line(0, "h_code"), "P1");
    EXPECT_EQ(line(0, "h_name"), "华为手机");

    addGoods("P2", "小米手机");
    run("Action_rowadd");
    typeAndEnter("h_code", "手机");
    const auto* popup = w->findChild<QWidget*>("Panel_tishi");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->isHidden());
    const auto* hits = popup->findChild<tl::ui::DataGrid*>("DBGridEh_tishi");
    ASSERT_TRUE(hits);
    EXPECT_EQ(hits->dataset()->recordCount(), 2);
}

// Enter on an empty goods code matches every item: the pop-up offers the enabled goods
// by code instead of saying that no goods has that code.
TEST_P(ReceiptEntry, EnterOnAnEmptyCodeOffersTheGoods) {
    const QString disabled = scalar("select min(h_code) from zl_hp").toString();
    exec("update zl_hp set bit_en = 0 where h_code = ?", {disabled});
    openReceipt();
    fillHeader();
    run("Action_rowadd");
    ScriptedMessages script;
    enterIn("h_code");
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    const auto* popup = w->findChild<QWidget*>("Panel_tishi");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->isHidden());
    tl::db::Dataset& hits = *popup->findChild<tl::ui::DataGrid*>("DBGridEh_tishi")->dataset();
    QStringList codes;
    for (int row = 0; row < hits.recordCount(); ++row) codes << hits.value(row, "h_code").toString();
    QStringList sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(codes, sorted);
    EXPECT_EQ(codes.size(), scalar("select count(*) from zl_hp where bit_en = 1").toInt());
    EXPECT_FALSE(codes.contains(disabled));
}

// A double click anywhere in the lines grid opens the goods pop-up, below the last line
// too: in a new document's empty grid it offers the goods, and the one taken is its first line.
TEST_P(ReceiptEntry, ADoubleClickOnTheEmptyGridOffersTheGoodsForTheFirstLine) {
    openReceipt();
    fillHeader();
    auto* grid = w->findChild<tl::ui::DataGrid*>("DBGridEh1");
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->dataset()->recordCount(), 0);
    ScriptedMessages script;
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    const auto* popup = w->findChild<QWidget*>("Panel_tishi");
    ASSERT_TRUE(popup);
    ASSERT_FALSE(popup->isHidden());
    auto* hits = popup->findChild<tl::ui::DataGrid*>("DBGridEh_tishi");
    ASSERT_TRUE(hits && hits->dataset()->recordCount() > 0);
    const QString first = hits->dataset()->value(0, "h_code").toString();
    QTest::keyClick(hits, Qt::Key_Return);
    EXPECT_EQ(grid->dataset()->recordCount(), 1);
    EXPECT_EQ(line(0, "h_code"), first);
}

TL_ENGINES(ReceiptEntry);

}  // namespace tl::test
