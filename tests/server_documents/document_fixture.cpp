/*
 * Prepares an account set for document tests and drives documents through their procedures by
 * kind. SetUp registers the procedures, applies the schema and inserts the masters whose ids the
 * other methods put into their arguments, so it has to run first. Lines are built in two ways:
 * save_args gives the receipt's line, which sales_args and order_args adapt, while kindLine fills
 * a line from a kind's descriptor. posted chains number, save and approve; refusal and state
 * together let a test show that a refused step changed nothing.
 */
#include "document_fixture.h"

#include "platform/db/line_values.h"
#include "platform/db/value_text.h"
#include "server/account_sets.h"
#include "server/documents/register_document_kind.h"

#include <cmath>
#include <stdexcept>

using tl::db::call;

namespace tl::test {

void DocumentTest::SetUp() {
    EngineTest::SetUp();
    if (IsSkipped()) return;
    // Runs before each test although the registry is shared by the whole process, so registering
    // has to bear repetition. lines_args and typed_lines_args later read their parameter names
    // from that registry.
    tl::server::register_procedures();
    tl::server::apply_account_set_schema(*conn);
    const auto id = [this](const QString& sql) { return conn->scalar(sql).toLongLong(); };
    conn->exec("insert into zl_ck (name) values ('主仓'), ('二仓')");
    store = id("select autoid from zl_ck where name = '主仓'");
    otherStore = id("select autoid from zl_ck where name = '二仓'");
    // This row and the unit, department and tax type below are not inserted here: the schema step
    // has to have left them, under exactly these names.
    attribute = id("select autoid from zl_hk where name = '无'");
    unit = id("select autoid from zl_h_jldw where name = '个'");
    department = id("select autoid from zl_bumen where name = '综合部'");
    taxType = id("select autoid from zl_tv where t_name = '无税'");
    conn->exec("insert into zl_qy_gys (K_code, K_name, qyid) values ('G01', '茶园', 1)");
    supplier = id("select autoid from zl_qy_gys");
    // Needs the department read above, so the lookups cannot move below this insert.
    conn->exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) values ('Y01', 1, ?, '张三')", {department});
    employee = id("select autoid from zl_yg");
    // T01 has bit_sell 0 and its stock is accounted; S01 has bit_sell 1, which the stock rules
    // pass over.
    conn->exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, bit_sell) values "
               "('T01', '红茶', 1, 1, 1, 1, 0), ('S01', '安装', 1, 1, 1, 1, 1)");
    tea = id("select autoid from zl_hp where h_code = 'T01'");
    service = id("select autoid from zl_hp where h_code = 'S01'");
    // The exchange sale takes goods only as a current plan offers them: the tests that walk
    // every kind sell tea at 5, or at no price, for no points.
    conn->exec("insert into h_huan_set_zhu (dh, rq, begrq, endrq, wid, uid, bit_en) values "
               "('HS-TEST', '2000-01-01 00:00:00', '2000-01-01 00:00:00', '2099-12-31 23:59:59', 1, 0, 1)");
    for (const int price : {5, 0})
        conn->exec("insert into h_huan_set_mx (dh, hid, hkid, h_dj, h_sl, fen, bit_yx) values ('HS-TEST', ?, ?, ?, 0, 0, 1)",
                   {tea, attribute, price});
}

// Passes the supplier by position, so it suits kinds whose number is drawn for a supplier;
// numberOf works from the descriptor instead.
QString DocumentTest::number(const QString& kind, const QString& rq) {
    return call(*conn, kind + "_zhu_dh", {supplier, rq, 1, 0, ""})
        .output("dh")
        .toString();
}

// Quantity 3 and amount 10 give price 3.333333 and, from that rounded price, a taxed price of
// 3.766666; tax 1.3 and total 11.3 come from the amount and are not rounded here.
NamedValues DocumentTest::save_args(const QString& dh, const Line& l) const {
    // prices worked out as a window works them out: to the six places they are kept with
    const auto kept = [](double price) { return std::round(price * 1e6) / 1e6; };
    // A line of quantity 0 gets price 0 instead of a division by zero.
    const double price = kept(l.quantity != 0 ? l.amount / l.quantity : 0);
    const double tax = l.amount * 0.13;
    // Starts from a plain line, so a parameter not set below keeps the value it has there.
    return plain_line("jxc_cg_rk")
        .set({{"dh", dh},
              {"ckid", l.ckid ? l.ckid : store},
              {"hid", l.hid},
              {"hkid", attribute},
              {"jy_hjid", unit},
              {"bmid", department},
              {"sellid", employee},
              {"h_dj", price},
              {"h_sl", l.quantity},
              {"h_je", l.amount},
              {"zk_dj", price},
              {"t_lv", 0.13},
              {"t_dj", kept(price * 1.13)},
              {"t_je", tax},
              {"ht_je", l.amount + tax},
              {"h_pihao", l.pihao},
              {"rq", "2024-03-10 09:30:00"},
              {"kid", supplier},
              {"lxr", "李四"},
              {"tel", "0571-1234"},
              {"fp_no", "FP1"},
              {"fk_rq", "2024-04-10 00:00:00"},
              {"yw_kind", "采购入库"},
              {"tid", taxType},
              {"old_dh", l.oldDh},
              {"orderid1", l.sourceLine},
              {"jy_h_dj", price},
              {"jy_h_sl", l.quantity},
              {"orderid", l.orderid}});
}

