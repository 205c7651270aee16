#pragma once
// The frame of the benchmarks that time the client's routines: on each engine a fresh
// account set, the measurement, and the program's exit status.
#include "bench_engines.h"
#include "rewrite.h"

#include "bench_timing.h"
#include "server/account_sets.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace bench {

// The rows 1..count as `i`: generate_series on PostgreSQL, a recursive CTE on SQLite.
inline QString series(tl::db::Engine engine, int count) {
    if (engine == tl::db::Engine::Postgres) return QStringLiteral("generate_series(1, %1) S(i)").arg(count);
    return QStringLiteral(
               "(with recursive S(i) as (select 1 union all select i + 1 from S where i < %1) "
               "select i from S) S")
        .arg(count);
}

// Runs `measure` on each engine with a fresh account set open on the connection it gets;
// `measure` prints its figures and returns the time held against `maxMs` (0: none).
// Returns 1, after a line on standard error naming `program`, when an error stopped it or
// a time passed `maxMs` ("<program>: <what> took ..."); else 0.
inline int run_on_account_sets(const char* program, const char* what, double maxMs,
                               const std::function<double(const BenchEngine&, tl::db::Connection&)>& measure) {
    QTemporaryDir dir;
    double slowest = 0;
    try {
        for (const auto& engine : engines(dir.path())) {
            tl::db::Connection c;
            c.open(engine->database);
            tl::server::apply_account_set_schema(c);
            slowest = std::max(slowest, measure(*engine, c));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
        return 1;
    }
    if (maxMs > 0 && slowest > maxMs) {
        std::fprintf(stderr, "%s: %s took %.3f ms, more than %.3f ms\n", program, what, slowest, maxMs);
        return 1;
    }
    return 0;
}

// The floor of a benchmark that writes: a copy of the benchmark's database (the account set's
// schema and the rows `fill` writes, then whatever else the product's database holds) into
// which the rows each run of the product wrote are written again (rewrite.h).
class RewriteFloor {
public:
    RewriteFloor(const BenchEngine& engine, const std::function<void(tl::db::Connection&)>& fill)
        : copy_(engine.label, engine.server, engine.openFloor), rewrite_(engine.database, made(copy_.database, fill)) {
        timedRun();  // what setting up left different (times of day)
    }
    // After a run of the product: finds what it wrote, writes it again and returns the
    // milliseconds of the writing; `afterWrite` (timed by the caller) writes what was set
    // aside; throws when the two databases then differ.
    double timedRun(const std::function<void()>& afterWrite = {}) {
        rewrite_.takeWritten();
        const double ms = timedMs([&] { rewrite_.write(); });
        if (afterWrite) afterWrite();
        rewrite_.check();
        return ms;
    }
    // The copy, for a floor of the caller's own statements.
    const tl::db::ConnectionSettings& database() const { return copy_.database; }
    // A table the caller's floor writes (Rewrite::setAside).
    void setAside(const QByteArray& table) { rewrite_.setAside(table); }

    // After the warm-up, on PostgreSQL: the statistics of the product's database (on
    // `product`) and of the copy gathered, so the timed runs plan as on a server that has run
    // a while. Without them a statement planned one way in the first runs and another once
    // autovacuum had analyzed, in the middle of the timed ones.
    void settle(tl::db::Connection& product) {
        if (product.engine() != tl::db::Engine::Postgres) return;
        product.exec(QStringLiteral("analyze"));
        tl::db::Connection c;
        c.open(copy_.database);
        c.exec(QStringLiteral("analyze"));
    }

private:
    static const tl::db::ConnectionSettings& made(const tl::db::ConnectionSettings& database,
                                                  const std::function<void(tl::db::Connection&)>& fill) {
        tl::db::Connection c;
        c.open(database);
        tl::server::apply_account_set_schema(c);
        fill(c);
        return database;
    }
    BenchEngine copy_;
    Rewrite rewrite_;
};

}  // namespace bench
