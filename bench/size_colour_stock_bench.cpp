// How fast the size-colour stock of one goods item opens over a long-kept ledger: 1,000,000
// size-colour movement rows in a fresh account set on each engine (10,000 goods items in
// ten colours and ten sizes over two warehouses, receipts and issues in turn), then the
// one-item stock as its dialog opens it: the goods read, the procedure called and its rows
// held in the dialog's dataset. Next to it the floor: the bare statement that reads the
// item's stock by warehouse, attribute, colour and size, prepared once and run by the
// engine's own client library (sqlite3, libpq), without turning sizes into columns.
// Prints the medians of the runs and the ratio.
//   size_colour_stock_bench [--goods N] [--movements N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when the median opening took longer than --max-ms (500 unless given; 0: none).
#include "bench_account_sets.h"
#include "bench_timing.h"

#include "platform/db/dataset.h"
#include "platform/os/process_setup.h"
#include "server/sizecolour/stock_procedures.h"

#include <QCoreApplication>
#include <cstdio>

namespace db = tl::db;
using namespace bench;

namespace {

// Goods kept by size and colour, their groups, two warehouses and the movements: row i is
// item i % goods, then warehouse, colour and size in turn, 5 received or 3 issued.
void fill(db::Connection& c, int goods, int movements) {
    db::Transaction t(c);
    c.exec("insert into zl_ck (name) values ('主仓'), ('二仓')");
    c.exec("insert into zl_zuco (name) values ('十色')");
    c.exec("insert into zl_zucm (name) values ('十码')");
    c.exec("insert into zl_color (code, name) select cast(i as varchar(10)), '色' || cast(i as varchar(10)) from " +
           series(c.engine(), 10));
    c.exec("insert into zl_chima (code, name) select cast(i as varchar(10)), 'S' || cast(i as varchar(10)) from " +
           series(c.engine(), 10));
    c.exec("insert into zl_colorzu (zuid, colorid) select Z.autoid, C.autoid from zl_zuco Z, zl_color C");
    c.exec("insert into zl_chimazu (zuid, chimaid) select Z.autoid, M.autoid from zl_zucm Z, zl_chima M");
    c.exec(
        "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, bit_cc, zucoid, zucmid) "
        "select 'HP' || cast(i as varchar(10)), '货品' || cast(i as varchar(10)), 1, 1, 1, 1, 1, "
        "(select autoid from zl_zuco), (select autoid from zl_zucm) from " +
        series(c.engine(), goods));
    const auto first = [&](const char* table) {
        return c.scalar(QStringLiteral("select min(autoid) from %1").arg(table)).toString();
    };
    const QString item = QStringLiteral("(i % %1)").arg(goods);
    const QString turn = QStringLiteral("(i / %1)").arg(goods);
    c.exec(
        QStringLiteral("insert into jxc_kucun_cc (hid, ckid, hkid, colorid, chimaid, sl, doc_kind, dh, mxid) "
                       "select %1 + %2, %3 + %4 % 2, %5, %6 + (%4 / 2) % 10, %7 + (%4 / 20) % 10, "
                       "case when i % 2 = 0 then 5 else -3 end, 'jxc_qtru', 'QR' || cast(i as varchar(10)), i from %8")
            .arg(first("zl_hp"), item, first("zl_ck"), turn, first("zl_hk"), first("zl_color"), first("zl_chima"),
                 series(c.engine(), movements)));
    t.commit();
    if (c.engine() == db::Engine::Postgres) c.exec("vacuum analyze");
    else c.exec("analyze");
}

}  // namespace

int main(int argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication app(argc, argv);
    const Options args(app.arguments());
    const int goods = args.count("--goods", 10000);
    const int movements = args.count("--movements", 1000000);
    const int runs = args.count("--runs", 5);
    const double maxMs = args.limit("--max-ms", 500);
    tl::server::register_procedures();
    return run_on_account_sets(
        "size_colour_stock_bench", "the one-item size-colour stock", maxMs,
        [&](const BenchEngine& engine, db::Connection& c) {
            fill(c, goods, movements);
            std::printf("%s: %d movement rows\n", engine.label.c_str(),
                        c.scalar("select count(*) from jxc_kucun_cc").toInt());
            const QString code = QStringLiteral("HP%1").arg(goods / 2);
            const qint64 hid = c.scalar("select autoid from zl_hp where h_code = ?", {code}).toLongLong();
            db::Dataset stock(&c);
            int rows = 0;
            const double ms = medianMs(runs, [&](int) {
                c.select(
                    "select H.h_code, H.h_name, H.h_xh, P.name from zl_hp H join zl_h_pinpai P "
                    "on P.autoid = H.h_pid where H.h_code = ?",
                    {code});
                stock.openProcedure("jxc_cc_kcsl_one", {code, QString(), QString()});
                rows = stock.recordCount();
            });
            const auto floor = engine.openFloor(engine.database);
            floor->prepare(0, tl::server::sizecolour::item_stock_statement().toUtf8());
            const double floorMs = medianMs(runs, [&](int) { floor->run(0, {integer(hid)}); });
            std::printf(
                "%s: one-item size-colour stock, %d rows of %d columns in %.1f ms (median); floor %.1f ms; "
                "ratio %.2f\n",
                engine.label.c_str(), rows, stock.fieldCount(), ms, floorMs, ms / floorMs);
            return ms;
        });
}
