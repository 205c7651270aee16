// How fast a document list reads: 10,000 purchase receipts (three lines each, a hundred a
// day) in a fresh account set on each engine, listed by the receipt list's query as the
// window opens it (the whole year, no text filter) and with a goods filter, next to the
// bare query of the same rows: the header table's columns of the year's receipts selected
// by the engine's own client library; and the first page as the window shows it, with the footer's sums of every
// row. Prints the median of the runs and the ratios.
//   document_list_bench [--receipts N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when the full list's median took longer than --max-ms (1000 unless given; 0: none).
#include "bench_account_sets.h"
#include "bench_timing.h"

#include "doclist/list_query.h"
#include "platform/db/dataset.h"
#include "platform/db/dataset_pages.h"
#include "platform/os/process_setup.h"
#include "purchasing/purchase_lists.h"

#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <cstdio>

namespace db = tl::db;
using namespace bench;

namespace {

const QDate kFirstDay(2024, 1, 1);
constexpr int kListPage = 100;

// The text of the series' `i` with zeros before it to `width` digits.
QString padded_i(db::Engine engine, int width) {
    const QString zeros(width, QChar('0'));
    return engine == db::Engine::Postgres ? QStringLiteral("right('%1' || cast(i as varchar(12)), %2)").arg(zeros).arg(width)
                                          : QStringLiteral("substr('%1' || i, -%2)").arg(zeros).arg(width);
}

// Receipt i's date: a hundred receipts a day from kFirstDay, at 09:30.
QString receipt_day(db::Engine engine) {
    const QString first = kFirstDay.toString(Qt::ISODate);
    return engine == db::Engine::Postgres
               ? QStringLiteral("timestamp '%1 09:30:00' + ((i - 1) / 100) * interval '1 day'").arg(first)
               : QStringLiteral("datetime('%1 09:30:00', '+' || ((i - 1) / 100) || ' days')").arg(first);
}

// Suppliers, a warehouse, an employee and goods; then the receipts and their lines, by
// set-based inserts so that a million receipts take seconds, not hours.
void fill(db::Connection& c, int receipts) {
    db::Transaction t(c);
    const db::Engine engine = c.engine();
    c.exec("insert into zl_ck (name) values ('主仓')");
    c.exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) values ('Y01', 1, 1, '张三')");
    c.exec("insert into zl_qy_gys (K_code, K_name, caption, qyid) select 'G' || cast(i as varchar(12)), "
           "'供应商' || cast(i as varchar(12)), '供应商' || cast(i as varchar(12)), 1 from " +
           series(engine, 50));
    c.exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid) select 'HP' || " + padded_i(engine, 4) +
           ", '货品' || cast(i as varchar(12)), 1, 1, 1, 1 from " + series(engine, 300));
    const QString dh = "'CR' || " + padded_i(engine, 8);
    c.exec("insert into jxc_cg_rk_zhu (dh, rq, kid, lxr, tel, fp_no, zhaiyao, wid, uid, shid, h_je, t_je, ys_je, "
           "yw_kind) select " + dh + ", " + receipt_day(engine) +
           ", 1 + (i - 1) % 50, '联系人', '021-5555', 'FP' || cast(i - 1 as varchar(12)), '摘要', 1, 0, 0, 75, 9.75, "
           "84.75, '采购入库' from " + series(engine, receipts));
    for (int k = 1; k <= 3; ++k)
        c.exec(QStringLiteral("insert into jxc_cg_rk_mx (dh, orderid, hid, jy_hjid, hkid, ckid, bmid, sellid, h_sl, "
                              "h_je) select %1, %2, 1 + ((i - 1) * 3 + %2) % 300, 1, 1, 1, 1, 1, 2, 25 from %3")
                   .arg(dh)
                   .arg(k)
                   .arg(series(engine, receipts)));
    t.commit();
    if (engine == db::Engine::Postgres) c.exec("vacuum analyze");
}

