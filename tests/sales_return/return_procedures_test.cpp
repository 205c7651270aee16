// The sales return on the server: its goods come back at the cost they left with, its
// reverse approval takes exactly those batches away, and the customer's receivable and
// points move with it.
#include "server_documents/document_fixture.h"

using tl::db::call;

namespace tl::test {

namespace {

const QString kDelivery = QStringLiteral("jxc_xs_ck");
const QString kReturn = QStringLiteral("jxc_xs_th");

// A batch as quantity @ unit cost.
using Batches = QStringList;

}  // namespace

class SalesReturn : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        if (IsSkipped()) return;
        conn->exec("insert into zl_qy_kehu (K_code, K_name, qyid, H_code) values ('K01', '茶客', 1, '8801')");
        customer = conn->scalar("select autoid from zl_qy_kehu").toLongLong();
    }

    QString salesNumber(const QString& kind) {
        return call(*conn, kind + "_zhu_dh", {customer, "2024-03-11 09:30:00", 1, 0, ""}).output("dh").toString();
    }

    // A sales kind's line save: the invoiced line for the customer, with the line's points.
    qint64 saveSales(const QString& kind, const QString& dh, const Line& line, double fen = 0) {
        const NamedValues args = sales_args(save_args(dh, line), customer, kind == kReturn ? "销售退货" : "销售出库",
                                            fen, fen * line.amount);
        return args.call(*conn, kind + "_save").results.value(0).rows.value(0).value(0).toLongLong();
    }

    QString postedSales(const QString& kind, const QVector<Line>& lines, double fen = 0) {
        const QString dh = salesNumber(kind);
        for (const Line& l : lines) saveSales(kind, dh, l, fen);
        approve(dh, kind);
        return dh;
    }

    // A delivery of `quantity` tea at 8 a unit; its line's orderid.
    qint64 delivered(double quantity, QString* dh) {
        *dh = postedSales(kDelivery, {{tea, quantity, quantity * 8}});
        return conn->scalar("select orderid from jxc_xs_ck_mx where dh = ?", {*dh}).toLongLong();
    }

    // A return of `quantity` taken over from the delivery line.
    QString returned(double quantity, const QString& delivery, qint64 line) {
        return postedSales(kReturn, {{tea, quantity, quantity * 8, {}, {}, delivery, 0, QString::number(line)}});
    }

    Batches batches(const QString& dh) {
        Batches b;
        for (const QVariantList& row :
             conn->select("select h_sl, h_dj from jxc_kucun where doc_kind = 'jxc_xs_th' and dh = ? order by autoid", {dh})
                 .rows)
            b << QString("%1 @ %2").arg(tl::db::valueDouble(row[0])).arg(tl::db::valueDouble(row[1]));
        return b;
    }

    double teaStock() { return value("select kc_sl from zl_hp where autoid = ?", {tea}); }

    qint64 customer = 0;
};

// Receipts 2 @ 5 and 3 @ 6; a delivery of 4 takes 2 @ 5 and 2 @ 6. Its return of 4 brings
// back exactly those batches; the reverse approval takes them away again.
TEST_P(SalesReturn, ReturnOfADeliveryComesBackAtTheCostsItLeftWith) {
    posted({{tea, 2, 10}});
    posted({{tea, 3, 18}});
    QString delivery;
    const qint64 line = delivered(4, &delivery);
    EXPECT_EQ(value("select sum(sl * h_dj) from jxc_kucun_xh where dh = ?", {delivery}), 22);

    const QString dh = returned(4, delivery, line);
    EXPECT_TRUE(dh.startsWith("XT20240311")) << dh.toStdString();
    EXPECT_EQ(batches(dh), (Batches{"2 @ 6", "2 @ 5"}));
    EXPECT_EQ(teaStock(), 5);
    EXPECT_EQ(value("select sum(kc_je) from vjxc_kucun_zhu where hid = ?", {tea}), 28) << "1 @ 6 left, 2 @ 6, 2 @ 5 back";
    EXPECT_EQ(value("select old_sl from jxc_xs_ck_mx where dh = ?", {delivery}), 4);

    reverse(dh, kReturn);
    EXPECT_TRUE(batches(dh).isEmpty());
    EXPECT_EQ(teaStock(), 1);
    EXPECT_EQ(value("select old_sl from jxc_xs_ck_mx where dh = ?", {delivery}), 0);
    EXPECT_EQ(value("select count(*) from jxc_xs_th_mx where dh = ? and picino is not null", {dh}), 0);
}

