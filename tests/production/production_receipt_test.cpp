// The production receipt: each line priced from its four cost parts, the products received
// as batches at that price, and the reverse refused once a batch was issued.
#include "docengine/document_kind.h"
#include "platform/db/dataset.h"
#include "platform/db/decimal_digits.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/ui/messages.h"
#include "production/cost_price.h"
#include "production/production_fixture.h"
#include "shell/dm.h"
#include "support/message_script_guard.h"

#include <QCheckBox>
#include <QDate>

#include <gtest/gtest.h>

namespace tl::test {
namespace {

using ProductionReceipt = ProductionTest;

// Worked out on the digits, four places, a half going to the even neighbour.
TEST(CostPrice, RoundsToFourPlacesHalfToEven) {
    const struct {
        const char *parts, *quantity, *price;
    } cases[] = {{"100", "4", "25"},
                 {"100", "3", "33.3333"},
                 {"200", "3", "66.6667"},
                 {"0.0001", "2", "0"},
                 {"0.0003", "2", "0.0002"},
                 {"-100", "3", "-33.3333"},
                 {"100", "-4", "-25"},
                 // held to their four places first
                 {"100.00004", "3", "33.3333"},
                 {"99999999999999.9999", "99999999999999.9999", "1"},
                 {"1", "99999999999999.9999", "0"},
                 // beyond a double's 15 digits
                 {"18446744073709.5516", "100", "184467440737.0955"},
                 {"12345678901234.5678", "1000", "12345678901.2346"}};
    for (const auto& c : cases)
        EXPECT_EQ(tl::production::cost_price(*tl::db::DecimalDigits::read(QString::fromLatin1(c.parts)),
                                             *tl::db::DecimalDigits::read(QString::fromLatin1(c.quantity)))
                      .text(),
                  c.price)
            << c.parts << "/" << c.quantity;
}

// A price beyond its column is refused quoting its digits, never wrapped round into a small one.
TEST(CostPrice, APriceBeyondItsColumnIsRefusedQuotingItsDigits) {
    const struct {
        const char *parts, *quantity, *quoted;
    } beyond[] = {{"1000000000000", "1", "1000000000000"},
                  {"18446744073709.5516", "0.01", "1844674407370955.16"},
                  {"40000000000000", "0.0001", "400000000000000000"},
                  {"-40000000000000", "0.0001", "-400000000000000000"}};
    for (const auto& c : beyond) {
        try {
            tl::production::cost_price(*tl::db::DecimalDigits::read(QString::fromLatin1(c.parts)),
                                       *tl::db::DecimalDigits::read(QString::fromLatin1(c.quantity)));
            ADD_FAILURE() << c.parts << "/" << c.quantity << ": accepted";
        } catch (const tl::db::DbError& e) {
            EXPECT_TRUE(e.text().contains(QLatin1String(c.quoted))) << e.what();
        }
    }
}

// 材料 18446744073709.5516 over 100 units is 184467440737.0955 a unit, worked out on the
// digits; SQLite, whose double cannot hold the material's digits, refuses them naming 材料.
TEST_P(ProductionReceipt, PricesTheLineOnTheDigitsOfItsCostParts) {
    openFilled("Tfrm_jxc_scrk_zhu");
    w->findChild<QCheckBox*>("CheckBox2")->setChecked(false);
    addLine("A2", 100, 0);
    setLine("cailiao", "18446744073709.5516");
    enterIn("jy_h_sl");
    EXPECT_EQ(tl::db::DecimalDigits::ofValue(line(0, "jy_h_dj"))->text(), "184467440737.0955");
    if (GetParam() == tl::db::Engine::Sqlite) EXPECT_TRUE(save().contains("“材料”的值“18446744073709.5516”"));
}

// Parts 60, 30, 10 and 0 over 4 units give 25 whatever price was typed, over 3 units
// 33.3333; the approved receipt holds a batch at that price.
TEST_P(ProductionReceipt, PricesTheLineFromItsCostParts) {
    openFilled("Tfrm_jxc_scrk_zhu");
    EXPECT_EQ(w->windowTitle(), "产品入仓单");
    w->findChild<QCheckBox*>("CheckBox2")->setChecked(false);  // the goods, not a task
    addLine("A2", 4, 99);
    const std::pair<const char*, int> parts[] = {{"cailiao", 60}, {"rengong", 30}, {"zhizao", 10}, {"fuzhu", 0}};
    for (const auto& [part, amount] : parts) setLine(part, amount);
    enterIn("jy_h_sl");
    EXPECT_EQ(line(0, "jy_h_dj").toDouble(), 25);
    EXPECT_EQ(line(0, "h_je").toDouble(), 100);
    setLine("jy_h_sl", 3);
    enterIn("jy_h_sl");
    EXPECT_EQ(line(0, "jy_h_dj").toDouble(), 33.3333);
    setLine("jy_h_sl", 4);
    enterIn("jy_h_sl");
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    EXPECT_TRUE(dh.startsWith("SR")) << dh.toStdString();
    EXPECT_EQ(scalar("select cailiao + rengong + zhizao + fuzhu from jxc_scrk_mx where dh=?", {dh}).toDouble(), 100);
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A2"), 4);
    EXPECT_EQ(scalar("select h_dj from jxc_kucun where doc_kind='jxc_scrk' and dh=?", {dh}).toDouble(), 25);
    closeWindow();

    issued({{"A2", 1}});
    openWindow("Tfrm_jxc_scrk_zhu");
    showDocument(dh);
    {
        ScriptedMessages script;  // refused before the question
        run("tb_bit_shf");
        EXPECT_EQ(script.texts(), QStringList{"本数据已经被销售，无法反审核。"});
    }
    EXPECT_EQ(stock("A2"), 3);
}

// A material cost whose price over a small quantity lies beyond the price column is refused
// naming 单价, the box that shows it, on the save: the price is never wrapped round into a
// small one that would be stored and booked.
TEST_P(ProductionReceipt, APriceWorkedOutBeyondItsColumnIsRefusedNamingThePrice) {
    openFilled("Tfrm_jxc_scrk_zhu");
    w->findChild<QCheckBox*>("CheckBox2")->setChecked(false);
    addLine("A2", 0.01, 0);
    setLine("cailiao", 1e13);
    const QString refusal = "“单价”的值“1000000000000000”超出了可保存的范围（绝对值须小于1000000000000）。";
    {
        ScriptedMessages script;
        enterIn("jy_h_sl");
        ASSERT_EQ(script.texts(), QStringList{refusal});
        EXPECT_EQ(script.shown()[0].title, tl::ui::kTitleTipInfo) << "the program's refusal box";
        // once per change: clicks on the line as it stands say nothing more, a new 数量 is
        // recalculated and refused again
        run("Action_mouse_click");
        run("Action_mouse_click");
        EXPECT_EQ(script.texts(), QStringList{refusal});
        setLine("jy_h_sl", 0.02);
        run("Action_mouse_click");
        setLine("jy_h_sl", 0.01);
        run("Action_mouse_click");
        EXPECT_EQ(script.texts().size(), 3);
    }
    EXPECT_EQ(line(0, "jy_h_dj").toDouble(), 0);
    EXPECT_EQ(save(), "保存失败：" + refusal);
    EXPECT_EQ(scalar("select count(*) from jxc_scrk_mx").toInt(), 0);
}

// In a closed period 删除 and 删除行 are refused as 保存 is, in the program's refusal box, and
// remove nothing.
TEST_P(ProductionReceipt, InAClosedPeriodDeleteAndDeleteLineAreRefusedInTheRefusalBox) {
    openFilled("Tfrm_jxc_scrk_zhu");
    w->findChild<QCheckBox*>("CheckBox2")->setChecked(false);
    addLine("A2", 4, 25);
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    closeWindow();
    tl::db::call(*tl::shell::DM->adoc_main, "jxc_jiezhang",
                 {QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + " 23:59:59"});
    openWindow("Tfrm_jxc_scrk_zhu");
    showDocument(dh);
    // 删除 asks first, as it does whatever the period
    for (const auto& [command, asks] : {std::pair{"Action_rowdel", false}, {"Action_del", true}}) {
        ScriptedMessages script;
        if (asks) script.answer(true);
        run(command);
        ASSERT_FALSE(script.shown().isEmpty()) << command;
        const tl::ui::Shown& refusal = script.shown().last();
        EXPECT_EQ(refusal.text.toStdString(), tl::docengine::kClosedPeriodText.toStdString()) << command;
        EXPECT_EQ(refusal.title, tl::ui::kTitleTipInfo) << command;
    }
    EXPECT_EQ(scalar("select count(*) from jxc_scrk_mx where dh=?", {dh}).toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from jxc_scrk_zhu where dh=?", {dh}).toInt(), 1);
}

// Ticked, the look-up lists the open tasks of the goods typed, the earliest start first,
// and the line picked names its task; cleared, it lists the goods and names none.
TEST_P(ProductionReceipt, LooksUpTheOpenTasksWhenTicked) {
    const struct {
        const char* dh;
        const char* start;
        int closed;
    } tasks[] = {{"RW1", "2024-03-05", 0}, {"RW2", "2024-03-01", 0}, {"RW3", "2024-02-01", 1}};
    for (const auto& t : tasks)  // dates as the scripts write them, the same on both engines
        exec(QString("insert into jxc_scrw_zhu (dh, hid, beg_rq, jhend_rq, dd_dh, bit_end) select ?, autoid, "
                     "'%1 00:00:00', '2024-04-01 00:00:00', '', ? from zl_hp where h_code='A2'")
                 .arg(t.start),
             {t.dh, t.closed});
    openFilled("Tfrm_jxc_scrk_zhu");
    auto* byTask = w->findChild<QCheckBox*>("CheckBox2");
    ASSERT_NE(byTask, nullptr);
    EXPECT_EQ(byTask->text(), "选择生产任务单");
    EXPECT_TRUE(byTask->isChecked()) << "ticked when the window opens";
    run("Action_rowadd");
    typeAndEnter("h_code", "A2");
    tl::db::Dataset& found = *tl::shell::DM->adoq_zl_hp_tishi;
    QStringList offered;
    for (int row = 0; row < found.recordCount(); ++row) offered << found.value(row, "scrw_dh").toString();
    EXPECT_EQ(offered, (QStringList{"RW2", "RW1"}));
    w->Action_zl_hp_fillExecute();
    EXPECT_EQ(line(0, "h_code"), "A2");
    EXPECT_EQ(line(0, "scrw_dh"), "RW2");
    byTask->setChecked(false);
    run("Action_rowadd");
    typeAndEnter("h_code", "A2");
    EXPECT_EQ(line(1, "h_code"), "A2");
    EXPECT_TRUE(line(1, "scrw_dh").isEmpty());
}

// Enter walks the line's dates: from 生产日期 on to 有效日期, where it recalculates the line
// and stays; from 备注 it starts the next line.
TEST_P(ProductionReceipt, EnterStaysAtTheExpiryDate) {
    openFilled("Tfrm_jxc_scrk_zhu");
    w->findChild<QCheckBox*>("CheckBox2")->setChecked(false);
    addLine("A2", 4, 0);
    typeAndEnter("h_scrq", "2026-01-05");
    EXPECT_EQ(currentField().toStdString(), "h_yxrq");
    setLine("cailiao", 100);
    typeAndEnter("h_yxrq", "2027-01-05");
    EXPECT_EQ(currentField().toStdString(), "h_yxrq");
    EXPECT_EQ(line(0, "jy_h_dj").toDouble(), 25);
    EXPECT_EQ(line(0, "h_yxrq").left(10), "2027-01-05");
    typeAndEnter("h_memo", "首批");
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 2);
}

TL_ENGINES(ProductionReceipt);

}  // namespace
}  // namespace tl::test
