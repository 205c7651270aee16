// The stock-age and expiry windows: their day limits take whole numbers only (a refused
// one leaves the rows shown as they were), negative limits find what expired, and a
// window without its definition says so.
#include "stock_reports2/documents_fixture.h"

#include "platform/ui/messages.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace tl::test {

using tl::reports::SelectOutcome;

// Both windows share these limit boxes and the 查询 action, so one helper drives either; it works on
// whichever window the test opened last.
class StockAgeReports : public DocumentReportTest {
protected:
    // Runs 查询 with the day limits `from` and `to`.
    void query(const QString& from, const QString& to) {
        set("Edit_beg_day", from);
        set("Edit_end_day", to);
        trigger(window, "Action_select");
    }

    // Lives as long as the fixture, so it also collects what a window says while it opens. A test
    // that compares the whole list clears it before the step it checks.
    tl::ui::MessageScript messages;
};

TEST_P(StockAgeReports, ADayLimitThatIsNotAWholeNumberIsRefusedAndTheRowsShownStay) {
    // Each limit gets a bad value while the other is good, then come a fraction and a text that
    // would still read as a condition if it were pasted into SQL.
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"abc", "0"}, {"0", "abc"}, {"1.5", "3"}, {"1 or 1=1", ""}};
    addBatch("B0", "A1", 3, today, today);  // stocked and expiring today: both windows open on it
    for (const char* windowClass : {"Tfrm_kuling_rep", "Tfrm_jxc_yxq_rep"}) {
        open(windowClass);
        // Stops the test here if the row is not shown at the start, since the checks below that it
        // stayed would prove nothing.
        ASSERT_EQ(shown("h_pihao"), QStringList{"B0"}) << windowClass;
        for (const auto& c : cases) {
            messages.clear();
            query(c.from, c.to);
            EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("天数格式必须要为数字格式！")})
                << windowClass << " " << c.from << " " << c.to;
            EXPECT_EQ(window->lastOutcome(), SelectOutcome::Failed) << windowClass << " " << c.from;
            EXPECT_EQ(shown("h_pihao"), QStringList{"B0"}) << windowClass << " " << c.from;
        }
        window->close();
    }
}

TEST_P(StockAgeReports, LimitsMinus30AndMinus1ListTheBatchesThatExpiredInTheLast30Days) {
    // One stock date for every batch, so that only the expiry date and the quantity can decide
    // what is listed.
    const QDate received = today.addDays(-60);
    // Added out of expiry order, so the order checked below has to come from the report and not
    // from insertion.
    addBatch("P-10", "A1", 5, received, today.addDays(-10));
    addBatch("P-30", "B1", 1, received, today.addDays(-30));
    addBatch("P-1", "A1", 2, received, today.addDays(-1));
    // P-31 and P-0 each lie one day outside the limits -30 and -1, while P-30 and P-1 lie on them:
    // both limits are inclusive.
    addBatch("P-31", "A1", 5, received, today.addDays(-31));
    addBatch("P-0", "A1", 5, received, today);
    addBatch("P+5", "A1", 5, received, today.addDays(5));
    // Within the limits at -5 but with a quantity of 0, so it must stay out of the list.
    addBatch("P-5-gone", "B1", 0, received, today.addDays(-5));
    addBatch("P-none", "B1", 4, received);  // no expiry date
    open("Tfrm_jxc_yxq_rep");
    EXPECT_EQ(shown("h_pihao"), QStringList{"P-0"}) << "opening with 0 and 0: what expires today";
    query("-30", "-1");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(shown("h_pihao"), (QStringList{"P-30", "P-10", "P-1"}));
    EXPECT_EQ(shown("yx_days"), (QStringList{"-30", "-10", "-1"}));
}

TEST_P(StockAgeReports, StockAgeCountsDaysSinceTheStockDateAndItsBoxHidesEmptyBatches) {
    addBatch("T0", "A1", 3, today);
    addBatch("T3", "A1", 2, today.addDays(-3));
    addBatch("T3-gone", "B1", 0, today.addDays(-3));
    addBatch("T9", "B1", 1, today.addDays(-9));
    open("Tfrm_kuling_rep");
    EXPECT_EQ(shown("h_pihao"), QStringList{"T0"}) << "opening with 0 and 0: today's stock";
    // The ages are 0, 3, 3 and 9. Limits 2 and 5 leave T3 and T3-gone, and the box, still checked,
    // drops T3-gone for its quantity of 0.
    query("2", "5");
    EXPECT_EQ(shown("h_pihao"), QStringList{"T3"});
    EXPECT_EQ(shown("kl_days"), QStringList{"3"});
    window->findChild<QCheckBox*>("CheckBox1")->setChecked(false);
    // Empty limits bound neither end, so all ages from 0 to 9 come back, oldest first.
    query("", "");
    EXPECT_EQ(shown("h_pihao"), (QStringList{"T9", "T3", "T3-gone", "T0"}));
    EXPECT_EQ(shown("kc_sl"), (QStringList{"1", "2", "0", "3"}));
}

TEST_P(StockAgeReports, AWindowWhoseDefinitionIsMissingSaysSoAndRunsNothing) {
    // Without a where clause this turns off every definition, so one update serves both windows.
    exec("update jxc_kuling_rep_set set bit_en=0");
    // The first element spells out std::pair so that the list's type can be deduced; the bare
    // braces after it take that type.
    for (const auto& [windowClass, rep] :
         {std::pair{"Tfrm_kuling_rep", "库龄报表"}, {"Tfrm_jxc_yxq_rep", "有效期表"}}) {
        messages.clear();
        open(windowClass);
        EXPECT_EQ(
            messages.texts(),
            QStringList{QStringLiteral("报表定义“%1”不存在或未启用，请检查报表设置。").arg(QString::fromUtf8(rep))});
        EXPECT_EQ(window->lastOutcome(), SelectOutcome::MissingType) << windowClass;
        window->close();
    }
}

TL_ENGINES(StockAgeReports);

}  // namespace tl::test
