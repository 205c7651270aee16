// Procedure calls and opening 10,000 rows through the database layer, each next to plain
// QSqlQuery doing the same statements; prints the layer's cost as a ratio to the plain one.
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server.
#include "platform/db/dataset.h"
#include "platform/db/procedures.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <map>

namespace db = tl::db;

namespace {

const char* kProcInsert = "insert into bench_log (kind) values (?)";
const char* kProcSelect = "select count(*) from bench_log where kind = ?";
const char* kOpen = "select * from bench_rows";

struct EngineSetup {
    QString label;
    db::ConnectionSettings server;
    QString dbName;
    std::unique_ptr<db::Connection> conn;

    ~EngineSetup() {
        if (!conn) return;
        conn->close();
        db::server_admin::dropDatabase(server, dbName);
    }
};

std::unique_ptr<EngineSetup> makeEngine(const QString& label, db::ConnectionSettings server) {
    auto e = std::make_unique<EngineSetup>();
    e->label = label;
    e->server = server;
    e->dbName = "bench_" + QUuid::createUuid().toString(QUuid::Id128).left(10);
    db::server_admin::createDatabase(server, e->dbName);
    server.database = e->dbName;
    e->conn = std::make_unique<db::Connection>();
    e->conn->open(server);
    e->conn->exec(
        "create table bench_log (kind varchar(10));"
        "create table bench_rows (autoid integer primary key, code varchar(20), name varchar(40), "
        "qty numeric(18,4), rq timestamp, bit_en integer);"
        "insert into bench_rows with recursive n(i) as (select 1 union all select i + 1 from n where i < 10000) "
        "select i, 'G' || i, 'goods name ' || i, i * 1.5, '2024-01-05 10:00:00', i % 2 from n");
    e->conn->select(kOpen);  // warm caches, so that the first benchmark pays no more than the next
    return e;
}

void registerProcedure() {
    db::ProcRegistry::instance().add({"bench_proc", {{"@kind"}, {"@n", true}}, [](db::ProcContext& ctx) {
                                          ctx.conn.exec(kProcInsert, {ctx.arg(0)});
                                          ctx.setOutput(1, ctx.conn.scalar(kProcSelect, {ctx.arg(0)}));
                                      }});
}

void check(bool ok, const QSqlQuery& q) {
    if (!ok) throw std::runtime_error(q.lastError().text().toStdString());
}

void layerCall(benchmark::State& state, db::Connection* c) {
    for (auto _ : state) benchmark::DoNotOptimize(db::call(*c, "bench_proc", {"k"}).outputs);
}

// What the procedure does, written out on QSqlQuery: a transaction, the insert, the select.
void plainCall(benchmark::State& state, db::Connection* c) {
    const QString begin = c->engine() == db::Engine::Sqlite ? "BEGIN IMMEDIATE" : "BEGIN";
    for (auto _ : state) {
        QSqlQuery q(c->database());
        check(q.exec(begin), q);
        QSqlQuery ins(c->database());
        check(ins.prepare(kProcInsert), ins);
        ins.addBindValue("k");
        check(ins.exec(), ins);
        QSqlQuery sel(c->database());
        check(sel.prepare(kProcSelect), sel);
        sel.addBindValue("k");
        check(sel.exec() && sel.next(), sel);
        benchmark::DoNotOptimize(sel.value(0));
        check(q.exec("COMMIT"), q);
    }
}

void layerOpen(benchmark::State& state, db::Connection* c) {
    for (auto _ : state) {
        db::Dataset ds(c);
        ds.setSql(kOpen);
        ds.open();
        benchmark::DoNotOptimize(ds.recordCount());
    }
}

void plainOpen(benchmark::State& state, db::Connection* c) {
    for (auto _ : state) {
        QSqlQuery q(c->database());
        q.setForwardOnly(true);
        check(q.exec(kOpen), q);
        const int n = q.record().count();
        QVector<QVariantList> rows;
        while (q.next()) {
            QVariantList row;
            row.reserve(n);
            for (int i = 0; i < n; ++i) row.append(q.value(i));
            rows.append(std::move(row));
        }
        benchmark::DoNotOptimize(rows.size());
    }
}

// Keeps each run's time so the ratios can be printed after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerProcedure();
    QTemporaryDir dir;
    std::vector<std::unique_ptr<EngineSetup>> engines;
    db::ConnectionSettings sqlite;
    sqlite.sqliteFolder = dir.path();
    engines.push_back(makeEngine("sqlite", sqlite));
    if (!qEnvironmentVariable("TL_PG_HOST").isEmpty()) {
        db::ConnectionSettings pg;
        pg.engine = db::Engine::Postgres;
        pg.host = qEnvironmentVariable("TL_PG_HOST");
        pg.port = qEnvironmentVariableIntValue("TL_PG_PORT") ? qEnvironmentVariableIntValue("TL_PG_PORT") : 5432;
        pg.user = qEnvironmentVariable("TL_PG_USER");
        pg.password = qEnvironmentVariable("TL_PG_PASSWORD");
        engines.push_back(makeEngine("postgres", pg));
    }
    const std::pair<const char*, void (*)(benchmark::State&, db::Connection*)> cases[] = {
        {"call/layer", layerCall}, {"call/plain", plainCall}, {"open10k/layer", layerOpen}, {"open10k/plain", plainOpen}};
    for (const auto& e : engines)
        for (const auto& [name, fn] : cases)
            benchmark::RegisterBenchmark((e->label.toStdString() + "/" + name).c_str(), fn, e->conn.get())
                ->Unit(benchmark::kMicrosecond);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& e : engines) {
        for (const char* what : {"call", "open10k"}) {
            const std::string base = e->label.toStdString() + "/" + what;
            const double layer = reporter.times[base + "/layer"], plain = reporter.times[base + "/plain"];
            if (plain > 0) std::printf("ratio %s: %.2f (layer / plain QSqlQuery)\n", base.c_str(), layer / plain);
        }
    }
    benchmark::Shutdown();
    return 0;
}
