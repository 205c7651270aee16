// How fast a sales delivery saves and issues: 500 lines saved as the window saves them (the
// number and one line save per line, in one transaction) and approved, which issues every
// line from its item's batch and records the cost it consumed, on each engine, next to the
// floor: the same rows written by the engine's own client library with prepared statements
// in one transaction (the header, the lines, each batch's issued quantity, each
// consumption, the goods' stock, the header's approval). Prints the median and the ratio.
//   sales_delivery_bench [--lines N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save and approval took longer than --max-ms (500 unless given; 0: none).
#include "bench_account_sets.h"
#include "bench_timing.h"

#include "platform/db/procedures.h"

#include <QCoreApplication>
#include <cstdio>

namespace db = tl::db;
using namespace bench;

namespace {

// The masters a delivery names: the seed's unit, attribute, department and tax type, and a
// warehouse, a customer, an employee and one goods item per line, each with one batch in
// stock that every run issues from.
struct Masters {
    qint64 store, customer, employee, unit, attribute, department, taxType;
    QVector<qint64> goods;
};

constexpr double kBatchQuantity = 10000;
constexpr double kUnitCost = 8;

Masters fill(db::Connection& c, int lines) {
    db::Transaction t(c);
    c.exec("insert into zl_ck (name) values ('主仓')");
    c.exec("insert into zl_qy_kehu (K_code, K_name, qyid) values ('K01', '茶馆', 1)");
    c.exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) values ('Y01', 1, 1, '张三')");
    db::PreparedStatement goods = c.prepare(
        "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, kc_sl) values (?, ?, 1, 1, 1, 1, ?)");
    for (int i = 1; i <= lines; ++i)
        goods.exec({QStringLiteral("HP%1").arg(i, 5, 10, QChar('0')), QStringLiteral("货品%1").arg(i), kBatchQuantity});
    const auto id = [&c](const char* sql) { return c.scalar(sql).toLongLong(); };
    Masters m{id("select autoid from zl_ck"), id("select autoid from zl_qy_kehu"), id("select autoid from zl_yg"),
              id("select autoid from zl_h_jldw where name = '个'"), id("select autoid from zl_hk where name = '无'"),
              id("select autoid from zl_bumen where name = '综合部'"), id("select autoid from zl_tv where t_name = '无税'"),
              {}};
    for (const QVariantList& row : c.select("select autoid from zl_hp order by autoid").rows) m.goods << row[0].toLongLong();
    // The stock the deliveries issue from: one opening batch per item.
    db::PreparedStatement batch = c.prepare(
        "insert into jxc_kucun (picino, hid, ckid, hkid, sellid, h_sl, h_dj, h_pihao, h_scrq, h_yxrq, doc_kind, dh, "
        "orderid) values (?, ?, ?, ?, ?, ?, ?, '', '2000-01-01', '2000-01-01', 'jxc_kucun_csh', 'CS', ?)");
    for (int k = 0; k < lines; ++k)
        batch.exec({QStringLiteral("CS-%1").arg(k + 1), m.goods[k], m.store, m.attribute, m.employee, kBatchQuantity,
                    kUnitCost, k + 1});
    t.commit();
    return m;
}

// Line k: quantity k % 7 + 1 at 12.5, with points 0.1 per unit of money.
double quantity(int k) { return k % 7 + 1; }

QVariantList saveArgs(const Masters& m, const QString& dh, int k) {
    const double sl = quantity(k);
    const double je = sl * 12.5;
    return {dh, m.store, m.goods[k], m.attribute, m.unit, m.department, m.employee, 12.5, 12.5, sl, je, 100, 12.5, 0,
            0.13, 14.125, je * 0.13, je * 1.13, "", "", "2000-01-01", "2000-01-01", "0", "2024-03-10 09:30:00",
            m.customer, "", "", "", "2024-04-10 00:00:00", "", "销售出库", 0, m.taxType, "", 0, "1", 12.5, sl,
            "0.1", je * 0.1, "0", "0", "0", "0", "0", "0", ""};
}

// The window's save and the approval.
void saveAndApprove(db::Connection& c, const Masters& m, int lines) {
    QString dh;
    db::in_transaction(c, [&] {
        dh = db::call(c, "jxc_xs_ck_zhu_dh", {m.customer, "2024-03-10 09:30:00", 1, 0, "XC"}).output("dh").toString();
        for (int k = 0; k < lines; ++k) db::call(c, "jxc_xs_ck_save", saveArgs(m, dh, k));
    });
    db::call(c, "jxc_xs_ck_zhu_en", {dh, 0, "2024-03-10 10:00:00", 0});
}

