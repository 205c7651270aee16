#include "sales_delivery/delivery_procedures_fixture.h"

using tl::db::call;

namespace tl::test {

namespace {

constexpr int kKid = 24;
constexpr int kYwKind = 30;
constexpr int kAfterQuantity = 38;  // jy_h_sl is the 38th parameter

}  // namespace

void DeliveryProcedures::SetUp() {
    DocumentTest::SetUp();
    if (IsSkipped()) return;
    conn->exec("insert into zl_qy_kehu (K_code, K_name, qyid, H_code) values ('K01', '茶馆', 1, 'VIP01')");
    customer = conn->scalar("select autoid from zl_qy_kehu").toLongLong();
}

QVariantList DeliveryProcedures::numberArgs() const { return {customer, "2024-03-10 09:30:00", 1, 0, ""}; }

QString DeliveryProcedures::salesNumber(const QString& kind) {
    return call(*conn, kind + "_zhu_dh", numberArgs()).output("dh").toString();
}

QVariantList DeliveryProcedures::deliveryArgs(const QString& dh, const Line& line, const Points& points) const {
    QVariantList args = save_args(dh, line);
    args[kKid] = customer;
    args[kYwKind] = QStringLiteral("销售出库");
    args.insert(kAfterQuantity, points.fenKou);
    args.insert(kAfterQuantity, points.fen);
    return args;
}

qint64 DeliveryProcedures::deliver(const QString& dh, const Line& line, const Points& points) {
    return call(*conn, kDeliveryKind + "_save", deliveryArgs(dh, line, points))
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

// The order's line as its window sends it: the purchase line's first 23 parameters, the
// header with the delivery address and date, the unit, then the formulas and the key. Its
// price equals its quantity, so the order of the transaction quantity and price does not
// matter.
QString DeliveryProcedures::ordered(qint64 hid, double quantity, qint64* orderid) {
    const QString dh = salesNumber(kOrderKind);
    QVariantList args = save_args(dh, {hid, quantity, quantity * quantity}).mid(0, 23);
    args << "2024-03-10 09:30:00" << customer << "" << "" << "上海" << "2024-03-20 00:00:00" << "" << "销售订单" << 0
         << "1" << quantity << quantity << "0" << "0" << "0" << "0" << "0" << "0" << "";
    *orderid = call(*conn, kOrderKind + "_save", args).results.value(0).rows.value(0).value(0).toLongLong();
    call(*conn, kOrderKind + "_zhu_en", {dh, 0, "2024-03-20 00:00:00"});
    return dh;
}

double DeliveryProcedures::receivable() {
    return value("select sum(qc_je + ys_je - ss_je - zk_je) from va_xs_ssrep where kid = ?", {customer});
}

double DeliveryProcedures::points() { return value("select fen from va_h_jifen where kid = ?", {customer}); }

}  // namespace tl::test
