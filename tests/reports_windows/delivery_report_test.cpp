// The sales delivery report driven as the operator drives it: its first show, each
// filter narrowing the rows, the footers under the definition's columns, printing, and
// what happens when a definition fails or a type is missing.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform_report/report_fixture.h"
#include "reports_windows/report_fixture.h"
#include "reportengine/condition.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace tl::test {

using tl::reports::SelectOutcome;

// Today's lines of 总部 and the outlet below it, as document and goods code. XC0003 belongs to 南区店
// and XC0004 is yesterday's, so neither is here.
const QStringList kToday = {"XC0001 A1", "XC0001 B1", "XC0002 A1"};

class DeliveryReport : public ReportTest {
protected:
    // Leaves every test with the window open and its first query done, so a test may read rows
    // without selecting.
    void SetUp() override {
        ReportTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the window would be opened for a skipped test.
        if (IsSkipped()) return;
        ScriptedMessages silent;
        open("Tfrm_jxc_xs_ckrep");
    }
    void select() { trigger(window, "Action_select"); }
};

TEST_P(DeliveryReport, OpensOnTheDetailListForTodayTheOutletAndThoseBelowIt) {
    // An assertion and not an expectation, as the lines below dereference the pointer.
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "frm_jxc_xs_ckrep");
    EXPECT_EQ(window->windowTitle(), "销售出库报表");
    EXPECT_EQ(window->findChild<QComboBox*>("combox_rep")->currentText(), "明细表");
    EXPECT_EQ(window->findChild<QComboBox*>("combox_rep")->count(), 3);
    EXPECT_EQ(window->findChild<QComboBox*>("combox_jibie")->currentText(), "");  // counts as 一级
    EXPECT_EQ(window->findChild<QDateEdit*>("dtp_begrq")->date(), today);
    EXPECT_EQ(window->findChild<QDateEdit*>("dtp_endrq")->date(), today);
    EXPECT_TRUE(window->findChild<QRadioButton*>("rb_xs")->isChecked());
    EXPECT_EQ(window->property("report_ini").toString(), "jxc_xs_ckrep_mx.ini");
    EXPECT_EQ(shownLines(), kToday);
}

// Follows one grid through two types and back, to check that the footers belong to the type shown
// and not to the one before it.
TEST_P(DeliveryReport, SumsSitUnderTheDefinitionsColumnsWithTheLayoutsTitles) {
    const tl::ui::DataGrid& grid = *window->grid();
    EXPECT_EQ(grid.footerText(0), "合计");
    EXPECT_EQ(grid.column(2).title, "客户");
    // Pairs of column and sum. The quantities 2, 1 and 5 give 8, the amounts 20, 30 and 50 give
    // 100, and adding the 17 of column 11 gives the 117 of column 12.
    const std::pair<int, double> sums[] = {{8, 8}, {10, 100}, {11, 17}, {12, 117}};
    for (const auto& [column, sum] : sums) EXPECT_DOUBLE_EQ(grid.footerText(column).toDouble(), sum) << column;
    EXPECT_TRUE(grid.footerText(9).isEmpty());

    set("combox_rep", "按货品汇总");
    select();
    // Three lines fall into two goods: A1 with 2 + 5 pieces and B1 with 1, so the quantity sum
    // below is again 8.
    ASSERT_EQ(window->grid()->dataset()->recordCount(), 2);
    EXPECT_EQ(grid.column(0).title, "货品编码");
    EXPECT_DOUBLE_EQ(grid.footerText(3).toDouble(), 8);
    EXPECT_DOUBLE_EQ(grid.footerText(6).toDouble(), 117);

    set("combox_rep", "明细表");  // the summary's sums go with it
    select();
    // Column 3 held the summary's 8 a moment ago. It must be blank now, with the 8 back under
    // column 8.
    EXPECT_TRUE(grid.footerText(3).isEmpty());
    EXPECT_DOUBLE_EQ(grid.footerText(8).toDouble(), 8);
}

// One filter control, the text put into it and the "dh h_code" lines that must remain.
struct FilterCase {
    const char* control;
    const char* text;
    QStringList lines;
};

