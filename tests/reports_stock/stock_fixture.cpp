/*
 * Builds a small stock history by calling the documents' database procedures, then drives the
 * report windows over it and reads back what their grids show. Each document takes three calls in
 * a fixed order: the _zhu_dh procedure hands out its number, _save stores its single line under
 * that number, and _zhu_en approves it. The window helpers share the `report` pointer, so
 * openReport, or a test assigning it directly, has to come before set, setDates, select and the
 * readers.
 */
#include "reports_stock/stock_fixture.h"

#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "reports/register_reports.h"
#include "reports/report_windows.h"
#include "shell/contexts.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/shipped_files.h"
#include "warehouse/dm_jxc_kc.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>

namespace tl::test {

tl::db::Connection& StockReportTest::conn() { return *tl::shell::DM->adoc_main; }

void StockReportTest::SetUp() {
    ReceiptTest::SetUp();
    // A skip raised in the base SetUp only ends that function, so without this check the rest
    // would run in a test already marked as skipped.
    if (IsSkipped()) return;
    new tl::warehouse::TDM_JXC_KC(tl::shell::DM);
    tl::reports::register_reports();
    copy_beside_program("pic/load.jpg");
    for (const char* folder : {"rep", "set"})
        for (const QString& file : QDir(QCoreApplication::applicationDirPath() + "/" + folder)
                                       .entryList({"*kucun*rep_*.*", "*KUCUN*REP_*.*"}, QDir::Files))
            copy_beside_program(QString(folder) + "/" + file);
    // Both rows go in before the documents, because lineArgs and salesDelivery look up the
    // warehouse and the customer by these values through id().
    exec("insert into zl_ck (name, wid, bit_en) values ('二号仓库', 1, 1)");
    exec("insert into zl_qy_kehu (K_code, K_name, qyid) values ('K01', '华南商行', 1)");
    firstReceipt = receipt("2024-03-01 09:00:00", "A1", "一号仓库", 2, 5);
    secondReceipt = receipt("2024-03-02 09:00:00", "A1", "一号仓库", 3, 6);
    // Comes after both receipts: the first brought only 2 pieces, so a delivery of 4 has to draw
    // on the second as well.
    delivery = salesDelivery("2024-03-03 09:00:00", "A1", "一号仓库", 4);
    otherReceipt = receipt("2024-03-04 09:00:00", "B1", "二号仓库", 5, 2, "加急", "PH-9", "2024-06-30");
}

void StockReportTest::TearDown() {
    for (const char* window : {"Tfrm_jxc_kucunrep", "Tfrm_jxc_kucunjerep", "Tfrm_jxc_kucunhisrep",
                               "Tfrm_jxc_kucunjxcrep", "Tfrm_jxc_kucun_js", "Tfrm_kuling_rep", "Tfrm_gz_rep"})
        if (tl::reports::ReportWindow* open = tl::reports::report_window(window)) open->close();
    // No event loop is running here, so deletions the closed windows left pending are carried out
    // now, before the base class takes down what it set up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ReceiptTest::TearDown();
}

qint64 StockReportTest::id(const char* table, const char* column, const QString& value) {
    // Table and column names cannot be bound as SQL parameters, so they are put into the text,
    // while the value is bound.
    return scalar(QString("select autoid from %1 where %2=?").arg(table, column), {value}).toLongLong();
}

NamedValues StockReportTest::lineArgs(const QString& dh, const QString& goods, const QString& store, double quantity,
                                      double price, const QString& rq, qint64 partner, const QString& taxType,
                                      const QString& ywKind, const QString& memo, const QString& pihao,
                                      const QString& expiry) {
    // One price fills every price field and one product both amounts, so 3 pieces at 6 send 18 as
    // h_je and as ht_je.
    const double amount = quantity * price;
    // Sales lines start from the receipt's parameter set too; their callers add what the sales
    // procedures take besides. An empty expiry goes out as 2000-01-01, and the payment date fk_rq
    // equals the document's date.
    return plain_line("jxc_cg_rk")
        .set({{"dh", dh},
              {"ckid", id("zl_ck", "name", store)},
              {"hid", id("zl_hp", "h_code", goods)},
              {"hkid", id("zl_hk", "name", "无")},
              {"jy_hjid", scalar("select h_Jid from zl_hp where h_code=?", {goods})},
              {"bmid", scalar("select min(autoid) from zl_bumen")},
              {"sellid", id("zl_yg", "Y_code", "Y01")},
              {"h_dj_zl", price},
              {"h_dj", price},
              {"h_sl", quantity},
              {"h_je", amount},
              {"zk_dj", price},
              {"t_dj", price},
              {"ht_je", amount},
              {"h_memo", memo},
              {"h_pihao", pihao},
              {"h_yxrq", expiry.isEmpty() ? "2000-01-01" : expiry},
              {"rq", rq},
              {"kid", partner},
              {"fk_rq", rq},
              {"yw_kind", ywKind},
              {"tid", id("zl_tv", "t_name", taxType)},
              {"jy_h_dj", price},
              {"jy_h_sl", quantity}});
}

QString StockReportTest::receipt(const QString& rq, const QString& goods, const QString& store, double quantity,
                                 double price, const QString& memo, const QString& pihao, const QString& expiry,
                                 const QString& approved) {
    const qint64 supplier = id("zl_qy_gys", "K_code", "G01");
    const QString dh =
        tl::db::call(conn(), "jxc_cg_rk_zhu_dh", {supplier, rq, tl::shell::cur_wid, tl::shell::cur_uid, ""})
            .output("dh")
            .toString();
    lineArgs(dh, goods, store, quantity, price, rq, supplier, "无税", "采购入库", memo, pihao, expiry)
        .call(conn(), "jxc_cg_rk_save");
    // Approval falls back to the document's own date; passing `approved` separates the two, as for
    // a receipt dated ten days ago and approved today.
    tl::db::call(conn(), "jxc_cg_rk_zhu_en", {dh, tl::shell::cur_uid, approved.isEmpty() ? rq : approved, 0});
    return dh;
}

QString StockReportTest::salesDelivery(const QString& rq, const QString& goods, const QString& store, double quantity,
                                       double price) {
    const qint64 customer = id("zl_qy_kehu", "K_code", "K01");
    const QString dh =
        tl::db::call(conn(), "jxc_xs_ck_zhu_dh", {customer, rq, tl::shell::cur_wid, tl::shell::cur_uid, "XC"})
            .output("dh")
            .toString();
    lineArgs(dh, goods, store, quantity, price, rq, customer, "销项无税", "销售出库")
        .set({{"fen", 0}, {"fen_kou", 0}})
        .call(conn(), "jxc_xs_ck_save");
    tl::db::call(conn(), "jxc_xs_ck_zhu_en", {dh, tl::shell::cur_uid, rq, 0});
    return dh;
}

QString StockReportTest::salesReturn(const QString& rq, const QString& goods, const QString& store, double quantity,
                                     const QString& delivery) {
    const qint64 customer = id("zl_qy_kehu", "K_code", "K01");
    const QString dh =
        tl::db::call(conn(), "jxc_xs_th_zhu_dh", {customer, rq, tl::shell::cur_wid, tl::shell::cur_uid, "XT"})
            .output("dh")
            .toString();
    // The price is fixed at 8, which is also salesDelivery's default, so a return matches a
    // delivery made without a price.
    NamedValues line = lineArgs(dh, goods, store, quantity, 8, rq, customer, "销项无税", "销售退货");
    line.set({{"fen", 0}, {"fen_kou", 0}});
    // the line brings its source line's key
    if (!delivery.isEmpty())
        line.set(
            {{"old_dh", delivery}, {"orderid1", scalar("select orderid from jxc_xs_ck_mx where dh=?", {delivery})}});
    line.call(conn(), "jxc_xs_th_save");
    tl::db::call(conn(), "jxc_xs_th_zhu_en", {dh, tl::shell::cur_uid, rq, 0});
    return dh;
}

tl::reports::ReportWindow* StockReportTest::openReport(const QString& windowClass) {
    // The cast gives null when the opener returns nothing or another kind of window. `report` is a
    // QPointer, so it also turns null once the window is destroyed.
    report = qobject_cast<tl::reports::ReportWindow*>(tl::shell::open_registered_window(windowClass, nullptr));
    // The wait is entered only while a fetch is running; a window that already has its rows would
    // otherwise sit out the full ten seconds.
    if (report && report->isFetching()) QSignalSpy(report.data(), &tl::reports::ReportWindow::rowsArrived).wait(10000);
    return report;
}

void StockReportTest::set(const char* control, const QString& text) { tl::test::set_control(report, control, text); }

// Only for windows that have both date editors; a test looping over mixed windows checks for
// dtp_begrq first.
void StockReportTest::setDates(const QDate& from, const QDate& to) {
    report->findChild<QDateEdit*>("dtp_begrq")->setDate(from);
    report->findChild<QDateEdit*>("dtp_endrq")->setDate(to);
}

void StockReportTest::select() {
    // Connected before the trigger, so the spy is in place whenever the rows come. If they are
    // there when the trigger returns, isFetching is false and nothing is waited for.
    QSignalSpy arrived(report.data(), &tl::reports::ReportWindow::rowsArrived);
    report->findChild<QAction*>("Action_select")->trigger();
    if (report->isFetching()) {
        // A failed assertion here returns from select only; the calling test carries on with
        // whatever the grid holds.
        ASSERT_TRUE(arrived.wait(10000)) << "the rows did not arrive";
    }
}

QStringList StockReportTest::shown(const char* field) const {
    QStringList values;
    const tl::db::Dataset* rows = report->grid()->dataset();
    // A grid without an open dataset reads as no rows, so a test can compare with an empty list.
    // Values come back as text, which is why quantities are expected as "4" and not 4.
    if (!rows || !rows->isOpen()) return values;
    for (int row = 0; row < rows->recordCount(); ++row) values << rows->value(row, field).toString();
    return values;
}

double StockReportTest::shownNumber(int row, const char* field) const {
    // Has no such check for a missing dataset, so tests usually compare shown() first to establish
    // that the row exists.
    return tl::db::valueDouble(report->grid()->dataset()->value(row, field));
}

}  // namespace tl::test
