// What handing a big list's rows over costs on PostgreSQL, apart from the report's joins:
// the bare rows of a year on the report benchmark's account set (report_fill.h) — the
// approved sales deliveries' lines joined to their headers, and the stock history's rows,
// keys in place of names, no order — read
//   layer:       through the layer into a dataset, in a read transaction, as a report's 查询 reads;
//   libpq whole: by libpq alone, the whole result at once, every cell's text and length read;
//   libpq rows:  by libpq one row at a time (single-row mode), as the driver reads a
//                forward-only query, every cell read alike.
// The three take turns run by run; prints each one's median and the layer's ratio to both,
// and the median of the program's own processor time in the layer's and libpq's row-by-row
// runs (what the client spends, apart from waiting for the server; steadier under load).
//   bare_rows_bench [--lines N] [--runs N] [--set NAME]
// --lines: lines of purchase receipts and of sales deliveries each (400,000 unless given);
// --set: the account set is the database NAME, filled the first time and kept, so that a
// later run (under a profiler) times the reading alone. Needs TL_PG_HOST.
#include "libpq_session.h"
#include "bench_engines.h"
#include "bench_timing.h"
#include "report_fill.h"

#include "client/register_client.h"
#include "platform/db/dataset.h"
#include "platform/os/process_setup.h"
#include "reportengine/reading_statement.h"
#include "server/account_sets.h"

#include <QCoreApplication>
#include <QDate>
#include <QUuid>
#include <cstdio>
#include <ctime>

namespace db = tl::db;

namespace {

struct Bare {
    const char* name;
    QString sql;
};

std::vector<Bare> bare_statements(const QDate& from, const QDate& to) {
    // the report's own condition on the dates of the table named `t`
    const auto range = [&](const char* t) {
        return QStringLiteral("%1.rq>='%2 00:00:00' and %1.rq<='%3 23:59:59'")
            .arg(QLatin1String(t), from.toString(Qt::ISODate), to.toString(Qt::ISODate));
    };
    return {
        {"sales delivery lines",
         "select ZH.dh, date120(ZH.rq) rq, ZH.kid, M.hid, M.ckid, M.hkid, M.h_sl, M.h_dj, M.h_je, M.t_je, "
         "M.HT_je ht_je, M.sellid, ZH.zhaiyao from jxc_xs_ck_zhu ZH join jxc_xs_ck_mx M on M.dh=ZH.dh "
         "where ZH.bit_en=1 and " +
             range("ZH")},
        {"stock history rows",
         "select date120(K.rq) rq, K.dh, K.orderid, K.yw_kind, K.hid, K.ckid, K.hkid, K.h_pihao, K.rk_sl, "
         "K.ck_sl, K.rk_je, K.ck_je, K.h_memo from vjxc_kucun_his K where " +
             range("K")},
    };
}

// Every cell's text and length read, so that no reading is left out; returns the rows.
int read_cells(const PGresult* r, qint64& bytes) {
    const int rows = PQntuples(r), columns = PQnfields(r);
    for (int i = 0; i < rows; ++i)
        for (int c = 0; c < columns; ++c)
            if (!PQgetisnull(r, i, c)) bytes += PQgetvalue(r, i, c)[0] + PQgetlength(r, i, c);
    return rows;
}

int libpq_whole(bench::LibpqSession& s, const QByteArray& sql, qint64& bytes) {
    PGresult* r = PQexec(s.handle(), sql.constData());
    const int rows = read_cells(r, bytes);
    s.check(r);
    return rows;
}

int libpq_rows(bench::LibpqSession& s, const QByteArray& sql, qint64& bytes) {
    if (!PQsendQuery(s.handle(), sql.constData()) || !PQsetSingleRowMode(s.handle())) s.fail();
    int rows = 0;
    while (PGresult* r = PQgetResult(s.handle())) {
        if (PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
            rows += read_cells(r, bytes);
            PQclear(r);
        } else {
            s.check(r);
        }
    }
    return rows;
}

// The milliseconds of processor time the program spent on `work`, and of the wall clock.
struct Spent {
    double wallMs = 0;
    double cpuMs = 0;
};
template <typename Work>
Spent spent(Work work) {
    const auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    };
    const double cpu = cpuNow();
    Spent s;
    s.wallMs = bench::timedMs(work);
    s.cpuMs = cpuNow() - cpu;
    return s;
}

