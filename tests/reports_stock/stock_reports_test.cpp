// The stock report windows over stock moved by approved documents: what each window shows,
// how each main filter narrows it, the amount report's rows fetched while the window stays
// usable, and the current-stock query opened from a document window, which closes with it.
#include "reports_stock/stock_fixture.h"

#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/mdi_host.h"
#include "reports/report_windows.h"
#include "shell/dm.h"
#include "sizecolour/dm_cc.h"
#include "support/shipped_files.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>

namespace tl::test {

namespace {

const QDate kFirstDay(2024, 3, 1);
const QDate kLastDay(2024, 3, 4);

}  // namespace

TEST_P(StockReportTest, StockAmountAndHistoryFollowTheMovements) {
    ScriptedMessages script;
    openReport("Tfrm_jxc_kucunrep");
    set("Edit_h_code", "A1");
    select();
    EXPECT_EQ(shown("h_code"), QStringList{"A1"});
    EXPECT_DOUBLE_EQ(shownNumber(0, "kc_sl"), 1);

    openReport("Tfrm_jxc_kucunjerep");
    set("Edit_h_code", "A1");
    select();
    ASSERT_EQ(shown("h_code"), QStringList{"A1"});
    EXPECT_DOUBLE_EQ(shownNumber(0, "kc_je"), 6) << "what is left of the second receipt, at its cost";

    openReport("Tfrm_jxc_kucunhisrep");
    set("combox_rep", "出入库明细");
    set("Edit_h_code", "A1");
    setDates(kFirstDay, kLastDay);
    select();
    EXPECT_EQ(shown("dh"), (QStringList{firstReceipt, secondReceipt, delivery}));
    EXPECT_EQ(shown("ck_sl"), (QStringList{"0", "0", "4"}));
}

TEST_P(StockReportTest, EachFilterNarrowsItsWindow) {
    struct Case {
        const char* window;
        const char* type;
        const char* control;  // with `text`; none: the type alone
        QString text;
        QStringList codes;   // h_code of the rows shown
        QStringList custom;  // 条件, operator and value joined with "and"
    };
    const QString a1 = "A1", b1 = "B1";
    const Case cases[] = {
        {"Tfrm_jxc_kucunrep", "货品库存汇总", nullptr, {}, {a1, b1}},
        {"Tfrm_jxc_kucunrep", "货品库存汇总", "combox_ckid", "二号", {b1}},
        {"Tfrm_jxc_kucunrep", "货品库存汇总", "Edit_h_code", "b1", {b1}},
        {"Tfrm_jxc_kucunrep", "货品库存汇总", "Edit_h_name", "螺栓", {a1}},
        {"Tfrm_jxc_kucunrep", "货品库存汇总", "combox_hkid", "无", {a1, b1}},
        {"Tfrm_jxc_kucunrep", "货品库存汇总", "combox_jibie", "二级", {}},
        {"Tfrm_jxc_kucunrep", "按批次", nullptr, {}, {b1}, {"库存数量", ">", "2"}},
        {"Tfrm_jxc_kucunrep", "按批次", nullptr, {}, {b1}, {"自动批号", "like", otherReceipt}},
        {"Tfrm_jxc_kucunjerep", "货品库存汇总", "Edit_h_qt", "M8", {a1, b1}},
        {"Tfrm_jxc_kucunjerep", "货品库存汇总", nullptr, {}, {b1}, {"库存金额", ">=", "10"}},
        {"Tfrm_jxc_kucunhisrep", "出入库明细", nullptr, {}, {a1, a1, a1, b1}},
        {"Tfrm_jxc_kucunhisrep", "出入库明细", "edit_h_memo", "加急", {b1}},
        {"Tfrm_jxc_kucunhisrep", "出入库明细", "edit_h_pihao", "PH", {b1}},
        {"Tfrm_jxc_kucunhisrep", "出入库明细", "combox_ckid", "一号", {a1, a1, a1}},
        {"Tfrm_jxc_kucunhisrep", "货品库存汇总", nullptr, {}, {a1, b1}},
        // the summary's filters on a movement's memo, batch number and batch test its rows
        {"Tfrm_jxc_kucunhisrep", "货品库存汇总", "edit_h_memo", "加急", {b1}},
        {"Tfrm_jxc_kucunhisrep", "货品库存汇总", "edit_h_pihao", "PH", {b1}},
        {"Tfrm_jxc_kucunhisrep", "货品库存汇总", "combox_ckid", "二号", {b1}},
        {"Tfrm_jxc_kucunhisrep", "货品库存汇总", "combox_hkid", "无", {a1, b1}},
        {"Tfrm_jxc_kucunhisrep", "货品库存汇总", nullptr, {}, {b1}, {"自动批号", "like", otherReceipt}},
        // The delivery took two batches: a row for each.
        {"Tfrm_jxc_kucunjxcrep", "货品进销存表", nullptr, {}, {a1, a1, a1, a1, b1}},
        {"Tfrm_jxc_kucunjxcrep", "货品进销存表", nullptr, {}, {a1, a1}, {"业务类型", "=", "销售出库"}},
        // The expiry date is a day, whatever the engine keeps; a line without one has none,
        // so it is neither before nor after a day.
        {"Tfrm_jxc_kucunjxcrep", "货品进销存表", nullptr, {}, {b1}, {"有效日期", "=", "2024-06-30"}},
        {"Tfrm_jxc_kucunjxcrep", "货品进销存表", nullptr, {}, {b1}, {"有效日期", "like", "2024-06-30"}},
        {"Tfrm_jxc_kucunjxcrep", "货品进销存表", nullptr, {}, {b1}, {"有效日期", "<", "2025-01-01"}},
        {"Tfrm_jxc_kucunjxcrep", "货品进销存表", nullptr, {}, {}, {"有效日期", "<>", "2024-06-30"}},
        {"Tfrm_jxc_kucun_js", "库存警示表", nullptr, {}, {a1}},
        {"Tfrm_jxc_kucun_js", "库存警示表", "Edit_h_name", "扳手", {}},
    };
    exec("update zl_hp set h_kc_xia=5 where h_code='A1'");              // 1 on hand: below
    exec("update zl_hp set h_kc_xia=1, h_kc_sh=10 where h_code='B1'");  // 5 on hand: within
    ScriptedMessages script;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.type + " " + (c.control ? c.control : "") + " " +
                     c.text.toStdString() + " " + c.custom.join(' ').toStdString());
        openReport(c.window);
        if (report->findChild<QObject*>("dtp_begrq")) setDates(kFirstDay, kLastDay);
        set("combox_rep", c.type);
        if (c.control) set(c.control, c.text);
        if (!c.custom.isEmpty()) {
            tl::test::set_custom_condition(report, "and", c.custom[0], c.custom[1], c.custom[2]);
        }
        select();
        EXPECT_EQ(report->lastOutcome(), tl::reports::SelectOutcome::Shown);
        EXPECT_EQ(shown("h_code"), c.codes);
        report->close();
        report = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Amounts and quantities that are whole numbers still give an average with decimals, on
// both engines: the history's unit cost of a line, a batch's cost in the batch cost list,
// the stock's average cost and the cost a return without a source is booked at.
TEST_P(StockReportTest, AverageCostsKeepTheirDecimals) {
    ScriptedMessages script;
    openReport("Tfrm_jxc_kucunhisrep");
    set("combox_rep", "出入库明细");
    set("Edit_h_code", "A1");
    setDates(kFirstDay, kLastDay);
    select();
    const qsizetype row = shown("dh").indexOf(delivery);
    ASSERT_GE(row, 0);
    EXPECT_DOUBLE_EQ(shownNumber(int(row), "h_dj"), 5.5) << "2 @ 5 and 2 @ 6 went out";

    const QString back = salesReturn("2024-03-04 10:00:00", "A1", "一号仓库", 4, delivery);
    EXPECT_DOUBLE_EQ(tl::db::valueDouble(scalar("select h_pici_dj from vjxc_pici_mx where dh=?", {back})), 5.5)
        << "the return came back at the costs the delivery drew";

    openReport("Tfrm_jxc_kucunjerep");
    set("Edit_h_code", "A1");
    select();
    ASSERT_EQ(shown("h_code"), QStringList{"A1"});
    EXPECT_DOUBLE_EQ(shownNumber(0, "kc_dj"), 5.6) << "3 @ 6 and 2 @ 5 on hand";

    const QString unsourced = salesReturn("2024-03-04 11:00:00", "A1", "一号仓库", 1);
    EXPECT_DOUBLE_EQ(tl::db::valueDouble(scalar("select h_pici_dj from vjxc_pici_mx where dh=?", {unsourced})), 5.6)
        << "a return without a source comes back at the average cost on hand";
}

// The history summary lists every item and place with stock, moved in the range or not,
// and its opening, movements and closing agree at any boundary: a movement at the first
// or last second of the range is in the range, one before it in the opening.
TEST_P(StockReportTest, HistorySummaryBalancesAtEveryBoundary) {
    // A1: +2 on 03-01, +3 on 03-02, -4 on 03-03, +1 at 03-05 00:00:00.
    // B1: +5 on 03-04, +1 at 03-05 23:59:59.
    receipt("2024-03-05 00:00:00", "A1", "一号仓库", 1, 5);
    receipt("2024-03-05 23:59:59", "B1", "二号仓库", 1, 2);
    const struct {
        QDate from, to;
        QStringList rows;  // code, opening, in, out, closing quantity, closing amount
    } cases[] = {
        {kFirstDay, QDate(2024, 3, 3), {"A1 0 5 4 1 6"}},
        {QDate(2024, 3, 2), QDate(2024, 3, 2), {"A1 2 3 0 5 28"}},
        {QDate(2024, 3, 4), QDate(2024, 3, 5), {"A1 1 1 0 2 11", "B1 0 6 0 6 12"}},
        {QDate(2024, 3, 5), QDate(2024, 3, 5), {"A1 1 1 0 2 11", "B1 5 1 0 6 12"}},
        {QDate(2024, 3, 6), QDate(2024, 3, 9), {"A1 2 0 0 2 11", "B1 6 0 0 6 12"}},
        // the opening of a later month or year is the months and years before it
        {QDate(2024, 4, 1), QDate(2024, 4, 30), {"A1 2 0 0 2 11", "B1 6 0 0 6 12"}},
        {QDate(2025, 1, 1), QDate(2025, 1, 1), {"A1 2 0 0 2 11", "B1 6 0 0 6 12"}},
    };
    ScriptedMessages script;
    openReport("Tfrm_jxc_kucunhisrep");
    set("combox_rep", "货品库存汇总");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString() + " .. " + c.to.toString(Qt::ISODate).toStdString());
        setDates(c.from, c.to);
        select();
        QStringList rows;
        const QStringList codes = shown("h_code");
        for (int r = 0; r < codes.size(); ++r) {
            QStringList row{codes[r]};
            for (const char* field : {"qc_sl", "rk_sl", "ck_sl", "qm_sl", "qm_je"})
                row << QString::number(shownNumber(r, field));
            rows << row.join(' ');
            EXPECT_DOUBLE_EQ(shownNumber(r, "qc_je") + shownNumber(r, "rk_je") - shownNumber(r, "ck_je"),
                             shownNumber(r, "qm_je"))
                << codes[r].toStdString();
        }
        EXPECT_EQ(rows, c.rows);
    }

    openReport("Tfrm_jxc_kucunjxcrep");
    setDates(QDate(2024, 3, 5), QDate(2024, 3, 5));
    select();
    EXPECT_EQ(shown("h_code"), (QStringList{"A1", "B1"})) << "the in/out balance takes both ends of the range too";
    EXPECT_DOUBLE_EQ(shownNumber(0, "qc_sl"), 1) << "each row with its item's stock before the range";
    EXPECT_DOUBLE_EQ(shownNumber(1, "qc_sl"), 5);

    receipt("2025-02-10 09:00:00", "A1", "一号仓库", 1, 5);
    setDates(QDate(2025, 2, 10), QDate(2025, 2, 10));
    select();
    ASSERT_EQ(shown("h_code"), QStringList{"A1"});
    EXPECT_DOUBLE_EQ(shownNumber(0, "qc_sl"), 2) << "the stock of the years and months before";
}