// Turns rows into columns: lines with quantities 2 and 3 give h_sl the list 2, 3. Names come from
// the single-line save's registered parameters, so each list is as long as `lines` and position k
// means the same line in all of them.
NamedValues DocumentTest::lines_args(const QVector<NamedValues>& lines) {
    NamedValues batch;
    for (const tl::db::ProcParam& p : tl::db::ProcRegistry::instance().find("jxc_cg_rk_save")->params) {
        QVariantList values;
        for (const NamedValues& line : lines) values << line.value(p.name);
        batch.set(p.name, values);
    }
    return batch;
}

NamedValues DocumentTest::typed_lines_args(const QVector<NamedValues>& lines) {
    NamedValues batch;
    for (const tl::db::ProcParam& p : tl::db::ProcRegistry::instance().find("jxc_cg_rk_save")->params) {
        tl::db::LineValues values;
        for (const NamedValues& line : lines) {
            const QVariant value = line.value(p.name);
            // The type is taken from each value, and int and long long share one list. A null or
            // other type throws, since leaving the value out would shift the later lines' values
            // against the other lists.
            switch (value.typeId()) {
            case QMetaType::Double: values.add(value.toDouble()); break;
            case QMetaType::Int:
            case QMetaType::LongLong: values.add(value.toLongLong()); break;
            case QMetaType::QString: values.add(value.toString()); break;
            default: throw std::logic_error("no typed list holds " + p.name.toStdString());
            }
        }
        batch.set(p.name, values.take());
    }
    return batch;
}

// Replaces the supplier that save_args put into kid. old_dh and orderid1 stay, so a delivery can
// still name the order line it takes from.
NamedValues DocumentTest::sales_args(NamedValues line, qint64 customer, const QString& ywKind, double fen,
                                     double fenKou) {
    return line.set({{"kid", customer}, {"yw_kind", ywKind}, {"fen", fen}, {"fen_kou", fenKou}});
}

// With old_dh and orderid1 removed an order's line cannot name a source: orders stand at the start
// of a chain.
NamedValues DocumentTest::order_args(NamedValues line, qint64 partner, const QString& ywKind) {
    return line.remove({"fp_no", "fk_rq", "tid", "old_dh", "old_sl", "orderid1"})
        .set({{"kid", partner}, {"yw_kind", ywKind}, {"jh_dz", "上海"}, {"jh_rq", "2024-03-20 00:00:00"}});
}

namespace {

using tl::server::documents::DocumentKind;
using tl::server::documents::FieldType;
using tl::server::documents::SaveField;

const QString kDocumentDate = QStringLiteral("2024-03-10 09:30:00");

}  // namespace

// Keys that are ids take the lowest autoid of their table, others a fixed text. They are set by
// name, so the order in the descriptor does not matter.
QString DocumentTest::numberOf(const DocumentKind& kind, const QString& rq) {
    NamedValues args;
    for (const SaveField& key : kind.numberKeys)
        args.set(key.name, key.type == FieldType::Id ? conn->scalar("select min(autoid) from " + key.refTable)
                                                     : QVariant(QStringLiteral("盘存")));
    args.set({{"rq", rq}, {"wid", 1}, {"uid", 0}, {"my_head", ""}});
    return args.call(*conn, kind.procedure("_zhu_dh")).output("dh").toString();
}

