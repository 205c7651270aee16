/*
 * Sets up the data the batch-cost tests run on and gives them short ways to read it. SetUp adds
 * one opening-stock document to the base fixture's stock and keeps its number and line key. The
 * helpers find a line or batch by document number, run the cost change, and flatten the stock
 * tables to text for comparison.
 */
#include "reports_batch_cost/batch_cost_fixture.h"

#include "platform/db/procedures.h"
#include "reports/report_windows.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"

#include <QCoreApplication>

namespace tl::test {

void BatchCostTest::SetUp() {
    StockReportTest::SetUp();
    // A skip in the base SetUp returns only from that function, so this one has to stop by itself.
    if (IsSkipped()) return;
    for (const char* file : {"rep/PICI_TIAOJIA.frf", "set/pici_tiaojia.ini"}) copy_beside_program(file);
    const QVariant goods = scalar("select autoid from zl_hp where h_code='A2'");
    const QVariantList keys =
        tl::db::call(conn(), "jxc_kucun_csh_save",
                     {"", "2024-03-02 08:00:00", goods, scalar("select autoid from zl_ck where name='一号仓库'"),
                      scalar("select autoid from zl_hk where name='无'"),
                      scalar("select h_Jid from zl_hp where autoid=?", {goods}), 4, 3, 12, "", "2024-01-05 08:00:00",
                      "2026-01-05 08:00:00", tl::shell::cur_wid, tl::shell::cur_uid, "CS", 1, 3, 4, ""})
            .results.value(0)
            .rows.value(0);
    opening = keys.value(0).toString();
    openingLine = keys.value(2).toLongLong();
}

void BatchCostTest::TearDown() {
    // The window is closed and its pending deleteLater carried out before the base tears down,
    // since no event loop runs here to do it.
    if (tl::reports::ReportWindow* open = tl::reports::report_window("Tfrm_pici_tiaojia")) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    StockReportTest::TearDown();
}

qint64 BatchCostTest::receiptLine(const QString& dh) {
    return scalar("select autoid from jxc_cg_rk_mx where dh=?", {dh}).toLongLong();
}

double BatchCostTest::batchCost(const QString& dh) {
    return scalar("select h_dj from jxc_kucun where dh=?", {dh}).toDouble();
}

void BatchCostTest::changeCost(const QString& dh, const QVariant& mxid, const QString& price, const QString& table) {
    tl::db::call(conn(), "pici_tiaojia_pro", {dh, mxid, price, table});
}

// Fixed sort orders make equal contents give equal text, so one string comparison covers all three
// tables.
QString BatchCostTest::ledger() {
    QStringList rows;
    for (const char* sql : {"select picino, h_sl, h_sl_c, h_dj from jxc_kucun order by picino",
                            "select picino, sl, h_dj from jxc_kucun_xh order by autoid",
                            "select h_code, kc_sl from zl_hp order by h_code"})
        for (const QVariantList& row : conn().select(sql).rows) {
            QStringList cells;
            for (const QVariant& v : row) cells << v.toString();
            rows << cells.join('|');
        }
    return rows.join('\n');
}

void BatchCostTest::openList() {
    openReport("Tfrm_pici_tiaojia");
    ASSERT_NE(report, nullptr);
    setDates({2024, 3, 1}, {2024, 3, 4});
    select();
}

}  // namespace tl::test
