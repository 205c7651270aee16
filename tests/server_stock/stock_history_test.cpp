// The stock history reads the ledger, whose rows carry what the reports show of their
// document. Every registered kind that moves stock (the test kinds with it) must show in it
// with its document's date, business kind, outlet, maker, department and employee: a kind
// the history cannot see fails here. Its sums per month and year hold what the ledger's
// rows add up to, whatever changed the ledger and however many clients post at once.
#include "server/documents/register_document_kind.h"
#include "stock_kind_fixture.h"
#include "support/concurrent_clients.h"

#include <cmath>

using tl::db::call;
using namespace tl::server::documents;

namespace tl::test {

using StockHistory = StockKindTest;

namespace {

// The line columns a posting reads: where the goods are (and go) and what they cost.
QStringList line_columns(const DocumentKind& kind) {
    // The caller's values follow this order by position: document, line number, goods, unit,
    // department, employee, quantity 2, amount 10, warehouse, attribute. A column added here needs
    // its value at the same place there. Warehouse and attribute come from the descriptor, since
    // kinds may name those columns differently.
    QStringList columns{"dh",     "orderid", "hid",  "jy_hjid",           "bmid",
                        "sellid", "h_sl",    "h_je", kind.side.warehouse, kind.side.attribute};
    if (kind.stock == StockDirection::Transfer) columns << kind.inSide.warehouse << kind.inSide.attribute;
    return columns;
}

}  // namespace

// Each kind is numbered, given one line and approved through its own descriptor, so a newly
// registered kind is covered without a change here. Nothing is reversed between kinds; each starts
// from the stock the ones before it left.
TEST_P(StockHistory, ShowsEveryStockMovingKindWithItsDocument) {
    conn->exec("insert into zl_qy_kehu (K_code, K_name, qyid) values ('K01', '茶客', 1)");
    // Stock for the kinds that issue goods: each document moves only 2, so 100 outlasts the loop.
    posted({{tea, 100, 500}});
    int kinds = 0;
    for (const DocumentKind* kind : registered_document_kinds()) {
        if (kind->stock == StockDirection::None) continue;
        ++kinds;
        QVariantList args;
        // The numbering procedure takes the kind's own keys first, then date, outlet, user and
        // number head. An id key gets the smallest autoid of the table it refers to, so that table
        // must hold a row.
        for (const SaveField& key : kind->numberKeys)
            args << (key.type == FieldType::Id ? conn->scalar("select min(autoid) from " + key.refTable)
                                               : QVariant(""));
        args << "2024-03-11 08:00:00" << 1 << 0 << "";
        const QString dh = call(*conn, kind->procedure("_zhu_dh"), args).output("dh").toString();
        QStringList columns = line_columns(*kind);
        QVariantList values{dh, 1, tea, unit, department, employee, 2, 10, store, attribute};
        if (kind->stock == StockDirection::Transfer) values << otherStore << attribute;
        if (!kind->bookQuantity.isEmpty()) {  // counted against the stock as it stands
            // Read inside the loop because the kinds handled before have already changed what the
            // store holds.
            columns << kind->bookQuantity;
            values << value("select coalesce(sum(kc_sl), 0) from vjxc_kucun_zhu where hid = ? and ckid = ? and "
                            "hkid = ?",
                            {tea, store, attribute});
        }
        conn->exec("insert into " + kind->lines() + " (" + columns.join(", ") + ") values (" +
                       QStringList(columns.size(), "?").join(", ") + ")",
                   values);
        // Written before approval, so that the rows the posting makes can be looked up by this
        // text in the history.
        conn->exec("update " + kind->header() + " set zhaiyao = '抽查' where dh = ?", {dh});
        QVariantList approval{dh, 0, "2024-03-11 09:00:00"};
        if (kind->approvalTakesFlag) approval << 0;
        call(*conn, kind->procedure("_zhu_en"), approval);

        // Ledger rows of the document: batches it made in jxc_kucun plus issues it drew in
        // jxc_kucun_xh. A transfer has both. The check above zero matters because a kind that
        // booked nothing would otherwise agree with an empty history, 0 with 0.
        const double moved = value(
            "select (select count(*) from jxc_kucun where dh = ?) + "
            "(select count(*) from jxc_kucun_xh where dh = ?)",
            {dh, dh});
        EXPECT_GT(moved, 0) << kind->key.toStdString();
        // Counts only history rows on which every document field agrees, so one row with a wrong
        // or absent department makes the count fall short of the ledger's.
        EXPECT_EQ(value("select count(*) from vjxc_kucun_his H join " + kind->header() +
                            " ZH on ZH.dh = H.dh where H.dh = ? and H.doc_kind = ? and H.rq = ZH.rq and "
                            "H.yw_kind = ZH.yw_kind and H.zhaiyao = '抽查' and H.wid = 1 and H.uid = 0 and "
                            "H.bmid = ? and H.sellid = ? and H.hid = ?",
                        {dh, kind->key, department, employee, tea}),
                  moved)
            << kind->key.toStdString();
    }
    // Keeps the test from passing on an empty or shortened registry, where the loop would check
    // little or nothing.
    EXPECT_GE(kinds, 6);
}

namespace {

// The stored sums per month or year, and the ledger's rows added up the same way, as
// sorted "hid ckid hkid period quantity amount" lines; a period that sums to nothing is
// no line.
const char* const kStoredMonths = "select hid, ckid, hkid, yue, sl, je from jxc_kucun_yue";
// The period is one number, so 2024-02-29 23:59:59 falls in 202402. Column order must match the
// stored query, as sums() reads by position; rows without a document date belong to no period.
const char* const kLedgerMonths =
    "select hid, ckid, hkid, year(doc_rq) * 100 + month(doc_rq), sum(sl), sum(je) from vjxc_kucun_move "
    "where doc_rq is not null group by hid, ckid, hkid, year(doc_rq) * 100 + month(doc_rq)";
const char* const kStoredYears = "select hid, ckid, hkid, nian, sl, je from jxc_kucun_nian";
const char* const kLedgerYears =
    "select hid, ckid, hkid, year(doc_rq), sum(sl), sum(je) from vjxc_kucun_move where doc_rq is not null "
    "group by hid, ckid, hkid, year(doc_rq)";

}  // namespace

// Compares the stored period sums with sums taken afresh from the ledger, so the tests need no
// expected figures of their own.
class StockPeriodSums : public StockKindTest {
protected:
    // Turns a query into text lines that compare exactly: numbers get fixed decimals, which hides
    // how an engine returns them, and the lines are sorted because the queries set no order.
    QStringList sums(const char* sql) {
        QStringList lines;
        for (const QVariantList& r : conn->select(QString::fromLatin1(sql)).rows) {
            const double quantity = tl::db::valueDouble(r[4]), amount = tl::db::valueDouble(r[5]);
            // A reversal may leave a stored row at zero where the ledger has no rows to group.
            // Both figures must be nil to drop it: a period with quantity 0 but an amount left
            // over still counts as a difference.
            if (std::abs(quantity) < 1e-9 && std::abs(amount) < 1e-9) continue;
            lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString())
                         .arg(quantity, 0, 'f', 4)
                         .arg(amount, 0, 'f', 6);
        }
        lines.sort();
        return lines;
    }
    void expectSumsOfTheLedger() {
        EXPECT_EQ(sums(kStoredMonths), sums(kLedgerMonths));
        EXPECT_EQ(sums(kStoredYears), sums(kLedgerYears));
    }
    // Approved documents of `kind` dated `rq`, as a document dated before others is.
    QString postedOn(const QString& rq, const QVector<Line>& lines, const QString& kind = "jxc_cg_rk") {
        // The date is changed between saving and approval, while nothing is booked yet, so the
        // posting already finds the earlier date.
        const QString dh = number(kind);
        for (const Line& l : lines) save(dh, l, kind);
        conn->exec("update " + kind + "_zhu set rq = ? where dh = ?", {rq, dh});
        approve(dh, kind);
        return dh;
    }
};

