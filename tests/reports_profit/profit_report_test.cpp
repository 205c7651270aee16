// The sales profit report over stock moved by the documents' procedures (two receipts of
// A1, 2 @ 5 and 3 @ 6, then a delivery of 4 @ 8, which took its cost from both): what it
// shows of revenue, cost and profit, which of its SQL texts run for each source and type,
// and how its rate column reads.
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/os/program_dir.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/grid_model.h"
#include "platform_grid/grid_fixture.h"
#include "platform_report/report_fixture.h"
#include "platform_xlsx/exported_workbook.h"
#include "reportengine/condition.h"
#include "reports/report_windows.h"
#include "reports_stock/stock_fixture.h"
#include "sales/dm_jxc_xs.h"
#include "shell/contexts.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"
#include "support/shipped_files.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>

namespace tl::test {

namespace {

const QDate kFirstDay(2024, 3, 1);
const QDate kLastDay(2024, 3, 4);
const char* const kWindow = "Tfrm_jxc_xs_lrrep";

}  // namespace

class ProfitReportTest : public StockReportTest {
protected:
    void SetUp() override {
        StockReportTest::SetUp();
        if (IsSkipped()) return;
        new tl::sales::TDM_JXC_XS(tl::shell::DM);  // the report's query
        for (const char* folder : {"rep", "set"})
            for (const QString& file : QDir(QCoreApplication::applicationDirPath() + "/" + folder)
                                           .entryList({"*lrrep_*.*", "*LRREP_*.*"}, QDir::Files))
                copy_beside_program(QString(folder) + "/" + file);
    }
    void TearDown() override {
        if (tl::reports::ReportWindow* open = tl::reports::report_window(kWindow)) open->close();
        StockReportTest::TearDown();
    }

    // Opens the window and runs `type` over the days of the movements for the source `choice`.
    void run(const QString& type, const QString& choice) {
        if (!report) openReport(kWindow);
        setDates(kFirstDay, kLastDay);
        set("combox_rep", type);
        set("combox_xt", choice);
        select();
    }

    // A return of one A1 at 8 without a source document: it comes back at the cost of the
    // stock A1 holds (1 @ 6).
    void returnOne() {
        const qint64 customer = id("zl_qy_kehu", "K_code", "K01");
        const QString rq = "2024-03-04 10:00:00";
        auto& conn = *tl::shell::DM->adoc_main;
        const QString dh =
            tl::db::call(conn, "jxc_xs_th_zhu_dh", {customer, rq, tl::shell::cur_wid, tl::shell::cur_uid, "XT"})
                .output("dh")
                .toString();
        lineArgs(dh, "A1", "一号仓库", 1, 8, rq, customer, "销项无税", "销售退货")
            .set({{"fen", 0}, {"fen_kou", 0}})
            .call(conn, "jxc_xs_th_save");
        tl::db::call(conn, "jxc_xs_th_zhu_en", {dh, tl::shell::cur_uid, rq, 0});
    }

    QString shownText(int row, int column) const {
        return report->grid()->model()->index(row, column).data().toString();
    }
};

TEST_P(ProfitReportTest, OpensFromItsClassWithTheSourceListEmpty) {
    ScriptedMessages script;
    openReport(kWindow);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->objectName(), "frm_jxc_xs_lrrep");
    EXPECT_EQ(report->windowTitle(), "销售利润报表");
    auto* sources = report->findChild<QComboBox*>("combox_xt");
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(sources->currentText(), "");
    QStringList items;
    for (int i = 0; i < sources->count(); ++i) items << sources->itemText(i);
    EXPECT_EQ(items, (QStringList{"综合", "销售", "退货", "换购", "POS", ""}));
    EXPECT_EQ(report->findChild<QComboBox*>("combox_field")->findText("无发票"), -1);

    set("combox_xt", "退货");
    report->findChild<QAction*>("Action_chong")->trigger();
    EXPECT_EQ(sources->currentText(), "退货") << "重录 leaves the source";
}

