// How fast the current-stock query and the stock amount report answer over a long-kept
// ledger: 1,000,000 movement rows in a fresh account set on each engine, half of them
// batches received (50 for each of 10,000 goods items, over two warehouses) and half the
// consumptions that used them up, first in first out, so that the two newest batches of
// each item still hold stock. Each report's default type runs as its window's 查询 does,
// from reading the type's definition to holding every row: the current stock through the
// window's query, the amount through the window's background fetch (a connection of its
// own, kept from run to run). Next to each, the floor: the same statement, prepared once,
// run and every row held by the engine's own client library (sqlite3, libpq). Prints the
// medians of the runs and the ratios.
//   stock_reports_bench [--goods N] [--batches N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a report's median took longer than --max-ms (1000 unless given; 0: none).
#include "bench_account_sets.h"
#include "bench_timing.h"

#include "platform/db/dataset.h"
#include "platform/os/process_setup.h"
#include "reportengine/composition.h"
#include "reportengine/reading_statement.h"
#include "reportengine/report_definition.h"
#include "reports/background_fetch.h"
#include "reports/stock_reports.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cstdio>

namespace db = tl::db;
using namespace bench;

namespace {

// Day `i` % 365 of 2024 as a date-time.
QString dayOfYear(db::Engine engine) {
    if (engine == db::Engine::Postgres) return QStringLiteral("timestamp '2024-01-01' + (i % 365) * interval '1 day'");
    return QStringLiteral("datetime('2024-01-01', '+' || (i % 365) || ' days')");
}

// Goods, two warehouses, the batches and their consumptions, each row recording what the
// ledger records of its document (date, business kind, summary, outlet, maker, department,
// employee, memo; a consumption also its line's batch number and expiry date); every batch
// but the two newest of its item used up, those two holding 7 of their 10 each.
void fill(db::Connection& c, int goods, int batches) {
    db::Transaction t(c);
    c.exec("insert into zl_ck (name) values ('主仓'), ('二仓')");
    c.exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) values ('Y01', 1, 1, '张三')");
    c.exec(
        "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid) select 'HP' || cast(i as varchar(10)), "
        "'货品' || cast(i as varchar(10)), 1, 1, 1, 1 from " +
        series(c.engine(), goods));
    const QString firstGoods = c.scalar("select min(autoid) from zl_hp").toString();
    const QString firstStore = c.scalar("select min(autoid) from zl_ck").toString();
    const QString attribute = c.scalar("select min(autoid) from zl_hk").toString();
    const QString department = c.scalar("select min(autoid) from zl_bumen").toString();
    const QString employee = c.scalar("select min(autoid) from zl_yg").toString();
    const QString perItem = QString::number(batches / goods);
    const QString item = QStringLiteral("((i - 1) % %1)").arg(goods);
    const QString batchOfItem = QStringLiteral("((i - 1) / %1)").arg(goods);
    const QString used = QStringLiteral("case when %1 < %2 - 2 then 10 else 3 end").arg(batchOfItem, perItem);
    c.exec(QStringLiteral("insert into jxc_kucun (picino, hid, ckid, hkid, h_sl, h_sl_c, h_dj, h_pihao, h_scrq, "
                          "h_yxrq, doc_kind, dh, orderid, doc_rq, yw_kind, zhaiyao, wid, uid, bmid, sellid, h_memo) "
                          "select 'B' || cast(i as varchar(10)), %1 + %2, %3 + %2 % 2, %4, 10, %5, 1 + i % 7, '', "
                          "'2000-01-01 00:00:00', '2000-01-01 00:00:00', 'jxc_cg_rk', 'BD' || cast(i as varchar(10)), "
                          "i, %6, '采购入库', '', 1, 1, %7, %8, '' from %9")
               .arg(firstGoods, item, firstStore, attribute, used, dayOfYear(c.engine()), department, employee,
                    series(c.engine(), batches)));
    c.exec(
        "insert into jxc_kucun_xh (picino, hid, ckid, hkid, sl, h_dj, doc_kind, dh, orderid, doc_rq, yw_kind, "
        "zhaiyao, wid, uid, bmid, sellid, h_memo, h_pihao, h_yxrq) "
        "select picino, hid, ckid, hkid, h_sl_c, h_dj, 'jxc_xs_ck', 'XD' || cast(orderid as varchar(10)), orderid, "
        "doc_rq, '销售出库', '', wid, uid, bmid, sellid, '', h_pihao, h_yxrq from jxc_kucun");
    t.commit();
    if (c.engine() == db::Engine::Postgres) c.exec("vacuum analyze");
    else c.exec("analyze");
}