// The steps share one ledger and run in order; documents kept in the variables below are reversed
// or deleted by later steps, so a step cannot be moved or run alone.
TEST_P(StockPeriodSums, FollowEveryChangeOfTheLedger) {
    QString receipt, early, giveBack, moved, counted;
    QVariant opening;
    const struct {
        const char* what;
        std::function<void()> step;
    } steps[] = {
        {"a receipt",
         [&] {
             receipt = posted({{tea, 2, 10}});
         }},
        {"receipts dated a year and a month before",
         [&] {
             early = postedOn("2023-11-05 08:00:00", {{tea, 3, 18}, {tea, 1, 7, {}, {}, {}, otherStore}});
             postedOn("2024-02-29 23:59:59", {{tea, 1.5, 4.5}});
         }},
        {"a return drawing on batches of several months",
         [&] {
             // The store holds batches of 2, 3 and 1.5. No single one covers 4.5, and without the
             // 3 of the early receipt only 3.5 would be left, so the return must draw on that
             // line, whose cost changes later.
             giveBack = posted({{tea, 4.5, 0}}, kReturnKind);
         }},
        {"a transfer",
         [&] {
             // Runs against the default direction, taking the 1 that the early receipt put in the
             // other store.
             moved = saved(kTransferKind, {{tea, 1, 0, otherStore, store}});
             approve_kind(kTransferKind, moved);
         }},
        {"a count's gain and loss",
         [&] {
             counted = saved(kCountKind, {{tea, 1, 8}, {tea, -0.5, 0}});
             approve_kind(kCountKind, counted);
         }},
        {"a new cost of a line issued from",
         [&] {
             // The first line of the early receipt, the 3 at 6 in the main store; its cost becomes
             // 6.25 after part of it has gone out.
             const double line = value("select autoid from jxc_cg_rk_mx where dh = ? order by autoid limit 1", {early});
             call(*conn, "pici_tiaojia_pro", {early, qint64(line), "6.25", "jxc_cg_rk_mx"});
         }},
        {"the opening stock, saved and changed",
         [&] {
             const QVariantList row{"",
                                    "2023-06-01 00:00:00",
                                    tea,
                                    otherStore,
                                    attribute,
                                    unit,
                                    5,
                                    4,
                                    20,
                                    "",
                                    "2024-01-05 08:00:00",
                                    "2026-01-05 08:00:00",
                                    1,
                                    0,
                                    "CS",
                                    1,
                                    4,
                                    5,
                                    ""};
             // The save returns three keys. The first two go back in at positions 0 and 18, to
             // change the same row rather than add one; the third is what the delete step needs.
             const QVariantList keys = call(*conn, "jxc_kucun_csh_save", row).results.value(0).rows.value(0);
             QVariantList changed = row;
             changed[0] = keys.value(0);
             // The date moves from June to July 2023 and the quantity from 5 to 6, with the amount
             // following at 4 each: 24. A sum left behind in the old month would show as a
             // difference.
             changed[1] = "2023-07-01 00:00:00";
             changed[6] = 6;
             changed[8] = 24;
             changed[17] = 6;
             changed[18] = keys.value(1);
             call(*conn, "jxc_kucun_csh_save", changed);
             opening = keys.value(2);
         }},
        {"reverse approvals",
         [&] {
             // Latest first: the count's loss may have drawn on the batch the transfer made, so
             // the count is taken back before it.
             reverse_kind(kCountKind, counted);
             reverse_kind(kTransferKind, moved);
             reverse(giveBack, kReturnKind);
         }},
        {"a deleted opening stock and document",
         [&] {
             call(*conn, "jxc_kucun_csh_del", {opening});
             // The receipt is reversed before its document is deleted, which takes its stock out
             // of the ledger first.
             reverse(receipt);
             call(*conn, "jxc_cg_rk_zhu_del", {receipt});
         }},
    };
    // Comparing after each step, with its name in the trace, ties a difference to the change that
    // caused it.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.step();
        expectSumsOfTheLedger();
    }
    // Guards against both sides agreeing because they are empty. Left are 2023 in the two
    // warehouses and 2024 in the main store.
    EXPECT_EQ(sums(kStoredYears).size(), 3) << "the early receipt's two warehouses, the February receipt";
}

