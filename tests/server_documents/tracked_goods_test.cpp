// Goods kept by S/N and by size and colour on every kind that keeps them: approval holds a
// line's S/N numbers and cells to its quantity, a cell leaves stock only as far as it holds,
// also for two clients taking the last of a cell at once, and the count books S/N numbers
// found and missing and cells gained and lost once each way.
#include "server/documents/register_document_kind.h"
#include "server_documents/chain_fixture.h"
#include "support/concurrent_clients.h"

#include <QMutex>
#include <QThread>
#include <thread>

using tl::db::call;
using tl::db::Connection;
using tl::server::documents::DocumentKind;

namespace tl::test {

namespace {

using namespace kinds;

class TrackedGoods : public ChainTest {
protected:
    // A saved document of `kind` with one line of `goods`, made from the kind's descriptor;
    // the transfer's goods go to the other warehouse. Returns the line's key.
    qint64 documentOf(const DocumentKind& kind, qint64 goods, double quantity, QString& dh) {
        dh = numberOf(kind);
        kindLine(kind, dh,
                 {{"hid", goods},
                  {"ckid", store},
                  {"hkid", attribute},
                  {"ckid_m", otherStore},
                  {"hkid_m", attribute},
                  {"h_sl", quantity},
                  {"jy_h_sl", quantity},
                  {"h_dj", 5},
                  {"jy_h_dj", 5},
                  {"h_je", 5 * quantity},
                  {"ht_je", 5 * quantity}})
            .call(*conn, kind.procedure("_save"));
        return conn->scalar("select max(autoid) from " + kind.lines() + " where dh = ?", {dh}).toLongLong();
    }
    QString approval(const DocumentKind& kind, const QString& dh) {
        return refusal([&] { call(*conn, kind.procedure("_zhu_en"), approvalOf(kind, dh)); });
    }
    // An approved receipt of the goods kept by size and colour with these cells.
    void receivedCells(const QVector<std::tuple<int, int, double>>& cells) {
        double quantity = 0;
        for (const auto& [colour, size, sl] : cells) quantity += sl;
        QString dh;
        const qint64 mxid = documentOf(kindOf(kReceipt), cellGoods, quantity, dh);
        for (const auto& [colour, size, sl] : cells)
            enterCell(*conn, kReceipt, dh, mxid, colours[colour], sizes[size], sl);
        ASSERT_EQ(approval(kindOf(kReceipt), dh), "");
    }
    QString cellStock() {
        QStringList out;
        for (const QVariantList& r : conn->select("select C.name, Z.name, S.ckid, sum(S.sl) from jxc_kucun_cc S join "
                                                  "zl_color C on C.autoid = S.colorid join zl_chima Z on Z.autoid = "
                                                  "S.chimaid group by C.name, Z.name, S.ckid having sum(S.sl) <> 0 "
                                                  "order by S.ckid, C.name, Z.name")
                                         .rows)
            out << r[0].toString() + r[1].toString() + (tl::db::valueInt(r[2]) == store ? "" : "@二仓") + "=" +
                       tl::db::valueText(r[3]);
        return out.join(',');
    }
    // An opening row of the goods kept by size and colour, and the save of its red M and blue L.
    struct OpeningCells {
        const TrackedGoods& t;
        QString dh;
        QString mxid;
        double quantity;
        QString save(Connection& c, const QVariantList& redMblueL) const {
            return refusal([&] {
                call(c, "jxc_kucun_csh_cc_save",
                     {dh, mxid, QVariantList{t.colours[0], t.colours[1]}, QVariantList{t.sizes[0], t.sizes[1]},
                      redMblueL});
            });
        }
        // jxc_kucun_csh_save of the row as it is, at warehouse `ckid`.
        tl::db::ProcResult change(Connection& c, qint64 ckid) const { return saveOpening(c, t, dh, ckid, quantity); }
    };
    static tl::db::ProcResult saveOpening(Connection& c, const TrackedGoods& t, const QString& dh, qint64 ckid,
                                          double quantity) {
        return call(c, "jxc_kucun_csh_save",
                    tl::db::NamedArgs{{"dh", dh},
                                      {"rq", "2024-03-01 08:00:00"},
                                      {"hid", t.cellGoods},
                                      {"ckid", ckid},
                                      {"hkid", t.attribute},
                                      {"jy_hjid", t.unit},
                                      {"h_sl", quantity},
                                      {"h_dj", 5},
                                      {"h_je", 5 * quantity},
                                      {"h_pihao", ""},
                                      {"h_scrq", ""},
                                      {"h_yxrq", ""},
                                      {"wid", 1},
                                      {"uid", 0},
                                      {"my_head", "CS"},
                                      {"jy_h_bv", 1},
                                      {"jy_h_dj", 5},
                                      {"jy_h_sl", quantity},
                                      {"orderid", ""}});
    }
    // An opening row of `quantity` red M.
    OpeningCells openingRedM(double quantity) {
        const QVariantList keys = saveOpening(*conn, *this, "", store, quantity).results.value(0).rows.value(0);
        const OpeningCells row{*this, keys.value(0).toString(), keys.value(2).toString(), quantity};
        EXPECT_EQ(row.save(*conn, {quantity, 0}), "");
        return row;
    }
    // A saved delivery of `quantity` red M.
    QString redMDelivery(double quantity) {
        QString dh;
        const qint64 line = documentOf(kindOf(kDelivery), cellGoods, quantity, dh);
        enterCell(*conn, kDelivery, dh, line, colours[0], sizes[0], quantity);
        return dh;
    }
    QString serialStock() {
        QStringList out;
        for (const QVariantList& r : conn->select("select xlh, ckid from jxc_kucun_xlh group by xlh, ckid having "
                                                  "sum(sl) <> 0 order by xlh")
                                         .rows)
            out << r[0].toString() + (tl::db::valueInt(r[1]) == store ? "" : "@二仓");
        return out.join(',');
    }
};

// Every kind that keeps S/N numbers and moves stock refuses a line of S/N goods without
// its S/N numbers; every kind that keeps cells, a line whose cells add up to more than its
// quantity. Each names the line and both counts; the orders keep no S/N numbers.
TEST_P(TrackedGoods, EveryKindHoldsTheSerialsAndCellsOfALineToItsQuantity) {
    QStringList serialKinds;
    for (const DocumentKind* kind : tl::server::documents::registered_document_kinds()) {
        QString dh;
        if (kind->keepsSerials && kind->stock != tl::server::documents::StockDirection::None) {
            documentOf(*kind, serialGoods, 1, dh);
            EXPECT_EQ(approval(*kind, dh), "S/N数量与货品数量不一致，不能审核：第1行“X01秤”S/N数量0，数量1；")
                << kind->key.toStdString();
            serialKinds << kind->key;
        }
        if (kind->keepsCells) {
            const qint64 mxid = documentOf(*kind, cellGoods, 1, dh);
            enterCell(*conn, kind->key, dh, mxid, colours[0], sizes[0], 1);
            enterCell(*conn, kind->key, dh, mxid, colours[1], sizes[0], 1);
            EXPECT_EQ(approval(*kind, dh), "颜色尺码数量与货品数量不一致，不能审核：第1行“Z01衫”颜色尺码合计2，数量1；")
                << kind->key.toStdString();
        }
    }
    serialKinds.sort();
    EXPECT_EQ(serialKinds.join(' '),
              "h_huan jxc_cg_rk jxc_cg_th jxc_kc_db jxc_kc_pd jxc_ling jxc_ltui jxc_qtchu "
              "jxc_qtru jxc_scrk jxc_xs_ck jxc_xs_th");
    EXPECT_EQ(value("select count(*) from jxc_kucun_xlh") + value("select count(*) from jxc_kucun_cc") +
                  value("select count(*) from jxc_kucun"),
              0);
}

// A receipt of 1 with two S/N numbers, and a count's loss without its S/N number, are
// refused; with their S/N numbers as many as the quantity they are approved.
TEST_P(TrackedGoods, SerialsMoreOrFewerThanTheQuantityAreRefused) {
    QString dh;
    qint64 mxid = documentOf(kindOf(kReceipt), serialGoods, 1, dh);
    enterSerials(*conn, kReceipt, dh, mxid, 1, {"A1"});
    conn->exec("insert into jxc_cg_rk_xlh (dh, mxid, xlh, sl) values (?, ?, 'A2', 1)", {dh, mxid});
    EXPECT_EQ(approval(kindOf(kReceipt), dh), "S/N数量与货品数量不一致，不能审核：第1行“X01秤”S/N数量2，数量1；");
    conn->exec("delete from jxc_cg_rk_xlh where xlh = 'A2'");
    EXPECT_EQ(approval(kindOf(kReceipt), dh), "");

    mxid = documentOf(kindOf(kCount), serialGoods, -1, dh);
    EXPECT_EQ(approval(kindOf(kCount), dh), "S/N数量与货品数量不一致，不能审核：第1行“X01秤”S/N数量0，数量-1；");
    enterSerials(*conn, kCount, dh, mxid, -1, {"A1"});
    EXPECT_EQ(approval(kindOf(kCount), dh), "");
    EXPECT_EQ(serialStock(), "");
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join('\n').toStdString();
}

// Each kind that issues, and a count's loss, refuses a cell that holds less than it takes,
// naming it with its stock; it takes a cell that holds enough, and its reverse gives it back.
TEST_P(TrackedGoods, ACellLeavesOnlyAsFarAsItsStockHolds) {
    receivedCells({{0, 0, 1}, {1, 1, 1}});  // 红M 1, 蓝L 1
    QStringList kinds;
    for (const DocumentKind* kind : tl::server::documents::registered_document_kinds())
        if (kind->issues() || kind->signedLines()) kinds << kind->key;
    for (const QString& key : kinds) {
        const DocumentKind& kind = kindOf(key);
        const double quantity = kind.signedLines() ? -1 : 1;
        QString dh;
        qint64 mxid = documentOf(kind, cellGoods, quantity, dh);
        enterCell(*conn, key, dh, mxid, colours[0], sizes[1], quantity);  // 红L: none
        EXPECT_EQ(approval(kind, dh), "颜色尺码库存不够，不能审核：“Z01衫”红L库存0，出库1；") << key.toStdString();
        mxid = documentOf(kind, cellGoods, quantity, dh);
        enterCell(*conn, key, dh, mxid, colours[0], sizes[0], quantity);
        EXPECT_EQ(approval(kind, dh), "") << key.toStdString();
        EXPECT_EQ(cellStock(), key == kTransfer ? "蓝L=1,红M@二仓=1" : "蓝L=1") << key.toStdString();
        call(*conn, kind.procedure("_zhu_en_f"), {dh, 0, "2024-03-10 11:00:00"});
        EXPECT_EQ(cellStock(), "红M=1,蓝L=1") << key.toStdString();
    }
    EXPECT_GE(kinds.size(), 7);
}

// A receipt whose red M left by a delivery that drew on an older batch keeps its batch,
// but its red M is gone: it is not reversed, which would leave red M below nothing.
TEST_P(TrackedGoods, AReceiptWhoseCellLeftIsNotReversed) {
    receivedCells({{1, 1, 1}});  // 蓝L 1, the older batch
    QString received;
    qint64 mxid = documentOf(kindOf(kReceipt), cellGoods, 1, received);
    enterCell(*conn, kReceipt, received, mxid, colours[0], sizes[0], 1);
    ASSERT_EQ(approval(kindOf(kReceipt), received), "");
    QString delivered;
    mxid = documentOf(kindOf(kDelivery), cellGoods, 1, delivered);
    enterCell(*conn, kDelivery, delivered, mxid, colours[0], sizes[0], 1);
    ASSERT_EQ(approval(kindOf(kDelivery), delivered), "");
    const QString before = everything();
    EXPECT_EQ(refusal([&] { reverseAs(*conn, kReceipt, received); }), "本数据已经被销售，无法反审核。");
    EXPECT_EQ(everything(), before);
}

// Two clients approving deliveries of the last red M at once (the item holds two, the cell
// one): exactly one takes it, the other is refused for the cell, and the cell holds nothing.
TEST_P(TrackedGoods, ClientsTakingTheLastOfACellAtOnceNeverTakeItBelowNothing) {
    receivedCells({{0, 0, 1}, {1, 1, 1}});
    QStringList deliveries;
    for (int i = 0; i < 2; ++i) {
        QString dh;
        const qint64 mxid = documentOf(kindOf(kDelivery), cellGoods, 1, dh);
        enterCell(*conn, kDelivery, dh, mxid, colours[0], sizes[0], 1);
        deliveries << dh;
    }
    QStringList refusals;
    QMutex lock;
    const QStringList errors = run_concurrent_clients(settings(), 2, [&](Connection& c, int client) {
        const QString refused = refusal([&] { approveAs(c, kDelivery, deliveries[client]); });
        QMutexLocker hold(&lock);
        refusals << refused;
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    refusals.sort();
    EXPECT_EQ(refusals, QStringList({"", "颜色尺码库存不够，不能审核：“Z01衫”红M库存0，出库1；"}));
    EXPECT_EQ(cellStock(), "蓝L=1");
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {cellGoods}), 1);
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join('\n').toStdString();
}

// One count finds an S/N number at one warehouse and misses one at the other, and loses
// two of red M while it gains one of blue L: each moves once, the item's stock, S/N
// numbers and cells stay equal, and its reverse puts them back.
TEST_P(TrackedGoods, ACountBooksSerialsFoundAndMissingAndCellsGainedAndLostOnce) {
    receivedCells({{0, 0, 3}});
    QString received;
    qint64 mxid = documentOf(kindOf(kReceipt), serialGoods, 2, received);
    enterSerials(*conn, kReceipt, received, mxid, 2, {"A1", "A2"});
    ASSERT_EQ(approval(kindOf(kReceipt), received), "");
    const QString before = everything();

    const QString dh = open(*conn, kCount);
    const auto line = [&](qint64 goods, double difference, qint64 ckid) {
        Line l{goods, difference, 5 * difference};
        l.ckid = ckid;
        return lineKey(kCount, dh, put(*conn, kCount, dh, l));
    };
    enterSerials(*conn, kCount, dh, line(serialGoods, -1, store), -1, {"A1"});
    enterSerials(*conn, kCount, dh, line(serialGoods, 1, otherStore), 1, {"A9"});
    mxid = line(cellGoods, -1, store);
    enterCell(*conn, kCount, dh, mxid, colours[0], sizes[0], -2);
    enterCell(*conn, kCount, dh, mxid, colours[1], sizes[1], 1);
    EXPECT_EQ(value("select sum(sl) from jxc_kc_pd_xlh where dh = ?", {dh}), 0) << "one missing, one found";
    ASSERT_EQ(approval(kindOf(kCount), dh), "");
    EXPECT_EQ(serialStock(), "A2,A9@二仓");
    EXPECT_EQ(cellStock(), "红M=1,蓝L=1");
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {cellGoods}), 2);
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join('\n').toStdString();