// The statement of the window's default type, with the condition its controls give as
// they open (no text typed, level 一级).
QString statement(db::Connection& c, const QString& windowClass) {
    const tl::reports::ReportWindowKind& kind = *tl::reports::stock_report_kind(windowClass);
    const auto definition = tl::reportengine::read_definition(c, kind.definitions, kind.defaultType);
    if (!definition) throw db::DbError("no definition for " + windowClass);
    const QString condition =
        build_condition(kind.conditionRules(), {}, tl::reportengine::SqlLiteral(c.engine() == db::Engine::Postgres));
    return tl::reportengine::compose(kind.composition, definition->sql, condition, definition->groupstr) +
           kind.orderTail;
}

// The window's background fetch, from its start until the rows are handed over; the fetch
// keeps its connection from one run to the next, as the window does while it is open.
int fetchedRows(tl::reports::BackgroundFetch& fetch, const db::ConnectionSettings& database, const QString& sql) {
    QEventLoop loop;
    int rows = -1;
    QString error;
    QObject::connect(&fetch, &tl::reports::BackgroundFetch::arrived, &loop, [&](const db::ResultSet& r) {
        rows = int(r.rows.size());
        loop.quit();
    });
    QObject::connect(&fetch, &tl::reports::BackgroundFetch::failed, &loop, [&](const QString& text) {
        error = text;
        loop.quit();
    });
    fetch.start(database, sql);
    loop.exec();
    if (!error.isEmpty()) throw db::DbError(error);
    return rows;
}

// The floor's median for the statement, prepared as statement `id` outside the timed runs.
double floorMs(Floor& floor, int id, const QString& sql, int runs) {
    floor.prepare(id, sql.toUtf8());
    return medianMs(runs, [&](int) { floor.run(id, {}); });
}

void report(const BenchEngine& engine, const char* what, int rows, double ms, double floorMs) {
    std::printf("%s: %s, %d rows in %.1f ms (median); floor %.1f ms; ratio %.2f\n", engine.label.c_str(), what, rows,
                ms, floorMs, ms / floorMs);
}

}  // namespace

int main(int argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication app(argc, argv);
    const Options args(app.arguments());
    const int goods = args.count("--goods", 10000);
    const int batches = args.count("--batches", 500000);
    const int runs = args.count("--runs", 5);
    const double maxMs = args.limit("--max-ms", 1000);
    return run_on_account_sets(
        "stock_reports_bench", "a stock report", maxMs, [&](const BenchEngine& engine, db::Connection& c) {
            fill(c, goods, batches);
            const int movements = c.scalar(
                                       "select (select count(*) from jxc_kucun) + "
                                       "(select count(*) from jxc_kucun_xh)")
                                      .toInt();
            std::printf("%s: %d movement rows\n", engine.label.c_str(), movements);
            const QString stockWindow = QStringLiteral("Tfrm_jxc_kucunrep");
            const QString amountWindow = QStringLiteral("Tfrm_jxc_kucunjerep");
            const auto floor = engine.openFloor(engine.database);
            int rows = 0;
            db::Dataset query(&c);
            const double stock = medianMs(runs, [&](int) {
                const QString sql = statement(c, stockWindow);
                tl::reportengine::run_reading_statement(c, sql, [&] { query.open(sql); });
                rows = query.recordCount();
            });
            report(engine, "current stock", rows, stock, floorMs(*floor, 0, statement(c, stockWindow), runs));
            tl::reports::BackgroundFetch fetch;
            const double amount =
                medianMs(runs, [&](int) { rows = fetchedRows(fetch, engine.database, statement(c, amountWindow)); });
            report(engine, "stock amount", rows, amount, floorMs(*floor, 1, statement(c, amountWindow), runs));
            return std::max(stock, amount);
        });
}
