// pici_tiaojia_pro: a new cost for the batches of an incoming line, what the stock
// reports then show, and the calls it refuses without changing anything.
#include "reports_batch_cost/batch_cost_fixture.h"

#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "server/stock/ledger.h"
#include "shell/dm.h"
#include "support/concurrent_clients.h"
#include "support/message_script_guard.h"

namespace tl::test {

// The second receipt's batch gave 2 to the delivery and holds 1: the batch, what it gave
// and what it holds are all valued at the new cost, and the stock amount report says so.
TEST_P(BatchCostTest, NewCostValuesTheBatchWhatItHoldsAndWhatItGave) {
    ScriptedMessages script;
    changeCost(secondReceipt, receiptLine(secondReceipt), "7.5", "jxc_cg_rk_mx");
    EXPECT_DOUBLE_EQ(batchCost(secondReceipt), 7.5);
    EXPECT_DOUBLE_EQ(batchCost(firstReceipt), 5) << "another batch of the item keeps its cost";
    EXPECT_DOUBLE_EQ(scalar("select h_pici_dj from vjxc_pici_mx where dh=?", {secondReceipt}).toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(scalar("select sum(sl * h_dj) from jxc_kucun_xh where dh=?", {delivery}).toDouble(),
                     2 * 5 + 2 * 7.5);

    openReport("Tfrm_jxc_kucunjerep");
    set("Edit_h_code", "A1");
    select();
    ASSERT_EQ(shown("h_code"), QStringList{"A1"});
    EXPECT_DOUBLE_EQ(shownNumber(0, "kc_je"), 7.5);

    changeCost(opening, openingLine, "3.25", "jxc_kucun_csh");
    EXPECT_DOUBLE_EQ(batchCost(opening), 3.25) << "an opening row is a batch like a receipt's";
}

TEST_P(BatchCostTest, UnknownTablesLinesAndNumbersAreRefusedAndChangeNothing) {
    const QString before = ledger();
    const qint64 line = receiptLine(secondReceipt);
    const struct {
        const char* what;
        QString dh;
        QVariant mxid;
        QString price;
        QString table;
        QString refusal;
    } cases[] = {
        {"a table that holds no incoming lines", secondReceipt, line, "7", "jxc_cg_rk_zhu", "不是可以调价的明细表"},
        {"a statement for a table name", secondReceipt, line, "7", "jxc_cg_rk_mx where 1=1; delete from jxc_kucun --",
         "不是可以调价的明细表"},
        {"a line that does not exist", secondReceipt, 99999, "7", "jxc_cg_rk_mx", "找不到要调价的明细"},
        {"the line of another document", firstReceipt, line, "7", "jxc_cg_rk_mx", "不属于单据"},
        {"a price that is not a number", secondReceipt, line, "7元", "jxc_cg_rk_mx", "新成本进价格式不正确"},
        {"a price below zero", secondReceipt, line, "-5", "jxc_cg_rk_mx", "新成本进价不能小于0。"},
        {"a price below zero by a fraction", secondReceipt, line, "-0.0001", "jxc_cg_rk_mx", "新成本进价不能小于0。"},
    };
    for (const auto& c : cases) {
        try {
            changeCost(c.dh, c.mxid, c.price, c.table);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const tl::db::DbError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.refusal)) << c.what << ": " << e.what();
        }
        EXPECT_EQ(ledger(), before) << c.what;
    }
}

// A closed period keeps its costs: the cost of a batch received in it is not changed, nor of
// one received later that an issue dated in it drew on; a batch the close left out is.
TEST_P(BatchCostTest, ACostAClosedPeriodTookIsNotChanged) {
    const QString backdated = salesDelivery("2024-03-03 10:00:00", "B1", "二号仓库", 1);
    tl::db::call(conn(), "jxc_jiezhang", {"2024-03-03 23:59:59"});
    const QString before = ledger();
    for (const QString& dh : {secondReceipt, otherReceipt}) {
        try {
            changeCost(dh, receiptLine(dh), "9", "jxc_cg_rk_mx");
            ADD_FAILURE() << dh.toStdString() << ": accepted";
        } catch (const tl::db::DbError& e) {
            EXPECT_EQ(e.text(), "本数据已经结帐，如要操作请进行反结帐。") << dh.toStdString();
        }
    }
    EXPECT_EQ(ledger(), before);
    tl::db::call(conn(), "jxc_jiezhang_fan", {"2024-03-03 23:59:59"});
    changeCost(otherReceipt, receiptLine(otherReceipt), "9", "jxc_cg_rk_mx");
    EXPECT_DOUBLE_EQ(batchCost(otherReceipt), 9);
    EXPECT_FALSE(backdated.isEmpty());
}

// Clients change the cost of the second receipt's batch while others issue from it: each
// issue is recorded at the cost the batch has when it is made, so in the end the batch
// and everything it gave share one cost.
TEST_P(BatchCostTest, CostChangesAndIssuesOfOneItemTakeTurns) {
    const int clients = 4;
    const int rounds = 100;
    const qint64 line = receiptLine(secondReceipt);
    const QVariantList item =
        tl::shell::DM->adoc_main->select("select hid, ckid, hkid from jxc_cg_rk_mx where autoid=?", {line})
            .rows.value(0);
    const QStringList errors =
        run_concurrent_clients(tl::shell::DM->adoc_main->settings(), clients, [&](tl::db::Connection& c, int client) {
            for (int i = 0; i < rounds; ++i) {
                if (client % 2 == 0) {
                    tl::db::call(c, "pici_tiaojia_pro",
                                 {secondReceipt, line, QString::number(7 + i % 2), "jxc_cg_rk_mx"});
                    continue;
                }
                // a one-line delivery of its own, issued straight from the ledger
                const QString dh = QStringLiteral("XC-T%1").arg(client * rounds + i);
                tl::db::in_transaction(c, [&] {
                    c.exec("insert into jxc_xs_ck_zhu (dh, rq, kid, wid, uid) values (?, '2024-03-10', 0, 1, 0)",
                           {dh});
                    c.exec("insert into jxc_xs_ck_mx (dh, orderid, hid, jy_hjid, ckid, hkid, bmid, sellid, h_sl) "
                           "values (?, 1, ?, 0, ?, ?, 0, 0, 0.001)",
                           QVariantList{dh} + item);
                    tl::server::stock::issue(c, {"jxc_xs_ck", "jxc_xs_ck_mx", dh, "jxc_xs_ck_zhu"});
                });
            }
        });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const QString picino = scalar("select picino from jxc_kucun where dh=?", {secondReceipt}).toString();
    EXPECT_EQ(scalar("select count(*) from jxc_kucun_xh X join jxc_kucun B on B.picino=X.picino "
                     "where B.picino=? and X.h_dj<>B.h_dj",
                     {picino})
                  .toInt(),
              0);
    EXPECT_EQ(scalar("select count(*) from jxc_kucun_xh where dh like 'XC-T%'").toInt(), clients / 2 * rounds);
}

TL_ENGINES(BatchCostTest);

}  // namespace tl::test
