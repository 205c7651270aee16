/*
 * Drives chains of goods documents through their stored procedures and checks the ledger they
 * leave behind. SetUp adds a customer and two specially tracked goods to the base fixture's
 * masters. A document then goes from open to put to approveAs, each choosing the arguments its
 * kind expects; saved and approved run those steps in that order. put returns an orderid, which
 * lineKey turns into the autoid that the serial and cell methods work with. Writers take a
 * connection, while the lookups and the two checkers, everything and brokenRules, read through
 * conn whoever did the writing.
 */
#include "server_documents/chain_fixture.h"

using tl::db::call;
using tl::db::Connection;

namespace tl::test {

namespace {

using namespace kinds;

bool is_sales(const QString& kind) { return kind.startsWith(QLatin1String("jxc_xs")); }
// True for purchase and sales orders alike. A sales order also passes is_sales, so code that
// treats orders apart has to ask this first.
bool is_order(const QString& kind) { return kind.endsWith(QLatin1String("_yd")); }

// A taker's line names the source document in old_dh and the source line in orderid1; brokenRules
// joins the two kinds on these.
struct Pair {
    QString source;
    QString taker;
};
const Pair kPairs[] = {{kPurchaseOrder, kReceipt},
                       {kReceipt, kPurchaseReturn},
                       {kSalesOrder, kDelivery},
                       {kDelivery, kSalesReturn}};
// The transfer stands in this list and the next because its line both receives and issues. The
// count is in neither, so its lines are not compared one by one with the ledger.
const QString kReceiving[] = {kReceipt, kSalesReturn, kTransfer};
const QString kIssuing[] = {kPurchaseReturn, kDelivery, kTransfer};

}  // namespace

void ChainTest::SetUp() {
    DocumentTest::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be asked about again
    // before conn is used.
    if (IsSkipped()) return;
    conn->exec("insert into zl_qy_kehu (K_code, K_name, qyid, H_code) values ('K01', '茶馆', 1, 'VIP01')");
    // Reads without a filter, so it relies on the customer just inserted being the only one.
    customer = conn->scalar("select autoid from zl_qy_kehu").toLongLong();
    // X01 has only bit_xlh set and Z01 only bit_cc, so each falls under one of the two detail
    // rules in brokenRules. bit_sell 0 keeps both under the stock rules as well.
    conn->exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, bit_sell, bit_xlh, bit_cc) values "
               "('X01', '秤', 1, 1, 1, 1, 0, 1, 0), ('Z01', '衫', 1, 1, 1, 1, 0, 0, 1)");
    serialGoods = conn->scalar("select autoid from zl_hp where h_code = 'X01'").toLongLong();
    cellGoods = conn->scalar("select autoid from zl_hp where h_code = 'Z01'").toLongLong();
    // the exchange sale offers them as it offers the tea
    conn->exec("insert into h_huan_set_mx (dh, hid, hkid, h_dj, h_sl, fen, bit_yx) select 'HS-TEST', autoid, ?, 5, 0, "
               "0, 1 from zl_hp where autoid in (?, ?)",
               {attribute, serialGoods, cellGoods});
    conn->exec("insert into zl_color (code, name) values ('R', '红'), ('B', '蓝')");
    conn->exec("insert into zl_chima (code, name) values ('M', 'M'), ('L', 'L')");
    // One query per name fixes the positions, so colours[0] is 红 whatever order the keys were
    // given in; sizes work alike.
    for (const char* name : {"红", "蓝"})
        colours << conn->scalar("select autoid from zl_color where name = ?", {QString::fromUtf8(name)}).toLongLong();
    for (const char* name : {"M", "L"})
        sizes << conn->scalar("select autoid from zl_chima where name = ?", {QString::fromUtf8(name)}).toLongLong();
}

QString ChainTest::open(Connection& c, const QString& kind) {
    const qint64 partner = is_sales(kind) ? customer : supplier;
    return call(c, kind + "_zhu_dh", {partner, "2024-03-10 09:30:00", 1, 0, ""}).output("dh").toString();
}