// All cases share one window, so each clears its control at the end and the next starts without
// filters.
TEST_P(DeliveryReport, EachFilterNarrowsTheRows) {
    // A filter may look at several fields: the customer box takes a name part or the code C01, and
    // 6901234 in the goods code box finds B1. 加急 keeps one line of XC0001 where 月初 keeps both.
    const FilterCase cases[] = {
        {"Edit_dh", "0002", {"XC0002 A1"}},
        {"combox_kid", "华南", {"XC0002 A1"}},
        {"combox_kid", "C01", {"XC0001 A1", "XC0001 B1"}},
        {"combox_ckid", "二号", {"XC0001 B1"}},
        {"Edit_h_code", "6901234", {"XC0001 B1"}},
        {"Edit_h_name", "螺栓", {"XC0001 A1", "XC0002 A1"}},
        {"Edit_h_qt", "S-10", {"XC0001 B1"}},
        {"combox_h_kindid", "工具", {"XC0001 B1"}},
        {"combox_hkid", "无", kToday},
        {"combox_qyid", "批发", {"XC0002 A1"}},
        {"combox_sellid", "赵六", {"XC0001 B1", "XC0002 A1"}},
        {"Edit_zhaiyao", "加急", {"XC0001 B1"}},
        {"Edit_zhaiyao", "月初", {"XC0001 A1", "XC0001 B1"}},
        {"Edit_dh", "'", {}},  // a quote is a character like any other
        {"combox_jibie", "二级", {"XC0001 B1"}},
        {"combox_jibie", "一级", kToday},
    };
    for (const FilterCase& c : cases) {
        set(c.control, c.text);
        select();
        EXPECT_EQ(shownLines(), c.lines) << c.control << " " << c.text;
        // A filter that leaves no row still counts as Shown, as the single quote does; Failed is
        // for queries that could not run.
        EXPECT_EQ(window->lastOutcome(), SelectOutcome::Shown) << c.control << " " << c.text;
        set(c.control, "");
    }
}

// `number` goes into the document number box, and the next four fields make up the custom
// condition. 无发票 is a flag and needs neither link, operator nor value.
struct CustomCase {
    const char* number;  // 单号
    const char* link;
    const char* label;
    const char* op;
    const char* value;
    QStringList lines;
};

// Every case overwrites the number box and the whole custom condition, so nothing has to be
// cleared in between. In the "or" case 0001 alone would keep the two lines of XC0001, and the
// condition on 王五 adds XC0002 A1.
TEST_P(DeliveryReport, TheCustomConditionAndTheNoInvoiceFlagNarrowWithinTheOutlets) {
    const CustomCase cases[] = {
        {"", "", "无发票", "", "", {"XC0002 A1"}},
        {"", "and", "会员卡", "=", "VIP01", {"XC0001 A1", "XC0001 B1"}},
        {"", "and", "数量", ">=", "2", {"XC0001 A1", "XC0002 A1"}},
        {"", "and", "单价", "like", "30", {"XC0001 B1"}},
        {"", "and", "电话", "like", "8888", {"XC0002 A1"}},
        // "or" widens the filters, never the outlets: XC0003 (王五, 南区店) stays out.
        {"0001", "or", "联系人", "=", "王五", kToday},
    };
    for (const CustomCase& c : cases) {
        set("Edit_dh", c.number);
        tl::test::set_custom_condition(window, c.link, c.label, c.op, c.value);
        select();
        EXPECT_EQ(shownLines(), c.lines) << c.label << " " << c.value;
    }
}

// No row stays to be read as the answer to the condition just typed; the type stays.
TEST_P(DeliveryReport, ARefusedCustomConditionEmptiesTheGridWithItsMessage) {
    // Both values are refused for their type: one begins like a number but carries more text, the
    // other has the shape of a date with month 13 and day 45.
    const struct {
        const char* why;
        const char* label;
        const char* op;
        const char* value;
    } cases[] = {{"a text as a number", "数量", ">", "1 or 1=1"},
                 {"a day that is no date", "有效日期", "<>", "2026-13-45"}};
    for (const auto& c : cases) {
        // Removes the previous case's bad condition and selects once more, so the grid is full
        // before the refusal. Otherwise an empty grid could be left over from the case before.
        tl::test::set_custom_condition(window, {}, {}, {}, {});
        select();
        ASSERT_EQ(shownLines(), kToday) << c.why;
        ASSERT_DOUBLE_EQ(window->grid()->footerText(12).toDouble(), 117) << c.why;
        tl::test::set_custom_condition(window, "and", c.label, c.op, c.value);
        // Created after the good select, so the texts compared below come from the refused one
        // alone.
        ScriptedMessages script;
        select();
        EXPECT_EQ(script.texts(), QStringList{tl::reportengine::kConditionMessage}) << c.why;
        EXPECT_EQ(window->lastOutcome(), SelectOutcome::Failed) << c.why;
        EXPECT_TRUE(shownLines().isEmpty()) << c.why;
        // Starts at 1 because column 0 carries the label 合计 and not a sum.
        for (int column = 1; column < window->grid()->columnCount(); ++column)
            EXPECT_EQ(window->grid()->footerText(column), "") << c.why << ", column " << column;
        // The loaded definition outlives the refusal, so the operator can correct the value and
        // select again without choosing the type anew.
        EXPECT_EQ(window->definition().rep, "明细表") << c.why;
    }
}