TEST_P(ProfitReportTest, ShowsRevenueAgainstTheCostTheBatchesGaveAndReturnsBack) {
    ScriptedMessages script;
    run("明细表", "");
    ASSERT_EQ(shown("dh"), QStringList{delivery});
    EXPECT_DOUBLE_EQ(shownNumber(0, "h_je"), 32);
    EXPECT_DOUBLE_EQ(shownNumber(0, "cb_je"), 22) << "2 @ 5 and 2 @ 6";
    EXPECT_DOUBLE_EQ(shownNumber(0, "lr_je"), 10);
    EXPECT_EQ(shownText(0, 13), "31%") << "a profit rate of 31.25";
    EXPECT_DOUBLE_EQ(report->grid()->footerText(12).toDouble(), 10);
    // 导出 writes the rate's value, whatever digits the grid shows of it
    const tl::xlsx::test::Sheet sheet =
        tl::xlsx::test::exported_first_sheet([this] { report->findChild<QAction*>("Action_excel")->trigger(); });
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    EXPECT_EQ(sheet.cells.value(tl::xlsx::test::column_letters(13) + "2"), "31.25");
    EXPECT_TRUE(sheet.numbers.contains(tl::xlsx::test::column_letters(13) + "2"));

    returnOne();
    run("明细表", "");
    const QStringList numbers = shown("dh");
    ASSERT_EQ(numbers.size(), 2);
    const int back = numbers.indexOf(delivery) == 0 ? 1 : 0;
    EXPECT_DOUBLE_EQ(shownNumber(back, "h_sl"), -1);
    EXPECT_DOUBLE_EQ(shownNumber(back, "h_je"), -8);
    EXPECT_DOUBLE_EQ(shownNumber(back, "cb_je"), -6) << "the cost of the stock it came back to";
    EXPECT_DOUBLE_EQ(shownNumber(back, "lr_je"), -2);

    const std::pair<const char*, int> summaries[] = {{"按货品汇总", 7}, {"按客户汇总", 6}};
    for (const auto& [type, rate] : summaries) {
        SCOPED_TRACE(type);
        run(type, "综合");
        ASSERT_EQ(shown("h_je").size(), 1);
        EXPECT_DOUBLE_EQ(shownNumber(0, "h_je"), 24);
        EXPECT_DOUBLE_EQ(shownNumber(0, "cb_je"), 16);
        EXPECT_DOUBLE_EQ(shownNumber(0, "lr_je"), 8);
        EXPECT_EQ(shownText(0, rate), "33%");
    }

    run("明细表", "");
    const QString printed = tl::report::test::printed_text("销售利润报表 明细表", [this] {
        ScriptedMessages printing;
        report->findChild<QAction*>("Action_print")->trigger();
    });
    for (const QString& text : {QStringLiteral("销售利润报表"), delivery, QStringLiteral("22.00"),
                                QStringLiteral("31%"), QStringLiteral("捌圆整")})
        EXPECT_TRUE(printed.contains(text)) << text.toStdString() << "\n" << printed.toStdString();
}

// The first batch costed anew at 5.5 after the delivery drew on it: the delivery's cost is
// 2 @ 5.5 and 2 @ 6 in every type, from each source that holds it.
TEST_P(ProfitReportTest, ABatchCostedAnewAfterTheDeliveryGivesItsNewCostInEveryType) {
    auto& conn = *tl::shell::DM->adoc_main;
    const qint64 line = scalar("select autoid from jxc_cg_rk_mx where dh=?", {firstReceipt}).toLongLong();
    tl::db::call(conn, "pici_tiaojia_pro", {firstReceipt, line, "5.5", "jxc_cg_rk_mx"});
    const struct {
        const char* type;
        const char* choice;
    } cases[] = {{"明细表", ""}, {"明细表", "销售"}, {"按货品汇总", "综合"},
                 {"按货品汇总", "销售"}, {"按客户汇总", "综合"}, {"按客户汇总", "销售"}};
    ScriptedMessages script;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.choice);
        run(c.type, c.choice);
        ASSERT_EQ(shown("cb_je").size(), 1);
        EXPECT_DOUBLE_EQ(shownNumber(0, "cb_je"), 23);
        EXPECT_DOUBLE_EQ(shownNumber(0, "lr_je"), 9);
    }
}

// The combined summaries add up each source's lines that the range and the conditions keep:
// a return dated after the range, or whose line fails a condition on the quantity, leaves
// the delivery's figures alone.
TEST_P(ProfitReportTest, ACombinedSummaryAddsOnlyTheLinesTheRangeAndConditionsKeep) {
    returnOne();  // 2024-03-04, 1 @ 8 back at a cost of 6
    const struct {
        const char* type;
        QDate last;
        const char* quantity;  // 数量 = quantity, or no condition
    } cases[] = {{"按货品汇总", QDate(2024, 3, 3), ""},
                 {"按客户汇总", QDate(2024, 3, 3), ""},
                 {"按货品汇总", kLastDay, "4"},
                 {"按客户汇总", kLastDay, "4"}};
    ScriptedMessages script;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " to " + c.last.toString(Qt::ISODate).toStdString() + " 数量 " + c.quantity);
        openReport(kWindow);
        run(c.type, "综合");
        setDates(kFirstDay, c.last);
        if (*c.quantity) tl::test::set_custom_condition(report, "and", "数量", "=", c.quantity);
        select();
        ASSERT_EQ(shown("h_je").size(), 1);
        EXPECT_DOUBLE_EQ(shownNumber(0, "h_sl"), 4);
        EXPECT_DOUBLE_EQ(shownNumber(0, "h_je"), 32);
        EXPECT_DOUBLE_EQ(shownNumber(0, "cb_je"), 22);
        EXPECT_DOUBLE_EQ(shownNumber(0, "lr_je"), 10);
        report->close();
        report = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each text of the definitions is made to say which it is in a column `part` over the
