#include "server_documents/chain_fixture.h"

using tl::db::call;
using tl::db::Connection;

namespace tl::test {

namespace {

using namespace kinds;

bool is_sales(const QString& kind) { return kind.startsWith(QLatin1String("jxc_xs")); }
bool is_order(const QString& kind) { return kind.endsWith(QLatin1String("_yd")); }

struct Pair {
    QString source;
    QString taker;
};
const Pair kPairs[] = {{kPurchaseOrder, kReceipt},
                       {kReceipt, kPurchaseReturn},
                       {kSalesOrder, kDelivery},
                       {kDelivery, kSalesReturn}};
const QString kReceiving[] = {kReceipt, kSalesReturn, kTransfer};
const QString kIssuing[] = {kPurchaseReturn, kDelivery, kTransfer};

}  // namespace

void ChainTest::SetUp() {
    DocumentTest::SetUp();
    if (IsSkipped()) return;
    conn->exec("insert into zl_qy_kehu (K_code, K_name, qyid, H_code) values ('K01', '茶馆', 1, 'VIP01')");
    customer = conn->scalar("select autoid from zl_qy_kehu").toLongLong();
}

QString ChainTest::open(Connection& c, const QString& kind) {
    const qint64 partner = is_sales(kind) ? customer : supplier;
    return call(c, kind + "_zhu_dh", {partner, "2024-03-10 09:30:00", 1, 0, ""}).output("dh").toString();
}

qint64 ChainTest::put(Connection& c, const QString& kind, const QString& dh, const Line& line) {
    const qint64 partner = is_sales(kind) ? customer : supplier;
    NamedValues args = save_args(dh, line);
    if (is_order(kind)) args = order_args(args, partner, QStringLiteral("订单"));
    else if (is_sales(kind)) args = sales_args(args, partner, QStringLiteral("销售"));
    else if (kind == kTransfer) {
        // into the other warehouse
        const qint64 in = (line.ckid ? line.ckid : store) == store ? otherStore : store;
        args.set("hjid", args.value("jy_hjid"))
            .remove({"jy_hjid", "tel", "fp_no", "fk_rq", "tid", "old_dh", "old_sl"})
            .set({{"ckid_m", in}, {"hkid_m", attribute}, {"yw_kind", QStringLiteral("调拨")}, {"fy_je", "0"}});
    }
    return args.call(c, kind + "_save").results.value(0).rows.value(0).value(0).toLongLong();
}

QString ChainTest::saved(Connection& c, const QString& kind, const QVector<Line>& lines) {
    const QString dh = open(c, kind);
    for (const Line& l : lines) put(c, kind, dh, l);
    return dh;
}

void ChainTest::approveAs(Connection& c, const QString& kind, const QString& dh) {
    if (is_order(kind)) call(c, kind + "_zhu_en", {dh, 0, "2024-03-20 00:00:00"});
    else if (kind == kTransfer) call(c, kind + "_zhu_en", {dh, 0, "2024-03-10 10:00:00"});
    else call(c, kind + "_zhu_en", {dh, 0, "2024-03-10 10:00:00", 0});
}

void ChainTest::reverseAs(Connection& c, const QString& kind, const QString& dh) {
    call(c, kind + "_zhu_en_f", {dh, 0, is_order(kind) ? "2024-03-20 00:00:00" : "2024-03-10 11:00:00"});
}

void ChainTest::remove(Connection& c, const QString& kind, const QString& dh) { call(c, kind + "_zhu_del", {dh}); }

void ChainTest::removeLine(Connection& c, const QString& kind, const QString& dh, qint64 orderid) {
    call(c, kind + "_mx_del", {dh, QString::number(orderid)});
}

QString ChainTest::approved(const QString& kind, const QVector<Line>& lines) {
    const QString dh = saved(*conn, kind, lines);
    approveAs(*conn, kind, dh);
    return dh;
}

qint64 ChainTest::firstLine(const QString& kind, const QString& dh) {
    return conn->scalar("select min(orderid) from " + kind + "_mx where dh = ?", {dh}).toLongLong();
}

QString ChainTest::everything() {
    QStringList sqls{"select autoid, kc_sl from zl_hp order by autoid",
                     "select picino, hid, ckid, h_sl, h_sl_c, h_dj from jxc_kucun order by picino",
                     "select picino, sl, h_dj, doc_kind, dh, orderid from jxc_kucun_xh order by autoid"};
    for (const QString& kind :
         {kPurchaseOrder, kReceipt, kPurchaseReturn, kSalesOrder, kDelivery, kSalesReturn, kTransfer}) {
        sqls << "select dh, bit_en, ys_je from " + kind + "_zhu order by dh";
        sqls << "select dh, orderid, orderid1, hid, h_sl, old_sl, old_dh from " + kind + "_mx order by dh, orderid";
    }
    QStringList rows;
    for (const QString& sql : sqls) {
        for (const QVariantList& row : conn->select(sql).rows) {
            QStringList fields;
            for (const QVariant& v : row) fields << tl::db::valueText(v);
            rows << fields.join('|');
        }
        rows << QStringLiteral("--");
    }
    return rows.join('\n');
}

QStringList ChainTest::brokenRules() {
    QVector<QPair<QString, QString>> rules{
        {"stock is not what the batches hold",
         "select H.h_code from zl_hp H where H.bit_sell = 0 and abs(H.kc_sl - coalesce((select sum(B.h_sl - B.h_sl_c) "
         "from jxc_kucun B where B.hid = H.autoid), 0)) > 0.00001"},
        {"batch below nothing", "select picino from jxc_kucun where h_sl < 0 or h_sl_c < 0 or h_sl_c > h_sl"},
        {"consumption without a batch", "select dh from jxc_kucun_xh where picino is null"},
        {"consumption not at its batch's cost",
         "select X.picino from jxc_kucun_xh X join jxc_kucun B on B.picino = X.picino where abs(X.h_dj - B.h_dj) > "
         "0.000001"},
        {"batch consumed other than its consumptions say",
         "select B.picino from jxc_kucun B where abs(B.h_sl_c - coalesce((select sum(X.sl) from jxc_kucun_xh X where "
         "X.picino = B.picino), 0)) > 0.00001"},
    };
    const auto posted = [](const QString& kind, const QString& table, const QString& column) {
        return "select M.dh from " + kind + "_mx M join " + kind + "_zhu Z on Z.dh = M.dh where abs(coalesce((select " +
               "sum(B." + column + ") from " + table + " B where B.doc_kind = '" + kind +
               "' and B.dh = M.dh and B.orderid = M.orderid), 0) - case when Z.bit_en = 1 then M.h_sl else 0 end) > "
               "0.00001";
    };
    for (const QString& kind : kReceiving)
        rules.append({kind + " line received other than approved", posted(kind, "jxc_kucun", "h_sl")});
    for (const QString& kind : kIssuing)
        rules.append({kind + " line issued other than approved", posted(kind, "jxc_kucun_xh", "sl")});
    for (const Pair& pair : kPairs) {
        rules.append({pair.source + " old_sl is not what approved documents took",
                      "select S.dh from " + pair.source + "_mx S where abs(S.old_sl - coalesce((select sum(T.h_sl) from " +
                          pair.taker + "_mx T join " + pair.taker + "_zhu Z on Z.dh = T.dh where Z.bit_en = 1 and " +
                          "T.old_dh = S.dh and T.orderid1 = S.orderid), 0)) > 0.00001"});
        if (pair.taker != kReceipt && pair.taker != kDelivery)
            rules.append({pair.taker + " approved while its source is not",
                          "select T.dh from " + pair.taker + "_mx T join " + pair.taker +
                              "_zhu Z on Z.dh = T.dh where Z.bit_en = 1 and T.old_dh <> '' and not exists (select 1 "
                              "from " +
                              pair.source + "_zhu S where S.dh = T.old_dh and S.bit_en = 1)"});
    }
    QStringList broken;
    for (const auto& [rule, sql] : rules)
        for (const QVariantList& row : conn->select(sql).rows) broken << rule + ": " + tl::db::valueText(row[0]);
    return broken;
}

}  // namespace tl::test