// Breaks the stored definition while the window is open. The new SQL takes effect at the next
// select, so the definition is read again from its table each time.
TEST_P(DeliveryReport, AFailingDefinitionEmptiesTheGridAndNamesTheType) {
    const QString definitionFault = tl::reports::definition_fault_text("销售出库报表", "明细表");
    // Each call has its own message script, so exactly one message is expected per failure.
    const auto fails = [&](const char* why) {
        ScriptedMessages script;
        select();
        EXPECT_EQ(script.texts(), QStringList{definitionFault}) << why;
        EXPECT_EQ(window->lastOutcome(), SelectOutcome::Failed) << why;
        EXPECT_TRUE(shownLines().isEmpty()) << why;
    };
    // The statement is well formed and fails in the database because its table does not exist.
    exec("update jxc_xs_ckrep_set set sqlstr='select dh from no_such_table ZH where 1=1' where rep='明细表'");
    fails("a definition whose SQL fails");

    exec("update jxc_xs_ckrep_set set sqlstr_pos='' where rep='明细表'");
    // The radio button makes the report take its SQL from sqlstr_pos, which the line above has
    // emptied. The operator gets the same message as for SQL that fails.
    window->findChild<QRadioButton*>("rb_pos")->setChecked(true);
    fails("a source without SQL");
}

TEST_P(DeliveryReport, AMissingTypeSaysSoAndKeepsThePreviousRows) {
    set("combox_rep", "无此报表");
    ScriptedMessages script;
    select();
    EXPECT_EQ(script.texts(), QStringList{"请选择正确的报表类型"});
    // A type without a definition has an outcome of its own. Unlike Failed it leaves the grid
    // alone, so the rows from opening are still there.
    EXPECT_EQ(window->lastOutcome(), SelectOutcome::MissingType);
    EXPECT_EQ(shownLines(), kToday);
}

// Gives every kind of control a value other than its default before the reset, so that both what
// is cleared and what is kept can be seen.
TEST_P(DeliveryReport, ResetClearsTheFiltersButKeepsTypeLevelAndCustomCondition) {
    set("Edit_dh", "0002");
    set("combox_kid", "华南");
    set("combox_jibie", "二级");
    set("combox_field", "电话");
    // Moves the first day back, so finding today after the reset shows that the date was set
    // again.
    window->findChild<QDateEdit*>("dtp_begrq")->setDate(today.addDays(-3));
    trigger(window, "Action_chong");
    EXPECT_EQ(window->findChild<QLineEdit*>("Edit_dh")->text(), "");
    EXPECT_EQ(window->findChild<QComboBox*>("combox_kid")->currentText(), "");
    EXPECT_EQ(window->findChild<QDateEdit*>("dtp_begrq")->date(), today);
    EXPECT_EQ(window->findChild<QComboBox*>("combox_jibie")->currentText(), "二级");
    EXPECT_EQ(window->findChild<QComboBox*>("combox_field")->currentText(), "电话");
    EXPECT_EQ(window->findChild<QComboBox*>("combox_rep")->currentText(), "明细表");
    EXPECT_EQ(shownLines(), kToday);  // no query ran
}

TEST_P(DeliveryReport, PrintsTheRowsWithTheAmountInCapitals) {
    // The message script lives inside the callback, so it covers the print action and ends with
    // it.
    const QString printed = tl::report::test::printed_text("销售出库报表 明细表", [this] {
        ScriptedMessages script;
        trigger(window, "Action_print");
    });
    // 117.00 and the capitals 壹佰壹拾柒圆整 are the same total, once in figures and once in words.
    for (const QString& shown : {QStringLiteral("销售出库报表"), QStringLiteral("XC0001"), QStringLiteral("XC0002"),
                                 QStringLiteral("六角螺栓"), QStringLiteral("117.00"), QStringLiteral("壹佰壹拾柒圆整")})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << printed.toStdString();
    // The outlet scope holds on paper too: 南区店's document is missing from the print as it is from
    // the grid.
    EXPECT_FALSE(printed.contains("XC0003"));
}

TL_ENGINES(DeliveryReport);

}  // namespace tl::test