    reverseAs(*conn, kCount, dh);
    remove(*conn, kCount, dh);
    EXPECT_EQ(everything(), before);
}

// A cell below nothing hidden in a line whose cells add up (红M 5 and 蓝L -3 for a quantity
// of 2) would move that cell the other way: every kind that moves stock refuses it on
// approval, but the count, whose cells carry their own signs; no cell moves.
TEST_P(TrackedGoods, ACellBelowNothingIsRefusedOnEveryKindButTheCount) {
    receivedCells({{0, 0, 5}});
    QStringList kinds;
    for (const DocumentKind* kind : tl::server::documents::registered_document_kinds())
        if (kind->keepsCells && kind->stock != tl::server::documents::StockDirection::None && !kind->signedLines())
            kinds << kind->key;
    for (const QString& key : kinds) {
        const DocumentKind& kind = kindOf(key);
        QString dh;
        const qint64 mxid = documentOf(kind, cellGoods, 2, dh);
        enterCell(*conn, key, dh, mxid, colours[0], sizes[0], 5);
        enterCell(*conn, key, dh, mxid, colours[1], sizes[1], -3);
        EXPECT_EQ(approval(kind, dh), "第1行货品“Z01衫”的颜色尺码数量为负数，不能审核。") << key.toStdString();
        EXPECT_EQ(cellStock(), "红M=5") << key.toStdString();
    }
    EXPECT_TRUE(kinds.contains(kReceipt));
}