// Partial returns take what left last first, and never what an approved return already
// brought back, also after an earlier return was reversed.
TEST_P(SalesReturn, PartialReturnsTakeTheLatestConsumedCostThatIsNotBackYet) {
    posted({{tea, 2, 10}});
    posted({{tea, 3, 18}});
    QString delivery;
    const qint64 line = delivered(4, &delivery);

    const QString first = returned(1, delivery, line);
    EXPECT_EQ(batches(first), Batches{"1 @ 6"});
    const QString second = returned(2, delivery, line);
    EXPECT_EQ(batches(second), (Batches{"1 @ 6", "1 @ 5"}));
    reverse(first, kReturn);
    const QString third = returned(1, delivery, line);
    EXPECT_EQ(batches(third), Batches{"1 @ 6"}) << "the 6 the reversed return had brought back";
    const QString last = returned(1, delivery, line);
    EXPECT_EQ(batches(last), Batches{"1 @ 5"});
    EXPECT_EQ(value("select old_sl from jxc_xs_ck_mx where dh = ?", {delivery}), 4);
}

// A line without a source delivery, and what exceeds the delivery line, comes back at the
// item's average stock cost, else its newest batch's cost, else its purchase reference price.
TEST_P(SalesReturn, LineWithoutSourceIsBookedAtTheItemsCurrentCost) {
    conn->exec("update zl_hp set h_jia_cg_can = 4 where autoid = ?", {tea});
    const QString noStockEver = postedSales(kReturn, {{tea, 1, 8}});
    EXPECT_EQ(batches(noStockEver), Batches{"1 @ 4"}) << "no batch at all: the reference price";
    reverse(noStockEver, kReturn);

    posted({{tea, 2, 10}});
    posted({{tea, 2, 14}});
    const QString average = postedSales(kReturn, {{tea, 1, 8}});
    EXPECT_EQ(batches(average), Batches{"1 @ 6"}) << "2 @ 5 and 2 @ 7 in stock";
    reverse(average, kReturn);

    QString delivery;
    const qint64 line = delivered(4, &delivery);
    const QString newest = postedSales(kReturn, {{tea, 1, 8}});
    EXPECT_EQ(batches(newest), Batches{"1 @ 7"}) << "nothing in stock: the newest batch's cost";
    reverse(newest, kReturn);

    const QString beyond = returned(5, delivery, line);
    EXPECT_EQ(batches(beyond), (Batches{"2 @ 7", "2 @ 5", "1 @ 7"})) << "the fifth as a line without a source";
}

// Goods that came back and were issued again cannot be taken back: a delivery draws on the
// return's second batch only, and the reverse approval is refused with nothing changed.
TEST_P(SalesReturn, ReverseIsRefusedOnceAReturnedBatchWasIssuedAgain) {
    posted({{tea, 2, 10}});
    posted({{tea, 2, 12}});
    QString delivery;
    const qint64 line = delivered(4, &delivery);
    const QString dh = returned(4, delivery, line);
    ASSERT_EQ(batches(dh), (Batches{"2 @ 6", "2 @ 5"}));
    const QString returnLine = conn->scalar("select orderid from jxc_xs_th_mx where dh = ?", {dh}).toString();
    conn->exec("update jxc_kucun set h_sl_c = 1 where picino = ?", {dh + "-" + returnLine + "-2"});
    const QString before = state();
    EXPECT_EQ(refusal([&] { reverse(dh, kReturn); }), "本数据已经被销售，无法反审核。");
    EXPECT_EQ(state(), before);
    EXPECT_EQ(value("select bit_en from jxc_xs_th_zhu where dh = ?", {dh}), 1);
}

// The customer's receivable falls by the return's total and its points by the lines'
// fen_kou (250 under 10 points per 100 gives 25), both only while the return is approved.
TEST_P(SalesReturn, ReceivableAndPointsFallWithTheApprovedReturn) {
    posted({{tea, 5, 25}});
    const auto receivable = [&] { return value("select sum(ys_je) from va_xs_ssrep where kid = ?", {customer}); };
    const auto points = [&] { return value("select fen from va_h_jifen where kid = ?", {customer}); };
    postedSales(kDelivery, {{tea, 5, 500}}, 0.1);
    const double owed = receivable();
    const double earned = points();
    EXPECT_NEAR(earned, 50, 1e-6);

    const QString dh = postedSales(kReturn, {{tea, 2, 250}}, 0.1);
    EXPECT_NEAR(value("select fen_kou from jxc_xs_th_mx where dh = ?", {dh}), 25, 1e-6);
    const double ys = value("select ys_je from jxc_xs_th_zhu where dh = ?", {dh});
    EXPECT_NEAR(ys, 282.5, 1e-6) << "250 and 13% tax";
    EXPECT_NEAR(receivable(), owed - ys, 1e-6);
    EXPECT_NEAR(points(), earned - 25, 1e-6);
    EXPECT_NEAR(value("select ws_je from jxc_xs_th_zhu where dh = ?", {dh}), ys, 1e-6);

    reverse(dh, kReturn);
    EXPECT_NEAR(receivable(), owed, 1e-6);
    EXPECT_NEAR(points(), earned, 1e-6);
}

TL_ENGINES(SalesReturn);

}  // namespace tl::test
