/*
 * Posts receipts and returns against a real database and reads the stock tables after each step. A
 * receipt makes a batch in jxc_kucun; an issue draws on batches, raising their h_sl_c and writing
 * a row to jxc_kucun_xh for each draw; a reversal takes both back. Refusals are mostly checked by
 * comparing a snapshot of the state from before the call with one from after it, so the snapshot
 * has to follow all the setup.
 */
#include "document_fixture.h"

#include "server/stock/ledger.h"

namespace tl::test {

using Ledger = DocumentTest;

// Two receipts, 2 at 5 and 3 at 6; a return of 4 takes the older batch first and costs 22.
TEST_P(Ledger, ReturnTakesTheOldestBatchFirstAndItsReversalGivesBackExactlyWhatItTook) {
    const QString first = posted({{tea, 2, 10}});
    const QString second = posted({{tea, 3, 18}});
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 5);

    const QString issue = posted({{tea, 4, 0}}, kReturnKind);
    // Two pieces at 5 and two at 6: 10 + 12.
    EXPECT_EQ(value("select sum(sl * h_dj) from jxc_kucun_xh where dh = ?", {issue}), 22);
    // h_sl_c is the part of a batch already drawn, so the difference is what remains: 2 - 2 here
    // and 3 - 2 for the second batch.
    EXPECT_EQ(value("select h_sl - h_sl_c from jxc_kucun where dh = ?", {first}), 0);
    EXPECT_EQ(value("select h_sl - h_sl_c from jxc_kucun where dh = ?", {second}), 1);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 1);
    EXPECT_EQ(value("select kc_sl from vjxc_kucun_zhu where hid = ? and ckid = ?", {tea, store}), 1);

    reverse(issue, kReturnKind);
    EXPECT_EQ(value("select sum(h_sl_c) from jxc_kucun"), 0);
    // The reversal removes the consumption rows rather than adding opposite ones.
    EXPECT_EQ(value("select count(*) from jxc_kucun_xh"), 0);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 5);

    // Approving the return again draws two of the second receipt's three pieces, which is what
    // makes reversing that receipt impossible.
    approve(issue, kReturnKind);
    const QString before = state();
    EXPECT_EQ(refusal([&] { reverse(second); }), "本数据已经被销售，无法反审核。");
    EXPECT_EQ(state(), before);
}

// A quantity finer than the ledger keeps is refused, on both engines, rather than rounded
// into stock nobody counted: the line, the stock and the batches stay as they were.
TEST_P(Ledger, AQuantityFinerThanTheLedgerKeepsIsRefused) {
    // With 53 in stock a shortage cannot be the cause of the refusal below.
    posted({{tea, 53, 530}});
    const QString before = state();
    EXPECT_EQ(refusal([&] { posted({{tea, 0.00005, 0}}, kReturnKind); }),
              "“h_sl”的值“0.00005”有5位小数，最多只能有4位。");
    EXPECT_EQ(state(), before);
}

// The unit cost is the line's amount over its quantity, 10 / 4 = 2.5. The batch and the receipt
// line share a picino, and the reversal must both delete the batch and clear that mark on the
// line.
TEST_P(Ledger, ReceiptBatchCarriesItsUnitCostBatchNumberAndDates) {
    const QString dh = posted({{tea, 4, 10, {}, "P-7"}});
    const tl::db::ResultSet batch =
        conn->select("select B.picino, B.h_dj, B.h_pihao, M.picino from jxc_kucun B join jxc_cg_rk_mx M on "
                     "M.dh = B.dh and M.orderid = B.orderid where B.dh = ?",
                     {dh});
    // An assertion that stops the test, because the checks below index the first row.
    ASSERT_EQ(batch.rows.size(), 1);
    EXPECT_EQ(batch.rows[0][0].toString(), batch.rows[0][3].toString()) << "picino is written on the line";
    EXPECT_DOUBLE_EQ(batch.rows[0][1].toDouble(), 2.5) << "the price before tax";
    EXPECT_EQ(value("select kc_sl from vjxc_zl_ph where h_pihao = 'P-7'"), 4);
    reverse(dh);
    EXPECT_EQ(value("select count(*) from jxc_kucun"), 0);
    EXPECT_EQ(value("select count(*) from jxc_cg_rk_mx where picino is not null"), 0);
}