// An opening row's cells are in stock as soon as saved: a cell another document has taken
// from since cannot be saved away (红M 5, 3 delivered, then 红M 0 and 蓝L 5), nor can a cell
// be saved below nothing; what leaves the taken part in place is saved.
TEST_P(TrackedGoods, AnOpeningCellTakenFromSinceCannotBeChangedAway) {
    const OpeningCells row = openingRedM(5);
    const QString delivered = redMDelivery(3);
    ASSERT_EQ(approval(kindOf(kDelivery), delivered), "");
    EXPECT_EQ(row.save(*conn, {0, 5}), "颜色尺码已被其他单据出库，不能修改：“Z01衫”红M库存-3；");
    EXPECT_EQ(row.save(*conn, {-1, 6}), "颜色尺码数量“-1”不能小于0。");
    EXPECT_EQ(cellStock(), "红M=2");
    EXPECT_EQ(row.save(*conn, {3, 2}), "");
    EXPECT_EQ(cellStock(), "蓝L=2");
}

// A delivery approved at the moment the opening row's cells are saved again: the save
// waits for the delivery, then finds its red M taken and is refused.
TEST_P(TrackedGoods, AnOpeningCellSavedWhileItIsDeliveredWaitsAndIsRefused) {
    const OpeningCells row = openingRedM(5);
    const QString delivered = redMDelivery(3);
    QString refused;
    std::thread saving;
    {
        tl::db::Transaction delivering(*conn);
        ASSERT_EQ(approval(kindOf(kDelivery), delivered), "");
        saving = std::thread([&] {
            run_concurrent_clients(settings(), 1, [&](Connection& c, int) { refused = row.save(c, {2, 3}); });
        });
        QThread::msleep(500);  // the save has started and waits
        delivering.commit();
    }
    saving.join();
    EXPECT_EQ(refused, "颜色尺码已被其他单据出库，不能修改：“Z01衫”红M库存-1；");
    EXPECT_EQ(cellStock(), "红M=2");
}

