/*
 * Plays the sales windows' part against the database procedures: a document number is drawn, lines
 * are saved under it, and approval comes last. The customer row made in SetUp goes into the
 * argument lists and selects the balances read back.
 */
#include "sales_delivery/delivery_procedures_fixture.h"

using tl::db::call;

namespace tl::test {

void DeliveryProcedures::SetUp() {
    DocumentTest::SetUp();
    // A skip raised in the base SetUp ends only that function, so this one has to stop itself
    // before it uses conn.
    if (IsSkipped()) return;
    conn->exec("insert into zl_qy_kehu (K_code, K_name, qyid, H_code) values ('K01', '茶馆', 1, 'VIP01')");
    // No where clause: this counts on the row just inserted being the only customer.
    customer = conn->scalar("select autoid from zl_qy_kehu").toLongLong();
}

QVariantList DeliveryProcedures::numberArgs() const { return {customer, "2024-03-10 09:30:00", 1, 0, ""}; }

QString DeliveryProcedures::salesNumber(const QString& kind) {
    return call(*conn, kind + "_zhu_dh", numberArgs()).output("dh").toString();
}

NamedValues DeliveryProcedures::deliveryArgs(const QString& dh, const Line& line, const Points& points) const {
    return sales_args(save_args(dh, line), customer, QStringLiteral("销售出库"), points.fen, points.fenKou);
}

qint64 DeliveryProcedures::deliver(const QString& dh, const Line& line, const Points& points) {
    // The line's key is the first cell of the first result set; value(0) turns a missing set, row
    // or cell into 0 instead of failing.
    return deliveryArgs(dh, line, points)
        .call(*conn, kDeliveryKind + "_save")
        .results.value(0)
        .rows.value(0)
        .value(0)
        .toLongLong();
}

QString DeliveryProcedures::delivered(const QVector<Line>& lines) {
    const QString dh = salesNumber();
    for (const Line& l : lines) deliver(dh, l);
    approve(dh, kDeliveryKind);
    return dh;
}

// The order's line as its window sends it, at the price `quantity`.
QString DeliveryProcedures::ordered(qint64 hid, double quantity, qint64* orderid) {
    const QString dh = salesNumber(kOrderKind);
    // A Line carries an amount, not a price, so a quantity of 10 is sent with 100, which makes the
    // price 10.
    const NamedValues args = order_args(save_args(dh, {hid, quantity, quantity * quantity}), customer, "销售订单");
    *orderid = args.call(*conn, kOrderKind + "_save").results.value(0).rows.value(0).value(0).toLongLong();
    call(*conn, kOrderKind + "_zhu_en", {dh, 0, "2024-03-20 00:00:00"});
    return dh;
}

double DeliveryProcedures::receivable() {
    return value("select sum(qc_je + ys_je - ss_je - zk_je) from va_xs_ssrep where kid = ?", {customer});
}

double DeliveryProcedures::points() { return value("select fen from va_h_jifen where kid = ?", {customer}); }

}  // namespace tl::test
