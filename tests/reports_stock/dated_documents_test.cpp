// Reports whose figures hang on a document's own date and prices, over documents entered
// through the procedures: a batch is as old as the receipt that brought it in, however
// late it was approved, and the commission on price takes the rate the sale's price calls
// for against the goods' base price.
#include "reports_stock/stock_fixture.h"

#include "pos/dm_gz.h"
#include "shell/dm.h"
#include "support/message_script_guard.h"

#include <gtest/gtest.h>

namespace tl::test {

namespace {

QString day_text(const QDate& day) { return day.toString("yyyy-MM-dd"); }

}  // namespace

// A receipt dated ten days ago and approved now: ten days old, stocked on its own date.
TEST_P(StockReportTest, StockAgeCountsFromTheReceiptsDateNotItsApproval) {
    const QDate today = QDate::currentDate();
    const QDate dated = today.addDays(-10);
    receipt(day_text(dated) + " 09:00:00", "B1", "一号仓库", 4, 3, {}, "KL-1", {},
            QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"));
    ScriptedMessages silent;
    ASSERT_NE(openReport("Tfrm_kuling_rep"), nullptr);
    EXPECT_TRUE(shown("h_pihao").isEmpty()) << "opening with 0 and 0: nothing is stocked today";
    set("Edit_beg_day", "10");
    set("Edit_end_day", "10");
    select();
    EXPECT_EQ(shown("h_pihao"), QStringList{"KL-1"});
    EXPECT_EQ(shown("kl_days"), QStringList{"10"});
    ASSERT_EQ(shown("stock_rq").size(), 1);
    EXPECT_TRUE(shown("stock_rq")[0].startsWith(day_text(dated))) << shown("stock_rq")[0].toStdString();
}

// A1 has a base price of 10: sold at 12 it pays 5% of the amount, at 10 the 1% of the
// price rate, at 8 0.2%. B1 has no base: 1% at any price. Each line also earns 10% of its
// profit over the cost of 6 and 0.5 a piece.
TEST_P(StockReportTest, CommissionOnPriceTakesTheRateAboveAtOrBelowTheBasePrice) {
    exec("update zl_hp set gz_lr_bv=0.1, gz_sl_tc=0.5, gz_jg_base=10, gz_jg_bv=0.01, gz_jg_g_bv=0.05, "
         "gz_jg_d_bv=0.002 where h_code='A1'");
    exec("update zl_hp set gz_lr_bv=0.1, gz_sl_tc=0.5, gz_jg_base=0, gz_jg_bv=0.01, gz_jg_g_bv=0.05, "
         "gz_jg_d_bv=0.002 where h_code='B1'");
    const QString today = day_text(QDate::currentDate());
    receipt(today + " 08:00:00", "A1", "一号仓库", 3, 6);
    salesDelivery(today + " 09:00:00", "A1", "一号仓库", 1, 12);
    salesDelivery(today + " 10:00:00", "A1", "一号仓库", 1, 10);
    salesDelivery(today + " 11:00:00", "A1", "一号仓库", 1, 8);
    salesDelivery(today + " 12:00:00", "B1", "二号仓库", 1, 8);  // its batch cost 2
    new tl::pos::TDM_GZ(tl::shell::DM);  // the commission report's module, freed with DM
    ScriptedMessages silent;
    ASSERT_NE(openReport("Tfrm_gz_rep"), nullptr);
    set("combox_rep", "工资明细表");
    select();
    const struct {
        const char* column;
        QList<double> values;
    } expected[] = {
        {"h_dj", {12, 10, 8, 8}},
        {"tc_jg", {0.6, 0.1, 0.016, 0.08}},
        {"tc_lr", {0.6, 0.4, 0.2, 0.6}},
        {"tc_je", {1.7, 1.0, 0.716, 1.18}},
    };
    for (const auto& e : expected) {
        ASSERT_EQ(shown(e.column).size(), e.values.size()) << e.column;
        for (int row = 0; row < e.values.size(); ++row)
            EXPECT_NEAR(shownNumber(row, e.column), e.values[row], 1e-9) << e.column << " row " << row;
    }
    set("combox_rep", "工资汇总表");
    select();
    EXPECT_NEAR(shownNumber(0, "tc_jg"), 0.796, 1e-9) << "the sum per employee";
}

}  // namespace tl::test