FloorValue integer(qint64 v) { return {FloorValue::Type::Integer, v, 0, QByteArray::number(v)}; }
FloorValue real(double v) { return {FloorValue::Type::Real, 0, v, QByteArray::number(v, 'g', 17)}; }
FloorValue text(const QString& v) { return {FloorValue::Type::Text, 0, 0, v.toUtf8()}; }

enum FloorStatement { Header, Line, Batch, Consumed, Stock, Approval };

void prepareFloor(Floor& f) {
    f.prepare(Header, "insert into jxc_xs_ck_zhu (kid, dh, rq, wid, uid, yw_kind) values (?, ?, ?, 1, 0, '销售出库')");
    f.prepare(Line, "insert into jxc_xs_ck_mx (dh, orderid, ckid, hid, hkid, jy_hjid, bmid, sellid, h_dj_zl, h_dj, "
                    "h_sl, h_je, zk_bl, zk_dj, zk_je, T_lv, t_dj, t_je, HT_je, h_memo, h_pihao, h_scrq, h_yxrq, "
                    "bit_zp, fy_je, old_dh, old_sl, jy_h_bv, jy_h_dj, jy_h_sl, fen, fen_kou, canshua, canshub, "
                    "canshuc, canshud, canshue, canshuf) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    f.prepare(Batch, "update jxc_kucun set h_sl_c = h_sl_c + ? where picino = ?");
    f.prepare(Consumed, "insert into jxc_kucun_xh (picino, hid, ckid, hkid, sl, h_dj, doc_kind, dh, orderid) "
                        "values (?, ?, ?, ?, ?, ?, 'jxc_xs_ck', ?, ?)");
    f.prepare(Stock, "update zl_hp set kc_sl = kc_sl - ? where autoid = ?");
    f.prepare(Approval, "update jxc_xs_ck_zhu set bit_en = 1, shid = 0, shrq = ?, h_je = ?, ys_je = ?, ws_je = ? "
                        "where dh = ?");
}

// The same rows as saveAndApprove, written bare.
void floorRun(Floor& f, const Masters& m, int lines, int run) {
    const QString dh = QStringLiteral("FL%1").arg(run);
    f.exec("begin");
    f.run(Header, {integer(m.customer), text(dh), text("2024-03-10 09:30:00")});
    double total = 0;
    for (int k = 0; k < lines; ++k) {
        const double sl = quantity(k);
        const double je = sl * 12.5;
        total += je;
        const FloorValue date = text("2000-01-01 00:00:00");
        const FloorValue batch = text(QStringLiteral("CS-%1").arg(k + 1));
        f.run(Line, {text(dh), integer(k + 1), integer(m.store), integer(m.goods[k]), integer(m.attribute),
                     integer(m.unit), integer(m.department), integer(m.employee), real(12.5), real(12.5), real(sl),
                     real(je), real(100), real(12.5), real(0), real(0.13), real(14.125), real(je * 0.13),
                     real(je * 1.13), text(""), text(""), date, date, integer(0), real(0), text(""), real(0), real(1),
                     real(12.5), real(sl), real(0.1), real(je * 0.1), real(0), real(0), real(0), real(0), real(0),
                     real(0)});
        f.run(Batch, {real(sl), batch});
        f.run(Consumed, {batch, integer(m.goods[k]), integer(m.store), integer(m.attribute), real(sl), real(kUnitCost),
                         text(dh), integer(k + 1)});
        f.run(Stock, {real(sl), integer(m.goods[k])});
    }
    f.run(Approval, {text("2024-03-10 10:00:00"), real(total), real(total * 1.13), real(total * 1.13), text(dh)});
    f.exec("commit");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options args(app.arguments());
    const int lines = args.count("--lines", 500);
    const int runs = args.count("--runs", 5);
    const double maxMs = args.limit("--max-ms", 500);
    tl::server::register_procedures();
    return run_on_account_sets("sales_delivery_bench", "a delivery", maxMs,
                               [&](const BenchEngine& engine, db::Connection& c) {
                                   const Masters m = fill(c, lines);
                                   const double routine = medianMs(runs, [&](int) { saveAndApprove(c, m, lines); });
                                   const auto floor = engine.openFloor(engine.database);
                                   prepareFloor(*floor);
                                   const double bare =
                                       medianMs(runs, [&](int run) { floorRun(*floor, m, lines, run); });
                                   std::printf("%s: a %d-line delivery saved and approved in %.1f ms; floor %.1f ms; "
                                               "ratio %.2f\n",
                                               engine.label.c_str(), lines, routine, bare, routine / bare);
                                   return routine;
                               });
}