// The account set `name` opened on `c`, filled unless it already was.
void open_filled(db::Connection& c, const db::ConnectionSettings& server, const QString& name, int lines) {
    const bool filled = db::server_admin::databaseExists(server, name);
    if (!filled) db::server_admin::createDatabase(server, name);
    db::ConnectionSettings set = server;
    set.database = name;
    c.open(set);
    if (filled) return;
    tl::server::apply_account_set_schema(c);
    bench::fill_report_account_set(c, lines, 10000, 100000);
    c.exec("vacuum analyze");
}

}  // namespace

int main(int argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication app(argc, argv);
    const bench::Options args(app.arguments());
    // the document kinds the fill writes are those the program registers
    tl::server::register_procedures();
    tl::client::register_client();
    const int lines = args.count("--lines", 400000);
    const int runs = args.count("--runs", 5);
    if (qEnvironmentVariable("TL_PG_HOST").isEmpty()) {
        std::printf("bare_rows_bench: no PostgreSQL server named (TL_PG_HOST), nothing timed\n");
        return 0;
    }
    const db::ConnectionSettings server = bench::postgres_server();
    const QString kept = args.text("--set");
    const QString name = kept.isEmpty() ? "bench_" + QUuid::createUuid().toString(QUuid::Id128).left(10) : kept;
    int status = 0;
    try {
        db::Connection c;
        open_filled(c, server, name, lines);
        db::ConnectionSettings set = server;
        set.database = name;
        bench::LibpqSession libpq(set);
        const QDate today = QDate::currentDate();
        for (const Bare& bare : bare_statements(today.addYears(-1).addDays(1), today)) {
            const QByteArray sql = bare.sql.toUtf8();
            db::Dataset dataset(&c);
            bench::RunTimes layer, whole, single, layerCpu, singleCpu;
            int rows = 0, layerRows = 0;
            qint64 bytes = 0;
            for (int run = 0; run <= runs; ++run) {  // run 0 warms the caches
                const Spent inLayer = spent([&] {
                    tl::reportengine::run_reading_statement(c, bare.sql, [&] { dataset.open(bare.sql); });
                });
                layerRows = dataset.recordCount();
                const double wholeMs = bench::timedMs([&] { rows = libpq_whole(libpq, sql, bytes); });
                const Spent inRows = spent([&] { libpq_rows(libpq, sql, bytes); });
                dataset.close();
                if (run == 0) continue;
                layer.ms.push_back(inLayer.wallMs);
                layerCpu.ms.push_back(inLayer.cpuMs);
                whole.ms.push_back(wholeMs);
                single.ms.push_back(inRows.wallMs);
                singleCpu.ms.push_back(inRows.cpuMs);
            }
            std::printf("%s, %d rows (%d by the layer): layer %.1f ms, libpq whole %.1f ms, libpq rows %.1f ms; "
                        "layer/whole %.2f, layer/rows %.2f; processor time: layer %.1f ms, libpq rows %.1f ms "
                        "(median of %d runs)\n",
                        bare.name, rows, layerRows, layer.median(), whole.median(), single.median(),
                        layer.median() / whole.median(), layer.median() / single.median(), layerCpu.median(),
                        singleCpu.median(), runs);
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bare_rows_bench: %s\n", e.what());
        status = 1;
    }
    if (kept.isEmpty()) db::server_admin::dropDatabase(server, name);
    return status;
}