// The in/out balance opens each row at what its item and place held before the range: the
// years before, the months of the range's year before and the days of its month before; a
// place that held nothing before opens at 0.
TEST_P(StockReportTest, InOutBalanceOpensAtTheStockBeforeTheRange) {
    // A1 in 一号仓库 holds 1 after March 2024, then +1 on 2025-02-10, +1 on 2025-03-02 and
    // +1 on 2025-03-15; A1 comes to 二号仓库 first on 2025-03-15.
    receipt("2025-02-10 09:00:00", "A1", "一号仓库", 1, 5);
    receipt("2025-03-02 09:00:00", "A1", "一号仓库", 1, 5);
    receipt("2025-03-15 08:00:00", "A1", "一号仓库", 1, 5);
    receipt("2025-03-15 09:00:00", "A1", "二号仓库", 2, 5);
    const struct {
        QDate from, to;
        QStringList rows;  // code, warehouse, opening quantity
    } cases[] = {
        {QDate(2024, 3, 3), QDate(2024, 3, 4), {"A1 一号仓库 5", "A1 一号仓库 5", "B1 二号仓库 0"}},
        {QDate(2025, 2, 1), QDate(2025, 2, 28), {"A1 一号仓库 1"}},
        {QDate(2025, 3, 15), QDate(2025, 3, 15), {"A1 一号仓库 3", "A1 二号仓库 0"}},
    };
    ScriptedMessages script;
    openReport("Tfrm_jxc_kucunjxcrep");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString() + " .. " + c.to.toString(Qt::ISODate).toStdString());
        setDates(c.from, c.to);
        select();
        QStringList rows;
        const QStringList codes = shown("h_code"), stores = shown("ck_name");
        for (int r = 0; r < codes.size(); ++r)
            rows << codes[r] + ' ' + stores[r] + ' ' + QString::number(shownNumber(r, "qc_sl"));
        EXPECT_EQ(rows, c.rows);
    }
}