// The ledger's issue on its own: a named batch number, the shortage and goods whose stock
// is not accounted.
TEST_P(Ledger, IssueByBatchNumberShortageAndUnaccountedGoods) {
    // Unit costs are 10 / 2 = 5 for A, 14 / 2 = 7 for B and 8 for the service, so the cost
    // returned tells which batch was drawn.
    posted({{tea, 2, 10, {}, "A"}});
    posted({{tea, 2, 14, {}, "B"}});
    posted({{service, 1, 8}});
    // a saved one-line return, issued straight from the ledger; the cost it consumed
    const auto issue = [this](qint64 hid, double quantity, const QString& pihao) {
        const QString dh = number(kReturnKind);
        save(dh, {hid, quantity, 0, {}, pihao}, kReturnKind);
        // The document is saved before this transaction begins. A refusal leaves the lambda ahead
        // of the commit, and the stock check of 3 below expects nothing of the failed issue to
        // remain.
        tl::db::Transaction t(*conn);
        double cost = 0;
        for (const auto& part :
             tl::server::stock::issue(*conn, {kReturnKind, kReturnKind + "_mx", dh, kReturnKind + "_zhu"}))
            cost += part.quantity * part.unitCost;
        t.commit();
        return cost;
    };
    EXPECT_DOUBLE_EQ(issue(tea, 1, "B"), 7) << "from batch B although A is older";
    // B has one piece left. The two in A would cover the rest, but a line naming a batch number
    // may not draw on another.
    EXPECT_EQ(refusal([&] { issue(tea, 2, "B"); }), "T01红茶库存不够。");
    // Without a batch number both batches count, yet they hold 2 + 1 = 3 pieces against the 4
    // asked for.
    EXPECT_EQ(refusal([&] { issue(tea, 4, ""); }), "T01红茶库存不够。");
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 3) << "a refused issue changes nothing";
    // Goods that are not accounted may go below zero: 3 pieces at 8 cost 24, and the stock ends at
    // 1 - 3 = -2.
    EXPECT_DOUBLE_EQ(issue(service, 3, ""), 24) << "one from the batch, two beyond it at the same cost";
    EXPECT_EQ(value("select kc_sl from vjxc_kucun_zhu where hid = ?", {service}), -2);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {service}), -2);
}

// Issues drawn from three batches, A 2 at 5 and C 4 at 7 of batch number P1, B 3 at 6 of P2:
// oldest first, a line across batches, two lines of one item sharing them, the stock taken
// exactly, lines naming a batch number (only its batches, shared with the lines that name
// none) and a shortage refused with nothing changed. Each consumption, "<line>:<batch>
// <quantity>@<unit cost>", records its document's date and its line's expiry date as they
// are stored.
TEST_P(Ledger, IssuesDrawTheOldestBatchesFirst) {
    // The declarations run from left to right, so A is the oldest batch and C the newest; the
    // expected draws depend on this order.
    const QString a = posted({{tea, 2, 10, {}, "P1"}}), b = posted({{tea, 3, 18, {}, "P2"}}),
                  c = posted({{tea, 4, 28, {}, "P1"}});
    const QHash<QString, QString> batch{{a, "A"}, {b, "B"}, {c, "C"}};
    const auto consumptions = [&](const QString& dh) {
        QStringList taken;
        // The subquery counts the document's lines up to the consumption's own, which gives a line
        // number starting at 1 whatever the keys are. Ordering by autoid lists the draws in the
        // order they were written.
        for (const QVariantList& row :
             conn->select("select (select count(*) from jxc_cg_th_mx M where M.dh = X.dh and M.orderid <= X.orderid), "
                          "B.dh, X.sl, X.h_dj from jxc_kucun_xh X join jxc_kucun B on B.picino = X.picino "
                          "where X.dh = ? order by X.autoid",
                          {dh})
                 .rows)
            taken << QStringLiteral("%1:%2 %3@%4")
                         .arg(row[0].toInt())
                         .arg(batch.value(row[1].toString()))
                         .arg(tl::db::valueDouble(row[2]))
                         .arg(tl::db::valueDouble(row[3]));
        return taken.join(u", ");
    };
    struct Drawn {
        double quantity;
        const char* pihao = "";
    };
    // In the case "a batch number", the first line takes 2 of B at 6. The second wants 3 of P1, so
    // it skips B, empties A (2 at 5) and takes 1 of C at 7; the spaces around its P1 make no
    // difference.
    const struct {
        const char* what;
        QVector<Drawn> lines;
        const char* taken;
    } cases[] = {
        {"within the oldest batch", {{1}}, "1:A 1@5"},
        {"a line across batches", {{4}}, "1:A 2@5, 1:B 2@6"},
        {"two lines of one item", {{1}, {3}}, "1:A 1@5, 2:A 1@5, 2:B 2@6"},
        {"the stock taken exactly", {{2}, {3}, {4}}, "1:A 2@5, 2:B 3@6, 3:C 4@7"},
        {"a batch number", {{2, "P2"}, {3, " P1 "}}, "1:B 2@6, 2:A 2@5, 2:C 1@7"},
        {"lines naming two numbers", {{1, "P1"}, {2, "P2"}, {2, "P1"}}, "1:A 1@5, 2:B 2@6, 3:A 1@5, 3:C 1@7"},
        {"a number after none", {{3}, {4, "P1"}}, "1:A 2@5, 1:B 1@6, 2:C 4@7"},
        {"none after a number", {{1, "P2"}, {3}}, "1:B 1@6, 2:A 2@5, 2:B 1@6"},
    };
    for (const auto& k : cases) {
        QVector<Line> lines;
        double issued = 0;
        for (const Drawn& d : k.lines) {
            // The line's amount is 0, so the unit costs checked below can come from the batches
            // alone.
            lines.append({tea, d.quantity, 0, {}, QString::fromUtf8(d.pihao)});
            issued += d.quantity;
        }
        const QString dh = posted(lines, kReturnKind);
        EXPECT_EQ(consumptions(dh), QString::fromUtf8(k.taken)) << k.what;
        // Counts the consumptions whose dates match their document and line, which must be all of
        // them. Two null expiry dates need their own test, since in SQL null = null is not true.
        EXPECT_EQ(value("select count(*) from jxc_kucun_xh X join jxc_cg_th_zhu Z on Z.dh = X.dh join jxc_cg_th_mx M "
                        "on M.dh = X.dh and M.orderid = X.orderid where X.dh = ? and X.doc_rq = Z.rq and "
                        "(X.h_yxrq = M.h_yxrq or (X.h_yxrq is null and M.h_yxrq is null))",
                        {dh}),
                  value("select count(*) from jxc_kucun_xh where dh = ?", {dh}))
            << k.what << ": the dates recorded as stored";
        EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 9 - issued) << k.what;
        // Puts the three batches back to 2, 3 and 4, so that each case starts from a stock of 9.
        reverse(dh, kReturnKind);
    }
    const QString shortage = number(kReturnKind);
    // Both lines go into one document. Either 5 would fit the stock of 9 but the two together do
    // not, so whatever was drawn for the first line must be undone when the second falls short.
    save(shortage, {tea, 5, 0}, kReturnKind);
    save(shortage, {tea, 5, 0}, kReturnKind);
    const QString before = state();
    EXPECT_EQ(refusal([&] { approve(shortage, kReturnKind); }), "T01红茶库存不够。");
    EXPECT_EQ(state(), before) << "a shortage changes nothing";
}