// Clients receiving and moving one item at once, in several months: every sum comes out
// as the ledger's rows.
TEST_P(StockPeriodSums, HoldWhileClientsPostAtOnce) {
    const int clients = GetParam() == Engine::Postgres ? 8 : 3;
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](tl::db::Connection& c, int client) {
        for (int round = 0; round < 3; ++round) {
            const QString gain = saved_on(c, kCountKind, {{client % 2 ? tea : service, 2, 10.0 + client}});
            // Each client covers January to March in its three rounds: client 4 in round 1 gets 1
            // + 5 % 3 = 3, March. Clients 0 and 3 share a month in every round, so they meet on
            // the same period.
            c.exec("update jxc_test_pd_zhu set rq = ? where dh = ?",
                   {QStringLiteral("2024-%1-15 08:00:00").arg(1 + (client + round) % 3, 2, 10, QChar('0')), gain});
            call(c, kCountKind + "_zhu_en", {gain, 0, "2024-03-12 10:00:00"});
            const QString move = saved_on(c, kTransferKind, {{tea, 1, 0}});
            const QString refused = refusal([&] {
                call(c, kTransferKind + "_zhu_en", {move, 0, "2024-03-12 10:00:00"});
            });
            // A transfer may run before enough tea has arrived, so a shortage is an accepted
            // outcome and the document stays unapproved. Any other refusal is thrown on as the
            // client's error.
            if (!refused.isEmpty() && refused != QStringLiteral("T01红茶库存不够。")) throw tl::db::DbError(refused);
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_FALSE(sums(kStoredMonths).isEmpty());
    expectSumsOfTheLedger();
}

TL_ENGINES(StockHistory);
TL_ENGINES(StockPeriodSums);

}  // namespace tl::test