tl::doclist::ListQuery listQuery(const QString& goodsText) {
    tl::doclist::ListFilterValues values{kFirstDay, kFirstDay.addYears(1).addDays(-1), {}};
    if (!goodsText.isEmpty()) values.texts.insert("Edit_hp_info", goodsText);
    return build_list_query(tl::purchasing::purchase_receipt_list(), values,
                            "select autoid from csys_wd where code like '1001%'");
}

// The header rows of the list's dates, its first and the day after its last.
const QByteArray kBareQuery =
    "select dh, rq, kid, lxr, tel, fp_no, fk_rq, h_je, t_je, zk_je, ys_je, wid, uid, shid, "
    "shrq, zhaiyao, ss_je, ws_je, dhzk_je from jxc_cg_rk_zhu where rq >= ? and rq < ?";

// The list query's rows read as the list window reads them; returns the median.
double timeList(db::Connection& c, const tl::doclist::ListQuery& q, int runs, int& rows) {
    db::Dataset list(&c);
    return medianMs(runs, [&](int) {
        list.open(q.sql, q.params);
        rows = list.recordCount();
    });
}

// The first page as the list window shows it, before the rest is read.
double timeFirstPage(db::Connection& c, const tl::doclist::ListQuery& q, int runs) {
    db::Dataset list(&c);
    auto* pages = new db::DatasetPages(list, kListPage);
    return medianMs(runs, [&](int) { pages->open(q.sql + q.order, q.params); });
}

// The footer's sums over every row of the list, which the window reads with the first page.
double timeSums(db::Connection& c, const tl::doclist::ListQuery& q, int runs) {
    return medianMs(runs, [&](int) { c.select("select sum(h_je), sum(ys_je) from (" + q.sql + ") S", q.params); });
}

}  // namespace

int main(int argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication app(argc, argv);
    const Options args(app.arguments());
    const int receipts = args.count("--receipts", 10000);
    const int runs = args.count("--runs", 5);
    const double maxMs = args.limit("--max-ms", 1000);
    return run_on_account_sets(
        "document_list_bench", "a list", maxMs, [&](const BenchEngine& engine, db::Connection& c) {
            fill(c, receipts);
            int all = 0;
            int found = 0;
            const double list = timeList(c, listQuery({}), runs, all);
            const double filtered = timeList(c, listQuery(QStringLiteral("货品7")), runs, found);
            const double firstPage = timeFirstPage(c, listQuery({}), runs);
            const double sums = timeSums(c, listQuery({}), runs);
            const auto floor = engine.openFloor(engine.database);
            const tl::doclist::ListQuery q = listQuery({});
            const FloorRow dates{text(q.params[0].toString()), text(q.params[1].toString())};
            floor->prepare(0, kBareQuery);
            int bareRows = 0;
            const double bare = medianMs(runs, [&](int) { bareRows = floor->run(0, dates); });
            if (bareRows != all) throw std::runtime_error("the bare query read other rows than the list");
            floor->prepare(1, q.sql.toUtf8());
            const double listFloor = medianMs(runs, [&](int) { floor->run(1, dates); });
            std::printf(
                "%s: %d receipts listed in %.1f ms; the list statement on the client library %.1f ms; "
                "bare query of the same rows %.1f ms; ratio %.2f\n",
                engine.label.c_str(), all, list, listFloor, bare, list / bare);
            floor->prepare(2, kBareQuery + " order by rq, dh limit 101");
            const double bareFirst = medianMs(runs, [&](int) { floor->run(2, dates); });
            std::printf("%s: the list window's first %d rows in %.1f ms (bare %.1f ms), its footer's sums in %.1f ms\n",
                        engine.label.c_str(), kListPage, firstPage, bareFirst, sums);
            std::printf("%s: with a goods filter, %d receipts in %.1f ms; ratio %.2f\n", engine.label.c_str(), found,
                        filtered, filtered / bare);
            return list;
        });
}