NamedValues DocumentTest::kindLine(const DocumentKind& kind, const QString& dh, const QVariantHash& given) {
    NamedValues line = plain_line(kind).set({{"dh", dh}, {"rq", kDocumentDate}});
    for (const SaveField& f : kind.saveFields) {
        // A given value wins over the defaults; a field that meets none of these tests keeps what
        // plain_line gave it.
        if (given.contains(f.name)) line.set(f.name, given.value(f.name));
        else if (f.required) line.set(f.name, QStringLiteral("盘存"));
        else if (f.type == FieldType::Id)
            line.set(f.name, f.refTable == QLatin1String("zl_hp")
                                 ? QVariant(tea)
                                 : conn->scalar("select min(autoid) from " + f.refTable));
    }
    // a transfer's goods go to the other warehouse: to their own side they would move nowhere
    if (kind.stock == tl::server::documents::StockDirection::Transfer && !given.contains(kind.inSide.warehouse))
        line.set(kind.inSide.warehouse, otherStore);
    // Comes after the loop because the query needs the goods, warehouse and attribute already
    // settled. A place with no stock row counts as 0.
    if (!kind.bookQuantity.isEmpty() && !given.contains(kind.bookQuantity))  // counted against the stock as it stands
        line.set(kind.bookQuantity, conn->scalar("select coalesce(sum(kc_sl), 0) from vjxc_kucun_zhu where hid = ? and "
                                                 "ckid = ? and hkid = ?",
                                                 {line.value("hid"), line.value("ckid"), line.value("hkid")}));
    return line;
}

// Sends the receipt's arguments whatever the kind, so it fits only kinds whose save takes the same
// names, such as the purchase return. A save that returns no row gives 0.
qint64 DocumentTest::save(const QString& dh, const Line& line, const QString& kind) {
    const tl::db::ProcResult r = save_args(dh, line).call(*conn, kind + "_save");
    return r.results.value(0).rows.value(0).value(0).toLongLong();
}

// An unknown key throws DbError, which refusal would report like a server's refusal if the lookup
// ran inside its work.
const DocumentKind& DocumentTest::kindOf(const QString& key) {
    for (const DocumentKind* kind : tl::server::documents::registered_document_kinds())
        if (kind->key == key) return *kind;
    throw tl::db::DbError("no kind " + key);
}

tl::db::NamedArgs DocumentTest::approvalOf(const DocumentKind& kind, const QString& dh) {
    // The flag is added only where the descriptor asks for it, so kinds without one are not sent
    // an extra argument.
    if (kind.approvalTakesFlag) return {{"dh", dh}, {"uid", 0}, {"time", kDocumentDate}, {"flag", 0}};
    return {{"dh", dh}, {"uid", 0}, {"time", kDocumentDate}};
}

// Always sends four arguments; orders, transfers and counts take three and go through
// ChainTest::approveAs.
void DocumentTest::approve(const QString& dh, const QString& kind) {
    call(*conn, kind + "_zhu_en", {dh, 0, "2024-03-10 10:00:00", 0});
}

void DocumentTest::reverse(const QString& dh, const QString& kind) {
    call(*conn, kind + "_zhu_en_f", {dh, 0, "2024-03-10 11:00:00"});
}

// If approval is refused the exception leaves before the number is returned; a test that needs the
// refused document's number calls the three steps itself.
QString DocumentTest::posted(const QVector<Line>& lines, const QString& kind) {
    const QString dh = number(kind);
    for (const Line& l : lines) save(dh, l, kind);
    approve(dh, kind);
    return dh;
}

// Catches only DbError; any other exception passes through to the test. An empty result means that
// `work` finished.
QString DocumentTest::refusal(const std::function<void()>& work) {
    try {
        work();
    } catch (const tl::db::DbError& e) {
        return e.text();
    }
    return {};
}

// Holds totals, not rows, so changes that cancel out do not show. The coalesce matters: a sum over
// no rows is null, and joining null with || would make the whole text null and lose the count with
// it.
QString DocumentTest::state() {
    QStringList parts;
    for (const char* sql :
         {"select count(*) || '/' || coalesce(sum(bit_en), 0) || '/' || coalesce(sum(ys_je), 0) from jxc_cg_rk_zhu",
          "select count(*) || '/' || coalesce(sum(h_sl), 0) || '/' || count(picino) from jxc_cg_rk_mx",
          "select count(*) || '/' || coalesce(sum(h_sl), 0) from jxc_cg_th_mx",
          "select count(*) || '/' || coalesce(sum(h_sl_c), 0) from jxc_kucun",
          "select count(*) || '/' || coalesce(sum(sl), 0) from jxc_kucun_xh",
          "select coalesce(sum(kc_sl), 0) from zl_hp", "select coalesce(sum(old_sl), 0) from jxc_cg_yd_mx"})
        parts << conn->scalar(sql).toString();
    return parts.join(' ');
}

// Reads a single value, so the query should yield one row and one column, such as a count or a
// sum.
double DocumentTest::value(const QString& sql, const QVariantList& params) {
    return tl::db::valueDouble(conn->scalar(sql, params));
}

}  // namespace tl::test
