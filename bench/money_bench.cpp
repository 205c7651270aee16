// How fast the money windows answer over a long-kept journal: 1,000,000 movements of
// money in a fresh account set on each engine (bank transfers, other income, expenses,
// receivable settlements, prepayments and advances over ten accounts and three years),
// then, as the windows read them through the layer:
// - the account balances at the last day (every movement summed by account);
// - the journal of one day with each movement's running balance (what came before the
//   day summed by account, the day's movements summed in order);
// - the settlement picker of a supplier with 10,000 outstanding purchase receipts among
//   100,000.
// Next to each, the floor: the same statement, prepared once and run by the engine's own
// client library (sqlite3, libpq), every row held. Prints the medians and the ratios.
//   money_bench [--movements N] [--receipts N] [--runs N] [--max-ms MS] [--picker-max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1 when
// the balances or the journal took longer than --max-ms (1000 unless given) or the picker
// longer than --picker-max-ms (500); 0: none.
#include "bench_account_sets.h"
#include "bench_timing.h"
#include "money_journal_fill.h"

#include "money/journal_queries.h"
#include "money/settlement_kind.h"
#include "platform/db/dataset.h"
#include "platform/os/process_setup.h"

#include <QCoreApplication>
#include <cstdio>

namespace db = tl::db;
using namespace bench;

namespace {

constexpr int kDays = 1000;
const QDate kFirstDay(2024, 1, 1);

// Purchase receipts of ten suppliers, `count` in all; only the first supplier's still owe.
void fill_receipts(db::Connection& c, int count) {
    db::Transaction t(c);
    c.exec(
        "insert into zl_qy_gys (K_code, K_name, qyid) select 'G' || cast(i as varchar(10)), '供应商' || "
        "cast(i as varchar(10)), 1 from " +
        series(c.engine(), 10));
    c.exec(QStringLiteral("insert into jxc_cg_rk_zhu (dh, rq, kid, wid, uid, bit_en, ys_je, ws_je) "
                          "select 'RK' || cast(i as varchar(10)), %1, (select min(autoid) from zl_qy_gys) + i % 10, "
                          "1, 1, 1, 100, case when i % 10 = 0 then 100 else 0 end from %2")
               .arg(moment_of_i(c.engine(), kFirstDay.toString(Qt::ISODate), kDays), series(c.engine(), count)));
    t.commit();
}

struct Measured {
    int rows = 0;
    double ms = 0;
    double floorMs = 0;
};

// The layer reading the statement into a dataset, as a window does, and the floor.
Measured measure(db::Connection& c, Floor& floor, int id, const QString& sql, const QVariantList& params, int runs) {
    Measured m;
    db::Dataset rows(&c);
    m.ms = medianMs(runs, [&](int) {
        rows.open(sql, params);
        m.rows = rows.recordCount();
    });
    FloorRow values;
    for (const QVariant& v : params)
        values.push_back(v.typeId() == QMetaType::QString ? text(v.toString()) : integer(v.toLongLong()));
    floor.prepare(id, sql.toUtf8());
    m.floorMs = medianMs(runs, [&](int) { floor.run(id, values); });
    return m;
}

void report(const BenchEngine& engine, const char* what, const Measured& m) {
    std::printf("%s: %s, %d rows in %.1f ms (median); floor %.1f ms; ratio %.2f\n", engine.label.c_str(), what, m.rows,
                m.ms, m.floorMs, m.ms / m.floorMs);
}

}  // namespace

int main(int argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication app(argc, argv);
    const Options args(app.arguments());
    const int movements = args.count("--movements", 1000000);
    const int receipts = args.count("--receipts", 100000);
    const int runs = args.count("--runs", 5);
    const double maxMs = args.limit("--max-ms", 1000);
    const double pickerMaxMs = args.limit("--picker-max-ms", 500);
    double slowestPicker = 0;
    const int status = run_on_account_sets(
        "money_bench", "the balances or the journal", maxMs, [&](const BenchEngine& engine, db::Connection& c) {
            fill_money_journal(c, movements, kFirstDay.toString(Qt::ISODate), kDays);
            fill_receipts(c, receipts);
            c.exec(c.engine() == db::Engine::Postgres ? "vacuum analyze" : "analyze");
            std::printf("%s: %d movements\n", engine.label.c_str(),
                        c.scalar("select count(*) from va_rijirep").toInt());
            const auto floor = engine.openFloor(engine.database);
            const QDate last = kFirstDay.addDays(kDays - 1);
            const tl::money::JournalQuery balances = tl::money::account_balances({last, {}, {}});
            const Measured b = measure(c, *floor, 0, balances.sql, balances.params, runs);
            report(engine, "account balances", b);
            const qint64 supplier = c.scalar("select min(autoid) from zl_qy_gys").toLongLong();
            const Measured p = measure(c, *floor, 1, tl::money::candidate_sql(tl::money::payable_settlement(), true),
                                       {supplier, QStringLiteral("%%")}, runs);
            report(engine, "settlement picker", p);
            slowestPicker = std::max(slowestPicker, p.ms);
            return b.ms;
        });
    if (status == 0 && pickerMaxMs > 0 && slowestPicker > pickerMaxMs) {
        std::fprintf(stderr, "money_bench: the settlement picker took %.3f ms, more than %.3f ms\n", slowestPicker,
                     pickerMaxMs);
        return 1;
    }
    return status;
}