// The in/out balance names each row's own outlet, maker, department and employee, shows a
// row whose employee or outlet is no longer listed with none, and its custom conditions on
// those names keep the rows they name.
TEST_P(StockReportTest, InOutBalanceNamesEachRowsPeople) {
    exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) select 'Y02', y_wid, y_bid, '王五' from zl_yg "
         "where Y_code='Y01'");
    exec("update jxc_kucun set sellid=? where dh=?", {id("zl_yg", "Y_code", "Y02"), otherReceipt});
    exec("update jxc_kucun set sellid=-1, wid=-1 where dh=?", {secondReceipt});
    const QString outlet = scalar("select name from csys_wd where autoid=?", {tl::shell::cur_wid}).toString();
    const QString maker = scalar("select username from csys_user where autoid=?", {tl::shell::cur_uid}).toString();
    const QString department = scalar("select name from zl_bumen where autoid=(select min(autoid) from zl_bumen)")
                                   .toString();
    ASSERT_FALSE(outlet.isEmpty());
    const QString a1 = "A1", b1 = "B1";
    const struct {
        QStringList custom;  // 条件, operator and value; none: every row
        QStringList codes;
    } cases[] = {
        {{}, {a1, a1, a1, a1, b1}},
        {{"人员", "=", "王五"}, {b1}},
        {{"人员", "=", "李四"}, {a1, a1, a1}},
        {{"网点", "=", outlet}, {a1, a1, a1, b1}},
        {{"制单人", "=", maker}, {a1, a1, a1, a1, b1}},
        {{"部门", "=", department}, {a1, a1, a1, a1, b1}},
    };
    ScriptedMessages script;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.custom.join(' ').toStdString());
        openReport("Tfrm_jxc_kucunjxcrep");
        setDates(kFirstDay, kLastDay);
        if (!c.custom.isEmpty()) tl::test::set_custom_condition(report, "and", c.custom[0], c.custom[1], c.custom[2]);
        select();
        EXPECT_EQ(shown("h_code"), c.codes);
        if (c.custom.isEmpty()) {
            QStringList people;
            const QStringList dhs = shown("dh"), outlets = shown("wd_name"), employees = shown("y_name");
            for (int r = 0; r < dhs.size(); ++r)
                if (dhs[r] == secondReceipt || dhs[r] == otherReceipt) people << outlets[r] + '/' + employees[r];
            EXPECT_EQ(people, (QStringList{"/", outlet + "/王五"}));
        }
        report->close();
        report = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A batch received without dates has none: the stock by batch and the batch pop-up show