// delivery's rows, so the rows shown tell which texts ran.
TEST_P(ProfitReportTest, SourceAndTypeDecideWhichTextsRunEachWithItsCondition) {
    QStringList marked;
    for (const char* column : {"sqlstr", "sqlstr_th", "sqlstr_hg", "sqlstr_pos", "sqlstr_zh"})
        marked << QString("%1='select ''%1'' part, ' || substr(sqlstr, 8)").arg(column);
    exec("update jxc_xs_lrrep_set set " + marked.join(", "));
    const QStringList all = {"sqlstr", "sqlstr_hg", "sqlstr_pos", "sqlstr_th"};
    struct Case {
        const char* choice;
        const char* type;
        const char* store;  // 仓库
        bool orCustom;      // dates before the movements, or 数量 = 4
        QStringList parts;  // sorted
    };
    const Case cases[] = {
        {"", "明细表", "", false, all},
        {"综合", "明细表", "", false, all},
        {"", "按货品汇总", "", false, {"sqlstr_zh"}},
        {"综合", "按客户汇总", "", false, {"sqlstr_zh"}},
        {"销售", "明细表", "", false, {"sqlstr"}},
        {"退货", "按货品汇总", "", false, {"sqlstr_th"}},
        {"换购", "按客户汇总", "", false, {"sqlstr_hg"}},
        {"POS", "明细表", "", false, {"sqlstr_pos"}},
        // the warehouse limits every text but the combined one
        {"", "明细表", "二号仓库", false, {}},
        {"销售", "按货品汇总", "二号仓库", false, {}},
        {"", "按货品汇总", "二号仓库", false, {"sqlstr_zh"}},
        {"", "明细表", "一号仓库", false, all},
        // each part of the union is OR-joined on its own
        {"", "明细表", "", true, all},
        {"综合", "按货品汇总", "", true, {"sqlstr_zh"}},
    };
    ScriptedMessages script;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " " + c.type + " " + c.store + (c.orCustom ? " or" : ""));
        openReport(kWindow);
        run(c.type, c.choice);  // sets the dates first
        set("combox_ckid", c.store);
        if (c.orCustom) {
            setDates(QDate(2024, 1, 1), QDate(2024, 1, 2));
            tl::test::set_custom_condition(report, "or", "数量", "=", "4");
        }
        select();
        EXPECT_EQ(report->lastOutcome(), tl::reports::SelectOutcome::Shown);
        QStringList parts = shown("part");
        parts.sort();
        EXPECT_EQ(parts, c.parts);
        report->close();
        report = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(ProfitReportTest, ASummaryWithoutItsCombinedTextIsReportedAsTheTypesFault) {
    exec("update jxc_xs_lrrep_set set sqlstr_zh='' where rep='按货品汇总'");
    {
        ScriptedMessages silent;
        openReport(kWindow);
    }
    ScriptedMessages script;
    run("按货品汇总", "综合");
    EXPECT_EQ(script.texts(), QStringList{tl::reports::definition_fault_text("销售利润报表", "按货品汇总")});
    EXPECT_EQ(report->lastOutcome(), tl::reports::SelectOutcome::Failed);
    EXPECT_TRUE(shown("h_code").isEmpty());
}

TL_ENGINES(ProfitReportTest);

TEST_F(GridFixture, PercentDisplayIsAWholeNumberOfAtLeastTwoDigitsUnscaled) {
    ds.openResult(rows_of({"rate"}, {{12.6}, {5}, {0.25}, {-12.6}, {QVariant()}}));
    tl::ui::GridColumn c = grid.column(0);
    c.displayFormat = "00%";
    grid.setColumn(0, c);
    EXPECT_EQ(column_texts(0), (QStringList{"13%", "05%", "00%", "-13%", ""}));
}

}  // namespace tl::test
