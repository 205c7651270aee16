/*
 * Drives the purchase receipt procedures through the fixture and reads the tables back to see what
 * each call left there. A document goes through number(), save() and approve(), and reverse()
 * takes the approval back; posted() hands over one that is already approved. Totals, keys and
 * taken quantities are checked with SQL as well as from return values, and state() is compared
 * before and after where a failed save must leave nothing behind.
 */
#include "document_fixture.h"

using tl::db::call;

namespace tl::test {

using ReceiptProcedures = DocumentTest;

// The first document is deleted by its procedure, not rolled back, so its number counts as used. A
// number drawn in a transaction that fails does come again, as the test of failed saves below
// shows.
TEST_P(ReceiptProcedures, NumbersCarryPrefixAndDateAndAreNeverGivenTwice) {
    const QString first = number();
    EXPECT_TRUE(first.startsWith("CR20240310")) << first.toStdString();
    call(*conn, "jxc_cg_rk_zhu_del", {first});
    const QString second = number();
    EXPECT_NE(second, first) << "a deleted document's number is not given again";
    // Drawing a number already writes the header row, with its supplier and kind, before any line
    // is saved.
    EXPECT_EQ(value("select count(*) from jxc_cg_rk_zhu where dh = ? and kid = ? and wid = 1 and uid = 0 and "
                    "yw_kind = '采购入库'",
                    {second, supplier}),
              1);
}

TEST_P(ReceiptProcedures, LineKeepsTheKeyTheServerGaveItAndHeaderTotalsFollowTheLines) {
    const QString dh = number();
    const qint64 first = save(dh, {tea, 2, 10});
    // A key of "0" asks for a new line just as a missing key does; only a key given earlier
    // replaces the stored line.
    const qint64 second = save(dh, {tea, 1, 4, "0"});
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(save(dh, {tea, 3, 12, QString::number(first)}), first) << "saved again under its key";
    EXPECT_EQ(value("select count(*) from jxc_cg_rk_mx where dh = ?", {dh}), 2);
    // Saving the first line again replaces its 10 by 12, so the lines make 12 + 4 = 16 and ys_je
    // is 16 * 1.13 = 18.08.
    EXPECT_NEAR(value("select ys_je from jxc_cg_rk_zhu where dh = ?", {dh}), 16 * 1.13, 1e-6);
    EXPECT_EQ(value("select h_je from jxc_cg_rk_zhu where dh = ?", {dh}), 16);
    EXPECT_EQ(conn->scalar("select fp_no from jxc_cg_rk_zhu where dh = ?", {dh}).toString(), "FP1");

    call(*conn, "jxc_cg_rk_mx_del", {dh, QString::number(first)});
    EXPECT_EQ(value("select h_je from jxc_cg_rk_zhu where dh = ?", {dh}), 4);
    call(*conn, "jxc_cg_rk_zhu_del", {dh});
    // Counted over the whole table: deleting the header must take the remaining line with it.
    EXPECT_EQ(value("select count(*) from jxc_cg_rk_mx"), 0);
    EXPECT_EQ(value("select count(*) from jxc_cg_rk_zhu"), 0);
    EXPECT_NO_THROW(call(*conn, "jxc_cg_rk_zhu_del", {""})) << "a document never saved deletes nothing";
}

// The window saves every line of a document in one transaction: the header is written once
// and its totals added up at the commit, the line keys come from a block of the counter,
// which a rollback gives back without a key being given twice.
TEST_P(ReceiptProcedures, LinesSavedInOneTransactionHaveKeysOfTheirOwnAndTheHeaderTheirTotals) {
    const QString dh = number();
    const auto saved = [&](int lines, bool commit) {
        tl::db::in_transaction(*conn, [&] {
            for (int k = 1; k <= lines; ++k) save(dh, {tea, 1, double(k)});
            // Thrown after the lines are written, so the rollback has something to undo.
            if (!commit) throw tl::db::DbError("given up");
        });
    };
    saved(5, true);
    EXPECT_THROW(saved(3, false), tl::db::DbError);
    saved(4, true);
    EXPECT_EQ(value("select count(*) from jxc_cg_rk_mx where dh = ?", {dh}), 9);
    EXPECT_EQ(value("select count(distinct orderid) from jxc_cg_rk_mx where dh = ?", {dh}), 9);
    // The first run adds 1+2+3+4+5 = 15 and the last 1+2+3+4 = 10; the 6 of the run given up must
    // not show.
    EXPECT_EQ(value("select h_je from jxc_cg_rk_zhu where dh = ?", {dh}), 15 + 10);
    EXPECT_NEAR(value("select ys_je from jxc_cg_rk_zhu where dh = ?", {dh}), 25 * 1.13, 1e-6);
}

// An order line taken over by a receipt: its key is kept as orderid1, the receipt's line gets
// its own, and approval moves the order line's old_sl.
TEST_P(ReceiptProcedures, LineTakenFromAnOrderMovesTheOrderLinesTakenQuantityUpAndBack) {
    // The order is inserted directly so that its line has the known key 7, which the receipt line
    // then names.
    conn->exec("insert into jxc_cg_yd_zhu (dh, rq, kid, wid, uid) values ('CG1', '2024-03-01 08:00:00', ?, 1, 0)",
               {supplier});
    conn->exec("insert into jxc_cg_yd_mx (dh, orderid, hid, jy_hjid, hkid, ckid, bmid, sellid, h_sl) values "
               "('CG1', 7, ?, ?, ?, ?, ?, ?, 10)",
               {tea, unit, attribute, store, department, employee});
    const QString dh = number();
    const qint64 own = save(dh, {tea, 4, 20, {}, {}, "CG1", 0, "7"});
    EXPECT_EQ(save(dh, {tea, 4, 20, QString::number(own), {}, "CG1", 0, "7"}), own);
    EXPECT_EQ(value("select count(*) from jxc_cg_rk_mx where orderid1 = 7 and old_dh = 'CG1'"), 1);

    approve(dh);
    // Only approval counts the 4 pieces, and once, although the line was saved twice.
    EXPECT_EQ(value("select old_sl from jxc_cg_yd_mx where orderid = 7"), 4);
    reverse(dh);
    EXPECT_EQ(value("select old_sl from jxc_cg_yd_mx where orderid = 7"), 0);
}

TEST_P(ReceiptProcedures, ApprovalRecordsApproverAndWhatTheSupplierIsOwed) {
    const QString dh = posted({{tea, 2, 10}, {tea, 1, 10}});
    const tl::db::ResultSet header =
        conn->select("select bit_en, shid, shrq, ys_je, ws_je from jxc_cg_rk_zhu where dh = ?", {dh});
    EXPECT_EQ(header.rows[0][0].toInt(), 1);
    EXPECT_EQ(header.rows[0][1].toInt(), 0);
    EXPECT_TRUE(tl::db::valueText(header.rows[0][2]).startsWith("2024-03-10 10:00:00"));
    // Two lines of 10 make 20, and 20 * 1.13 = 22.6 is owed.
    EXPECT_NEAR(tl::db::valueDouble(header.rows[0][4]), 22.6, 1e-6);
    reverse(dh);
    EXPECT_EQ(value("select ws_je + bit_en from jxc_cg_rk_zhu where dh = ?", {dh}), 0);
}

// The window saves a document in one transaction: number and every line.
TEST_P(ReceiptProcedures, FailedSaveLeavesTheDocumentAsItWasAndTakesNoNumber) {
    const QString dh = number();
    const qint64 line = save(dh, {tea, 1, 5});
    const QString before = state();
    EXPECT_FALSE(refusal([&] {
                     tl::db::in_transaction(*conn, [&] {
                         save(dh, {tea, 5, 25, QString::number(line)});
                         // Store 999 does not exist, so this save fails after the one before it
                         // has changed the stored line; the rollback must undo that change too.
                         save(dh, {tea, 1, 5, {}, {}, {}, 999});
                     });
                 }).isEmpty());
    EXPECT_EQ(state(), before);

    // Declared outside the transaction so the number can be compared after the rollback.
    QString drawn;
    EXPECT_EQ(refusal([&] {
                  tl::db::in_transaction(*conn, [&] {
                      drawn = number();
                      save(drawn, {tea, 1, 5, {}, {}, {}, 999});
                  });
              }),
              "找不到仓库（编号“999”）");
    EXPECT_EQ(state(), before);
    EXPECT_EQ(number(), drawn) << "the number of the failed save was never given";
}

TL_ENGINES(ReceiptProcedures);

}  // namespace tl::test