// Starts from the receipt's arguments and reshapes them by kind; a receipt or purchase return
// sends them unchanged. A save that returns no row gives 0.
qint64 ChainTest::put(Connection& c, const QString& kind, const QString& dh, const Line& line) {
    const qint64 partner = is_sales(kind) ? customer : supplier;
    NamedValues args = save_args(dh, line);
    // Orders come before sales: jxc_xs_yd is both, and as a plain sale it would keep the invoice
    // and source arguments that order_args removes.
    if (is_order(kind)) args = order_args(args, partner, QStringLiteral("订单"));
    else if (is_sales(kind)) args = sales_args(args, partner, QStringLiteral("销售"));
    else if (kind == kCount) {
        const qint64 ckid = line.ckid ? line.ckid : store;
        // A count's arguments are built anew from its descriptor, not from the receipt's. The
        // division is skipped at quantity 0, which gives price 0.
        args = kindLine(kindOf(kind), dh,
                        {{"ckid", ckid},
                         {"hid", line.hid},
                         {"hkid", attribute},
                         {"h_sl", line.quantity},
                         {"h_dj", line.quantity != 0 ? line.amount / line.quantity : 0},
                         {"h_je", line.amount},
                         {"orderid", line.orderid}});
        // kc_sl is the stock kindLine has just read, so the counted quantity follows from the
        // difference: stock 10 and quantity -3 give pd_sl 7, while h_sl stays -3.
        args.set("pd_sl", tl::db::valueDouble(args.value("kc_sl")) + line.quantity);
    } else if (kind == kTransfer) {
        // into the other warehouse
        const qint64 in = (line.ckid ? line.ckid : store) == store ? otherStore : store;
        // The unit is copied to hjid before jy_hjid is removed; the other way round its value
        // would be lost.
        args.set("hjid", args.value("jy_hjid"))
            .remove({"jy_hjid", "tel", "fp_no", "fk_rq", "tid", "old_dh", "old_sl", "orderid1"})
            .set({{"ckid_m", in}, {"hkid_m", attribute}, {"yw_kind", QStringLiteral("调拨")}, {"fy_je", "0"}});
    }
    return args.call(c, kind + "_save").results.value(0).rows.value(0).value(0).toLongLong();
}

// Opens no transaction of its own and drops the orderids put returns; firstLine or a direct put
// gets them.
QString ChainTest::saved(Connection& c, const QString& kind, const QVector<Line>& lines) {
    const QString dh = open(c, kind);
    for (const Line& l : lines) put(c, kind, dh, l);
    return dh;
}

qint64 ChainTest::lineKey(const QString& kind, const QString& dh, qint64 orderid) {
    return conn->scalar("select autoid from " + kind + "_mx where dh = ? and orderid = ?", {dh, orderid}).toLongLong();
}

void ChainTest::enterSerials(Connection& c, const QString& kind, const QString& dh, qint64 mxid, double quantity,
                             const QStringList& serials) {
    call(c, kind + "_xlh_save", {dh, QString::number(mxid), "", QString::number(quantity)});
    // Ordered by autoid so that serials[0] goes into the first row prepared.
    const tl::db::ResultSet rows =
        c.select("select autoid from " + kind + "_xlh where dh = ? and mxid = ? order by autoid", {dh, mxid});
    // Stops at the shorter list: with three rows and two serials the third row keeps what the
    // procedure left in it, and surplus serials are dropped silently.
    for (int i = 0; i < serials.size() && i < rows.rows.size(); ++i)
        c.exec("update " + kind + "_xlh set xlh = ? where autoid = ?", {serials[i], rows.rows[i][0]});
}

// Writes a single cell, so a line spread over several colours or sizes takes one call for each.
void ChainTest::enterCell(Connection& c, const QString& kind, const QString& dh, qint64 mxid, qint64 colour,
                          qint64 size, double quantity) {
    call(c, kind + "_cc_save", {dh, QString::number(mxid), QString::number(colour), QString::number(size),
                                tl::db::valueText(quantity)});
}