// none, and picking it gives the line none.
// The size-colour stock adds up each cell's movements; 货品库存汇总 then adds the item's
// warehouses together, 分仓库存 shows each warehouse's cells.
TEST_P(StockReportTest, SizeColourStockAddsUpEachCellsMovements) {
    new tl::sizecolour::TDM_CC(tl::shell::DM);
    for (const char* file : {"set/jxc_cc_kcsl_rep_hp.ini", "set/jxc_cc_kcsl_rep_ck.ini"}) copy_beside_program(file);
    exec("insert into zl_color (code, name) values ('R1', '红'), ('B1', '蓝')");
    exec("insert into zl_chima (code, name) values ('S1', 'M')");
    const qint64 a1 = id("zl_hp", "h_code", "A1");
    const qint64 first = id("zl_ck", "name", "一号仓库");
    const qint64 second = scalar("select autoid from zl_ck where name like '二号%'").toLongLong();
    const struct {
        qint64 store;
        const char* colour;
        double quantity;
    } cells[] = {{first, "R1", 3}, {first, "R1", -1}, {second, "R1", 2}, {first, "B1", 5}};
    for (const auto& cell : cells)
        exec("insert into jxc_kucun_cc (hid, ckid, hkid, colorid, chimaid, sl, doc_kind, dh, mxid) "
             "values (?, ?, (select min(autoid) from zl_hk), ?, ?, ?, 'jxc_cg_rk', 'CC1', 1)",
             {a1, cell.store, id("zl_color", "code", cell.colour), id("zl_chima", "code", "S1"), cell.quantity});

    ScriptedMessages script;
    const struct {
        const char* type;
        QStringList colours, quantities;
    } cases[] = {{"货品库存汇总", {"红", "蓝"}, {"4", "5"}}, {"分仓库存", {"红", "蓝", "红"}, {"2", "5", "2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        openReport("Tfrm_jxc_cc_kcsl_rep");
        set("combox_rep", c.type);
        select();
        EXPECT_EQ(script.texts(), QStringList{});
        EXPECT_EQ(shown("color"), c.colours);
        EXPECT_EQ(shown("kc_sl"), c.quantities);
    }
}

TEST_P(StockReportTest, ABatchWithoutDatesShowsNone) {
    ScriptedMessages script;
    openReport("Tfrm_jxc_kucunrep");
    set("combox_rep", "按批次");
    select();
    EXPECT_EQ(shown("h_code"), (QStringList{"A1", "B1"}));
    EXPECT_EQ(shown("h_yxrq"), (QStringList{"", "2024-06-30"}));
    report->close();
    report = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    openReceipt();
    fillHeader();
    run("Action_rowadd");
    typeAndEnter("h_code", "A1");
    w->Action_zl_ph_tishiExecute();
    const tl::db::Dataset* batches = w->findChild<tl::ui::DataGrid*>("DBGridEh_zl_ph")->dataset();
    ASSERT_EQ(batches->recordCount(), 1);
    EXPECT_EQ(batches->value(0, "h_scrq").toString(), "");
    EXPECT_EQ(batches->value(0, "h_yxrq").toString(), "");
    w->Action_zl_ph_fillExecute();
    ASSERT_EQ(line(0, "h_pihao"), "0") << "the batch was picked";
    EXPECT_EQ(line(0, "h_yxrq"), "");
    EXPECT_EQ(line(0, "h_scrq"), "");
}

TEST_P(StockReportTest, AmountReportStaysUsableWhileItsRowsArrive) {
    ScriptedMessages script;
    openReport("Tfrm_jxc_kucunjerep");
    auto* busy = report->findChild<QProgressBar*>("pb_fetch");
    ASSERT_NE(busy, nullptr);
    QSignalSpy arrived(report.data(), &tl::reports::ReportWindow::rowsArrived);
    report->findChild<QAction*>("Action_select")->trigger();
    EXPECT_TRUE(report->isFetching()) << "查询 returned before the rows came";
    EXPECT_TRUE(busy->isVisibleTo(report));
    int turns = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++turns; });
    ticker.start(0);
    ASSERT_TRUE(arrived.wait(10000));
    EXPECT_GT(turns, 0) << "the event loop ran while the rows were on their way";
    EXPECT_FALSE(busy->isVisibleTo(report));
    EXPECT_EQ(shown("h_code"), (QStringList{"A1", "B1"}));
    EXPECT_FALSE(report->grid()->footerText(10).isEmpty()) << "the amount's footer sum";

    // Closed while fetching: the rows that come later go nowhere.
    report->findChild<QAction*>("Action_select")->trigger();
    ASSERT_TRUE(report->isFetching());
    report->close();
    report = nullptr;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(tl::reports::report_window("Tfrm_jxc_kucunjerep"), nullptr);
}