TEST_P(Ledger, SerialsAndSizeColourCellsFollowApprovalAndItsReversal) {
    // Turns on tracking by S/N and by size and colour for the tea, which the other tests use
    // without either.
    conn->exec("update zl_hp set bit_xlh = 1, bit_cc = 1 where autoid = ?", {tea});
    conn->exec("insert into zl_color (code, name) values ('R', '红')");
    conn->exec("insert into zl_chima (code, name) values ('M', '中码')");
    const QString dh = number();
    save(dh, {tea, 2, 10});
    // The detail rows refer to the line by its autoid, so the line has to be saved before them.
    const qint64 line = conn->scalar("select autoid from jxc_cg_rk_mx where dh = ?", {dh}).toLongLong();
    conn->exec("insert into jxc_cg_rk_xlh (dh, mxid, xlh, sl) values (?, ?, 'SN1', 1), (?, ?, 'SN2', 1), (?, ?, '', 1)",
               {dh, line, dh, line, dh, line});
    // The join has no condition and gives a row for each pair of colour and size. The cell's
    // quantity of 2 equals that of the line.
    conn->exec("insert into jxc_cg_rk_cc (dh, mxid, colorid, chimaid, sl) select ?, ?, C.autoid, M.autoid, 2 "
               "from zl_color C, zl_chima M",
               {dh, line});
    approve(dh);
    EXPECT_EQ(value("select count(*) from vjxc_xlh_kucun_zhu where kc_sl = 1 and hid = ? and ckid = ?", {tea, store}), 2);
    EXPECT_EQ(value("select kc_sl from vjcc_jxc_kucun_mx where chima = '中码' and hid = ?", {tea}), 2);
    reverse(dh);
    // Counting without a filter shows that the reversal leaves no rows behind, not even ones with
    // a quantity of zero.
    EXPECT_EQ(value("select count(*) from vjxc_xlh_kucun_zhu"), 0);
    EXPECT_EQ(value("select count(*) from vjcc_jxc_kucun_mx"), 0);
}

// Creates the tests above for each database engine; without it the TEST_P bodies would not run.
TL_ENGINES(Ledger);

}  // namespace tl::test