// Arguments go by position, so their number has to fit the kind: orders, transfers and counts take
// three, the others a fourth, the flag 0. An order's time is the delivery date order_args gives
// its lines.
void ChainTest::approveAs(Connection& c, const QString& kind, const QString& dh) {
    if (is_order(kind)) call(c, kind + "_zhu_en", {dh, 0, "2024-03-20 00:00:00"});
    else if (kind == kTransfer || kind == kCount) call(c, kind + "_zhu_en", {dh, 0, "2024-03-10 10:00:00"});
    else call(c, kind + "_zhu_en", {dh, 0, "2024-03-10 10:00:00", 0});
}

void ChainTest::reverseAs(Connection& c, const QString& kind, const QString& dh) {
    // An order is reversed at the very time it was approved, other kinds an hour after their
    // approval.
    call(c, kind + "_zhu_en_f", {dh, 0, is_order(kind) ? "2024-03-20 00:00:00" : "2024-03-10 11:00:00"});
}

void ChainTest::remove(Connection& c, const QString& kind, const QString& dh) { call(c, kind + "_zhu_del", {dh}); }

// Takes the orderid that put returns, not the autoid from lineKey.
void ChainTest::removeLine(Connection& c, const QString& kind, const QString& dh, qint64 orderid) {
    call(c, kind + "_mx_del", {dh, QString::number(orderid)});
}

QString ChainTest::approved(const QString& kind, const QVector<Line>& lines) {
    const QString dh = saved(*conn, kind, lines);
    approveAs(*conn, kind, dh);
    return dh;
}

// First means the lowest orderid in the document.
qint64 ChainTest::firstLine(const QString& kind, const QString& dh) {
    return conn->scalar("select min(orderid) from " + kind + "_mx where dh = ?", {dh}).toLongLong();
}

QString ChainTest::everything() {
    // Each query has a fixed order, so two snapshots differ only when the data does. Where autoid
    // only sorts and is not selected, a row replaced by an equal one in the same position goes
    // unnoticed.
    QStringList sqls{"select autoid, kc_sl from zl_hp order by autoid",
                     "select picino, hid, ckid, h_sl, h_sl_c, h_dj from jxc_kucun order by picino",
                     "select picino, sl, h_dj, doc_kind, dh, orderid from jxc_kucun_xh order by autoid",
                     "select xlh, hid, ckid, hkid, sl, doc_kind, dh from jxc_kucun_xlh order by autoid",
                     "select hid, ckid, hkid, colorid, chimaid, sl, doc_kind, dh from jxc_kucun_cc order by autoid"};
    for (const QString& kind :
         {kPurchaseOrder, kReceipt, kPurchaseReturn, kSalesOrder, kDelivery, kSalesReturn, kTransfer, kCount}) {
        sqls << "select dh, bit_en, ys_je from " + kind + "_zhu order by dh";
        // A count's lines are read by book and counted quantity, the other kinds' by their source
        // columns.
        sqls << "select dh, orderid, " + QString(kind == kCount ? "kc_sl, pd_sl" : "orderid1, old_sl, old_dh") +
                    ", hid, h_sl from " + kind + "_mx order by dh, orderid";
        if (kindOf(kind).keepsSerials) sqls << "select dh, mxid, xlh, sl from " + kind + "_xlh order by autoid";
        sqls << "select dh, mxid, colorid, chimaid, sl from " + kind + "_cc order by dh, mxid, colorid, chimaid";
    }
    QStringList rows;
    for (const QString& sql : sqls) {
        for (const QVariantList& row : conn->select(sql).rows) {
            QStringList fields;
            for (const QVariant& v : row) fields << tl::db::valueText(v);
            rows << fields.join('|');
        }
        // Closes each query's rows, even when there are none, so a row cannot seem to belong to
        // the neighbouring table.
        rows << QStringLiteral("--");
    }
    return rows.join('\n');
}

