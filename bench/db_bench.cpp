// The database layer's cost next to the engine's floor (the sqlite3 C API, libpq with
// prepared statements) and, where it applies, plain QSqlQuery doing the same work.
// Every run of every side starts on a fresh table with fresh connections, and the sides
// take turns run by run, so no side inherits another's rows, caches or place in the
// order. Values are built before the timing: what is timed is the database work. Prints
// min, median and max of the runs and each side's median as a ratio to the floor's.
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server.
//   db_bench [--runs N] [--warmup N] [--scale F] [--case TEXT]
// F < 1 shrinks every case; TEXT picks the cases whose names hold it.
#include "bench_cases.h"
#include "bench_engines.h"

#include "platform/db/connection.h"
#include "platform/os/process_setup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace db = tl::db;
using namespace bench;

namespace {

struct Options {
    int runs = 5;
    int warmup = 1;  // runs of each side before the counted ones
    double scale = 1;
    QString only;  // cases whose names hold this text; all when empty
};

Options readOptions(const QStringList& args) {
    Options o;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--runs") o.runs = qMax(1, args[i + 1].toInt());
        else if (args[i] == "--warmup") o.warmup = qMax(0, args[i + 1].toInt());
        else if (args[i] == "--scale") o.scale = qBound(0.0001, args[i + 1].toDouble(), 1.0);
        else if (args[i] == "--case") o.only = args[i + 1];
    }
    return o;
}

// One run of one side on a fresh table; the milliseconds its body took.
double timeSide(const BenchEngine& engine, const Case& c, const Side& side, const GoodsRows& goods) {
    db::Connection conn;
    conn.open(engine.database);
    conn.exec("drop table if exists " + c.table);
    conn.exec(c.schema);
    const auto floor = engine.openFloor(engine.database);
    Session session{conn, *floor, goods};
    QElapsedTimer clock;
    clock.start();
    side.body(session);
    const double ms = clock.nsecsElapsed() / 1e6;
    const int rows = conn.scalar("select count(*) from " + c.table).toInt();
    if (rows != c.rowsAfter)
        throw std::runtime_error(side.name + " left " + std::to_string(rows) + " rows in " + c.table.toStdString());
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Timings {
    const Side* side;
    std::vector<double> ms;
};

std::vector<Timings> timeCase(const BenchEngine& engine, const Case& c, const GoodsRows& goods, const Options& o) {
    std::vector<Timings> all;
    for (const Side& side : c.sides) all.push_back({&side, {}});
    for (int run = -o.warmup; run < o.runs; ++run)
        for (Timings& t : all) {
            const double ms = timeSide(engine, c, *t.side, goods);
            if (run >= 0) t.ms.push_back(ms);
        }
    return all;
}

// The table of one case, and its ratios for the summary.
void report(const BenchEngine& engine, const Case& c, const std::vector<Timings>& all, std::vector<std::string>& ratios) {
    std::printf("\n%s: %s (%zu runs)\n", engine.label.c_str(), c.name.c_str(), all.front().ms.size());
    const double floor = median(all.back().ms);
    const auto plain = std::find_if(all.begin(), all.end(), [](const Timings& t) { return t.side->name == kPlainSide; });
    for (const Timings& t : all) {
        const double m = median(t.ms);
        std::printf("  %-24s min %9.2f ms  median %9.2f ms  max %9.2f ms  %6.2f x floor", t.side->name.c_str(),
                    *std::min_element(t.ms.begin(), t.ms.end()), m, *std::max_element(t.ms.begin(), t.ms.end()),
                    m / floor);
        if (plain != all.end()) std::printf("  %6.2f x %s", m / median(plain->ms), kPlainSide.c_str());
        std::printf("\n");
        if (&t == &all.back() || t.side->name == kPlainSide) continue;
        char line[256];
        std::snprintf(line, sizeof line, "ratio %s / %s / %s: %.2f x floor", engine.label.c_str(), c.name.c_str(),
                      t.side->name.c_str(), m / floor);
        std::string text = line;
        if (plain != all.end()) {
            std::snprintf(line, sizeof line, ", %.2f x %s", m / median(plain->ms), kPlainSide.c_str());
            text += line;
        }
        ratios.push_back(text);
    }
}

}  // namespace

int main(int argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication app(argc, argv);
    const Options options = readOptions(app.arguments());
    registerBenchProcedure();
    const GoodsRows goods = makeGoods(std::max(1, int(100000 * options.scale)));
    QTemporaryDir dir;
    std::vector<std::string> ratios;
    try {
        for (const auto& engine : engines(dir.path()))
            for (const Case& c : makeCases(options.scale))
                if (QString::fromStdString(c.name).contains(options.only))
                    report(*engine, c, timeCase(*engine, c, goods, options), ratios);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "db_bench: %s\n", e.what());
        return 1;
    }
    std::printf("\n");
    for (const std::string& r : ratios) std::printf("%s\n", r.c_str());
    return 0;
}