// The red M delivered came from the opening row's cells, though the item's older batch
// gave the quantity: the row is not moved to another warehouse, which would leave red M
// below nothing where it was.
TEST_P(TrackedGoods, AnOpeningRowWhoseCellLeftIsNotMoved) {
    receivedCells({{1, 1, 3}});
    const OpeningCells row = openingRedM(5);
    const QString delivered = redMDelivery(3);
    ASSERT_EQ(approval(kindOf(kDelivery), delivered), "");
    const QString before = everything();
    EXPECT_EQ(refusal([&] { row.change(*conn, otherStore); }), "本数据已经被销售，无法反审核。");
    EXPECT_EQ(everything(), before);
}

// A cell is a finite number on both engines.
TEST_P(TrackedGoods, ACellThatIsNoNumberIsRefusedInChinese) {
    QString dh;
    const qint64 mxid = documentOf(kindOf(kDelivery), cellGoods, 1, dh);
    for (const char* text : {"nan", "inf", "-inf", "1e999"})
        EXPECT_EQ(refusal([&] {
                      call(*conn, "jxc_xs_ck_cc_save", {dh, QString::number(mxid), colours[0], sizes[0], text});
                  }),
                  QStringLiteral("颜色尺码数量“%1”不是数字，请重新录入。").arg(text));
    EXPECT_EQ(value("select count(*) from jxc_xs_ck_cc"), 0);
}

}  // namespace

TL_ENGINES(TrackedGoods);

}  // namespace tl::test
