/*
 * Seeds the transfer and stock count reports with four documents each, written straight into the
 * header and line tables. Both sets follow one pattern: approved in 总部, in 东区店 and in 南区店, then
 * unapproved in 总部, so a wrong outlet scope or approval filter shows up as a known extra or
 * missing number. `addTransfer` and `addCount` share `addHeader` and `lineValues`, then add the
 * columns of their own table. Names are looked up as rows are written, so the base SetUp has to
 * run first.
 */
#include "reports_transfer/transfer_fixture.h"

namespace tl::test {

void TransferReportTest::SetUp() {
    ReportTest::SetUp();
    if (IsSkipped()) return;
    // The amounts are 2 x 12.5 = 25 and 1 x 30 = 30, together 55. The second line names both
    // stores, moving B1 from 二号仓库 to 一号仓库.
    addTransfer({"DB0001", "09:00:00", "总部", true, "调往门店"},
                {{"A1", 2, 12.5, "李四"}, {"B1", 1, 30, "赵六", "二号仓库", "一号仓库", 0, "加急"}});
    addTransfer({"DB0002", "15:00:00", "东区店"}, {{"A1", 5, 10, "赵六"}});
    addTransfer({"DB0003", "12:00:00", "南区店"}, {{"A1", 7, 10, "李四"}});
    // Differs from DB0001 in approval while sharing its outlet, so the outlet scope alone cannot
    // keep it out.
    addTransfer({"DB0004", "10:00:00", "总部", false}, {{"A1", 9, 10, "李四"}});
    // A count's quantity is the difference found: book 10 and -2 mean 8 counted and an amount of
    // -20. The nullptr fills the receiving store, which `addCount` does not read.
    addCount({"PD0001", "09:00:00", "总部", true, "月末盘点"}, {"A1", -2, 10, "李四", "一号仓库", nullptr, 10});
    addCount({"PD0002", "15:00:00", "东区店"}, {"B1", 1, 12.5, "赵六", "二号仓库", nullptr, 3, "破损"});
    addCount({"PD0003", "12:00:00", "南区店"}, {"A1", 1, 10, "李四", "一号仓库", nullptr, 1});
    addCount({"PD0004", "10:00:00", "总部", false}, {"A1", 1, 10, "李四", "一号仓库", nullptr, 5});
}

void TransferReportTest::addHeader(const QString& table, const Document& doc) {
    // The trailing space in the format separates the date from `doc.time`, which must be a full
    // hh:mm:ss.
    insertRow(table, {{"dh", doc.dh},
                      {"rq", today.toString("yyyy-MM-dd ") + doc.time},
                      {"kid", 0},
                      {"wid", scalar("select autoid from csys_wd where name=?", {doc.outlet})},
                      {"uid", 0},
                      {"bit_en", doc.approved ? 1 : 0},
                      {"zhaiyao", doc.summary}});
}

// Builds the columns common to both line tables without inserting; h_je is always quantity times
// price, negative for a shortage.
QVariantMap TransferReportTest::lineValues(const QString& dh, int orderid, const Line& line) {
    return {{"dh", dh},
            {"orderid", orderid},
            {"hid", scalar("select autoid from zl_hp where h_code=?", {line.goods})},
            {"jy_hjid", scalar("select autoid from zl_h_jldw where name='个'")},
            {"hkid", scalar("select autoid from zl_hk where name='无'")},
            {"ckid", scalar("select autoid from zl_ck where name=?", {line.store})},
            {"bmid", scalar("select autoid from zl_bumen where name='综合部'")},
            {"sellid", scalar("select autoid from zl_yg where Y_name=?", {line.employee})},
            {"h_sl", line.quantity},
            {"h_dj", line.price},
            {"h_je", line.quantity * line.price},
            {"h_memo", line.memo}};
}

void TransferReportTest::addTransfer(const Document& doc, const QVector<Line>& lines) {
    addHeader("jxc_kc_db_zhu", doc);
    int orderid = 0;
    for (const Line& line : lines) {
        QVariantMap values = lineValues(doc.dh, ++orderid, line);
        values.insert("ckid_m", scalar("select autoid from zl_ck where name=?", {line.storeIn}));
        // The receiving side reuses the line's own hkid, so a transfer changes the store and
        // nothing else.
        values.insert("hkid_m", values.value("hkid"));
        values.insert("jy_h_sl", line.quantity);
        insertRow("jxc_kc_db_mx", values);
    }
}

void TransferReportTest::addCount(const Document& doc, const Line& line) {
    addHeader("jxc_kc_pd_zhu", doc);
    QVariantMap values = lineValues(doc.dh, 1, line);
    // The counted quantity is derived, never passed in: book 3 with a difference of 1 stores pd_sl
    // 4.
    values.insert("kc_sl", line.book);
    values.insert("pd_sl", line.book + line.quantity);
    insertRow("jxc_kc_pd_mx", values);
}

}  // namespace tl::test
