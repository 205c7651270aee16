// How fast every shipped report answers over a long-kept account set (report_fill.h):
// approved documents of every goods-document kind (purchase receipts and sales deliveries
// by the hundred thousand, every other kind, the assembly documents' and the POS's sales by
// the ten thousand) over 10,000 goods (a tenth kept by size and colour, a tenth by S/N) and
// the last 1,000 days, with the stock ledger rows their approval books, their cells and
// S/N numbers, the opening stock, members and their top-ups, the POS's handovers and a
// journal of money; about 1,000,000 movement rows in all, written by set-based inserts. Then, for every
// report window the client registers and every enabled type of its definition table, the
// statement its 查询 runs with the controls as the window opens (the texts and ticks its
// filters open with), read through the layer into a dataset, over the dates the window opens
// with, over the month and over the year that end today; a type whose statement the dates do
// not change (an undated type, and the types of definition tables no window reads, run as they
// are stored) is timed once, over the whole history. Next to each, the floor: the same
// statement, prepared once, run and every row held by the engine's own client library. Prints
// the rows each type read at each range, the median and the worst of the runs after a first
// (a report slower than 3 s: its one run) and the ratio to the floor, then the slowest type
// of each range.
//   report_definitions_bench [--lines N] [--other-lines N] [--money N] [--runs N] [--max-ms MS] [--only TEXT]
//                            [--statements FILE]
// --lines: lines of purchase receipts and of sales deliveries each (400,000 unless given);
// --other-lines: lines of each other kind (10,000); --money: movements of money (100,000);
// --only: time only the types whose name holds the text ("销售利润报表"), or one of the texts
// a comma parts ("销售利润报表,批次调价").
// --statements: also write each timed statement, under a comment naming its engine, type and
// range, to FILE (to read its plan by hand).
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a report's median at any range took longer than --max-ms (1000 unless given; 0: none).
#include "bench_account_sets.h"
#include "bench_timing.h"
#include "report_fill.h"
#include "report_statements.h"

#include "client/register_client.h"
#include "platform/db/dataset.h"
#include "platform/os/process_setup.h"
#include "reportengine/reading_statement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <array>
#include <functional>
#include <cstdio>

namespace db = tl::db;
using namespace bench;

namespace {

// The ranges a dated type is timed at, then the one an undated type is.
const std::array<const char*, 4> kRanges{"opening dates", "one month", "one year", "whole history"};
constexpr size_t kWholeHistory = 3;

struct Slowest {
    QString name;
    double ms = 0;
};

struct Timed {
    int rows = 0;
    RunTimes runs;
    double floorMs = 0;
};

// The times of `runs` runs after a first one; a statement whose first run took longer than
// kOnceMs is timed by that run alone, so that a slow report costs no more than one run.
constexpr double kOnceMs = 3000;
RunTimes timed_runs(int runs, const std::function<void()>& work) {
    const double once = timedMs(work);
    RunTimes t;
    if (once > kOnceMs) t.ms.push_back(once);
    else
        for (int run = 0; run < runs; ++run) t.ms.push_back(timedMs(work));
    return t;
}

// The statement through the layer into a dataset, as the window reads it, and on the floor
// as statement `id`.
Timed time_statement(db::Connection& c, Floor& floor, int id, const QString& sql, int runs) {
    Timed t;
    db::Dataset rows(&c);
    t.runs = timed_runs(runs, [&] {
        tl::reportengine::run_reading_statement(c, sql, [&] { rows.open(sql); });
        t.rows = rows.recordCount();
    });
    floor.prepare(id, sql.toUtf8());
    t.floorMs = timed_runs(runs, [&] { floor.run(id, {}); }).median();
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication app(argc, argv);
    const Options args(app.arguments());
    const int lines = args.count("--lines", 400000);
    const int otherLines = args.count("--other-lines", 10000);
    const int money = args.count("--money", 100000);
    const int runs = args.count("--runs", 3);
    const double maxMs = args.limit("--max-ms", 1000);
    const QStringList only = args.text("--only").split(',');
    QFile statements(args.text("--statements"));
    if (!statements.fileName().isEmpty() && !statements.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "report_definitions_bench: cannot write %s\n", qPrintable(statements.fileName()));
        return 1;
    }
    tl::server::register_procedures();
    tl::client::register_client();
    return run_on_account_sets(
        "report_definitions_bench", "a report", maxMs, [&](const BenchEngine& engine, db::Connection& c) {
            QElapsedTimer filling;
            filling.start();
            fill_report_account_set(c, lines, otherLines, money);
            c.exec(c.engine() == db::Engine::Postgres ? "vacuum analyze" : "analyze");
            std::printf("%s: %d movement rows (ledger and money) written in %.1f s\n", engine.label.c_str(),
                        c.scalar("select (select count(*) from jxc_kucun) + (select count(*) from jxc_kucun_xh) + "
                                 "(select count(*) from va_rijirep)")
                            .toInt(),
                        filling.elapsed() / 1000.0);
            const auto floor = engine.openFloor(engine.database);
            const QDate today = QDate::currentDate();
            const std::vector<std::vector<ReportStatement>> atRanges{
                report_statements(c, today), report_statements(c, today, DateRange{today.addMonths(-1).addDays(1), today}),
                report_statements(c, today, DateRange{today.addYears(-1).addDays(1), today})};
            std::vector<Slowest> slowest(kRanges.size());
            int id = 0;
            for (size_t k = 0; k < atRanges[0].size(); ++k) {
                if (std::none_of(only.begin(), only.end(),
                                 [&](const QString& text) { return atRanges[0][k].name.contains(text); }))
                    continue;
                const bool undated = atRanges[1][k].sql == atRanges[0][k].sql && atRanges[2][k].sql == atRanges[0][k].sql;
                for (size_t r = undated ? kWholeHistory : 0; r < (undated ? kRanges.size() : kWholeHistory); ++r) {
                    const ReportStatement& s = atRanges[undated ? 0 : r][k];
                    if (statements.isOpen())
                        statements.write(QStringLiteral("-- %1: %2 [%3]\n%4;\n")
                                             .arg(QString::fromStdString(engine.label), s.name,
                                                  QString::fromLatin1(kRanges[r]), s.sql)
                                             .toUtf8());
                    statements.flush();
                    const Timed t = time_statement(c, *floor, id++, s.sql, runs);
                    const double ms = t.runs.median();
                    std::printf("%s: %s [%s], %d rows in %.1f ms, worst %.1f ms; floor %.1f ms; ratio %.2f\n",
                                engine.label.c_str(), qPrintable(s.name), kRanges[r], t.rows, ms, t.runs.worst(),
                                t.floorMs, ms / std::max(t.floorMs, 0.001));
                    std::fflush(stdout);
                    if (ms > slowest[r].ms) slowest[r] = {s.name, ms};
                }
            }
            double slowestMs = 0;
            for (size_t r = 0; r < kRanges.size(); ++r) {
                std::printf("%s: slowest over %s: %s, %.1f ms\n", engine.label.c_str(), kRanges[r],
                            qPrintable(slowest[r].name), slowest[r].ms);
                slowestMs = std::max(slowestMs, slowest[r].ms);
            }
            return slowestMs;
        });
}