TEST_P(StockReportTest, DocumentWindowOpensTheCurrentStockQuery) {
    ScriptedMessages script;
    openReceipt();
    ASSERT_NE(w, nullptr);
    run("Action_lk_kc");
    report = tl::reports::report_window("Tfrm_jxc_kucunrep");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(shown("h_code"), (QStringList{"A1", "B1"}));
    EXPECT_EQ(tl::shell::open_registered_window("Tfrm_jxc_kucunrep", nullptr), report.data())
        << "the menu brings the same window forward";
}

// In the program's host the stock query that 查看库存 opened is the document window's and
// closes with it; one the menu opened stays when a document that brought it forward closes.
TEST_P(StockReportTest, TheStockQueryOfADocumentClosesWithIt) {
    tl::ui::MdiHost host;
    ScriptedMessages script;
    openReceipt();
    run("Action_lk_kc");
    report = tl::reports::report_window("Tfrm_jxc_kucunrep");
    ASSERT_NE(report, nullptr);
    closeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(report, nullptr);

    ASSERT_NE(openReport("Tfrm_jxc_kucunrep"), nullptr);
    openReceipt();
    run("Action_lk_kc");
    EXPECT_EQ(tl::reports::report_window("Tfrm_jxc_kucunrep"), report.data());
    closeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(report, nullptr);
}

TL_ENGINES(StockReportTest);

}  // namespace tl::test
