#include "server_serials/serial_fixture.h"

using tl::db::call;

namespace tl::test {

using namespace kinds;
using SerialRows = SerialTest;

// A line of 3 gets 3 empty rows; asking again adds none, and rows already filled stay.
TEST_P(SerialRows, ALineGetsAsManyRowsAsItsQuantityOnce) {
    const QString dh = open(*conn, kDelivery);
    const qint64 mxid = lineKey(kDelivery, dh, put(*conn, kDelivery, dh, {tea, 3, 30}));
    prepare(*conn, kDelivery, dh, mxid, 3);
    EXPECT_EQ(serialsOf(kDelivery, mxid), QStringList({"", "", ""}));
    conn->exec(
        "update jxc_xs_ck_xlh set xlh = 'A1' where mxid = ? and autoid = (select min(autoid) from "
        "jxc_xs_ck_xlh where mxid = ?)",
        {mxid, mxid});
    prepare(*conn, kDelivery, dh, mxid, 3);
    EXPECT_EQ(serialsOf(kDelivery, mxid), QStringList({"A1", "", ""}));
}

// The line is found by its document and its key together: a key of another document, a
// line gone, a quantity changed since it was shown are refused and make no rows.
TEST_P(SerialRows, ALineIsFoundByItsDocumentAndKeyTogether) {
    const QString dh = open(*conn, kDelivery);
    const qint64 mxid = lineKey(kDelivery, dh, put(*conn, kDelivery, dh, {tea, 2, 20}));
    const QString other = open(*conn, kDelivery);
    const struct {
        QString dh;
        qint64 mxid;
        double quantity;
        const char* refusal;
    } cases[] = {
        {other, mxid, 2, "中没有这一行货品"},
        {dh, mxid + 1000, 2, "中没有这一行货品"},
        {dh, mxid, 5, "数量已改为2"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(refusal([&] { prepare(*conn, kDelivery, c.dh, c.mxid, c.quantity); }).contains(c.refusal))
            << c.refusal;
    }
    EXPECT_EQ(value("select count(*) from jxc_xs_ck_xlh"), 0);
}

// Saving the line again (its quantity changed) keeps its key, so its S/N rows stay on it.
TEST_P(SerialRows, AResavedLineKeepsItsSerialRows) {
    const QString dh = open(*conn, kReceipt);
    const qint64 orderid = put(*conn, kReceipt, dh, {tea, 2, 20});
    const qint64 mxid = lineKey(kReceipt, dh, orderid);
    prepare(*conn, kReceipt, dh, mxid, 2);
    conn->exec("update jxc_cg_rk_xlh set xlh = 'S-' || autoid where mxid = ?", {mxid});
    put(*conn, kReceipt, dh, {tea, 3, 30, QString::number(orderid)});
    EXPECT_EQ(lineKey(kReceipt, dh, orderid), mxid);
    EXPECT_EQ(value("select count(*) from jxc_cg_rk_mx where dh = ?", {dh}), 1);
    prepare(*conn, kReceipt, dh, mxid, 3);
    EXPECT_EQ(value("select count(*) from jxc_cg_rk_xlh where mxid = ? and xlh <> ''", {mxid}), 2);
    EXPECT_EQ(value("select count(*) from jxc_cg_rk_xlh where mxid = ?", {mxid}), 3);
}

// An approved document's rows are what it was approved with: preparing adds nothing.
TEST_P(SerialRows, AnApprovedDocumentGetsNoNewRows) {
    const QString dh = withSerials(*conn, kReceipt, {"R1"});
    approveAs(*conn, kReceipt, dh);
    const qint64 mxid = value("select autoid from jxc_cg_rk_mx where dh = ?", {dh});
    conn->exec("update jxc_cg_rk_mx set h_sl = 2 where autoid = ?", {mxid});
    prepare(*conn, kReceipt, dh, mxid, 2);
    EXPECT_EQ(serialsOf(kReceipt, mxid), QStringList({"R1"}));
}

TL_ENGINES(SerialRows);

}  // namespace tl::test