// Each rule pairs a name with a query that selects only offenders, so a rule holds when its query
// returns nothing. Quantities are compared with a small tolerance because sums of fractions need
// not come out exact.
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
    // Expects the line's quantity when the document is approved and 0 otherwise, so one query
    // finds both short postings and leftovers of a reversal. An approved line of 5 with batches of
    // 2 and 2 is off by 1 and is reported; coalesce makes a line with no postings count as 0.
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
        // An order line taken by approved receipts of 4 and 3 must show old_sl 7; a receipt of 2
        // that is saved but not approved adds nothing.
        rules.append({pair.source + " old_sl is not what approved documents took",
                      "select S.dh from " + pair.source + "_mx S where abs(S.old_sl - coalesce((select sum(T.h_sl) from " +
                          pair.taker + "_mx T join " + pair.taker + "_zhu Z on Z.dh = T.dh where Z.bit_en = 1 and " +
                          "T.old_dh = S.dh and T.orderid1 = S.orderid), 0)) > 0.00001"});
        // Only returns need their source to stay approved; receipts and deliveries are not held to
        // this against their orders. Lines with an empty old_dh have no source and are passed
        // over.
        if (pair.taker != kReceipt && pair.taker != kDelivery)
            rules.append({pair.taker + " approved while its source is not",
                          "select T.dh from " + pair.taker + "_mx T join " + pair.taker +
                              "_zhu Z on Z.dh = T.dh where Z.bit_en = 1 and T.old_dh <> '' and not exists (select 1 "
                              "from " +
                              pair.source + "_zhu S where S.dh = T.old_dh and S.bit_en = 1)"});
    }
    // what each item kept by S/N or by size and colour holds at each place, less its S/N
    // numbers or cells there
    const auto unlike = [](const QString& details, const char* flag) {
        // Adds stock and negated details per place, so anything but 0 is a mismatch, even where
        // only one side has rows. It needs union all: stock 3 with three serials of -1 gives 0,
        // but a plain union would merge the equal rows and leave 2.
        return "select H.h_code from (select hid, ckid, hkid, sum(sl) sl from (select hid, ckid, hkid, kc_sl sl from "
               "vjxc_kucun_sl union all select hid, ckid, hkid, -sl from " +
               details + ") D group by hid, ckid, hkid) G join zl_hp H on H.autoid = G.hid where H." + flag +
               " = 1 and H.bit_sell = 0 and abs(G.sl) > 0.00001";
    };
    rules.append({"S/N in stock other than the stock", unlike("jxc_kucun_xlh", "bit_xlh")});
    rules.append({"cells other than the stock", unlike("jxc_kucun_cc", "bit_cc")});
    rules.append({QStringLiteral("S/N below nothing at a place"),
                  QStringLiteral("select xlh from jxc_kucun_xlh group by xlh, hid, ckid, hkid having sum(sl) < 0")});
    // Grouped without the place, so a serial standing in both warehouses sums to 2 and is caught,
    // while a transfer's -1 and +1 leave the sum as it was.
    rules.append({QStringLiteral("S/N in stock twice"),
                  QStringLiteral("select xlh from jxc_kucun_xlh group by xlh, hid having sum(sl) > 1")});
    // The totals rule above cannot see this: a cell at -1 and another at +1 cancel out there.
    rules.append(
        {QStringLiteral("cell below nothing"),
         QStringLiteral("select hid from jxc_kucun_cc group by hid, ckid, hkid, colorid, chimaid having sum(sl) < 0")});
    QStringList broken;
    // Only the first column is reported, so each rule's query has to select there what identifies
    // the offender.
    for (const auto& [rule, sql] : rules)
        for (const QVariantList& row : conn->select(sql).rows) broken << rule + ": " + tl::db::valueText(row[0]);
    return broken;
}

}  // namespace tl::test
