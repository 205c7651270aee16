// How fast the S/N dialog saves a line of 1,000 S/N numbers: the rows the server prepared,
// overtyped, then 保存 as the dialog runs it (one transaction writing every changed row by
// its key, document and line, then the duplicates and the count read back), on each
// engine, next to the floor: the same rows updated by the engine's own client library in
// one transaction, their values built before the clock starts: on SQLite one prepared
// statement a row, on PostgreSQL one statement over arrays of every row's key and number.
// Prints the median and the ratio.
//   serials_bench [--serials N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save took longer than --max-ms (500 unless given; 0: none).
#include "bench_account_sets.h"
#include "bench_timing.h"

#include "platform/db/dataset.h"
#include "platform/db/postgres_array.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "serials/serial_rows.h"
#include "server/procedures.h"
#include "shell/dm.h"

#include <QApplication>

using namespace bench;

namespace {

const QString kDh = QStringLiteral("XC-BENCH");
constexpr qint64 kLine = 1;

// The S/N of row `k` in run `run`: every run types new numbers, so every row is written.
QString serial(int run, int k) { return QStringLiteral("SN-%1-%2").arg(run).arg(k, 6, 10, QChar('0')); }

// The values of run `run` for the floor, built before its clock starts.
QStringList serials_of_run(int run, int count) {
    QStringList out;
    for (int k = 0; k < count; ++k) out << serial(run, k);
    return out;
}

// SQLite, where a statement costs no round trip: one prepared update a row.
double floorRowByRow(Floor& floor, const tl::db::ResultSet& keys, int count, int runs) {
    floor.prepare(0, "update jxc_xs_ck_xlh set xlh = ? where autoid = ? and dh = ? and mxid = ?");
    std::vector<FloorRow> rows;
    return medianMs(
        runs,
        [&](int run) {
            rows.clear();
            for (int k = 0; k < count; ++k)
                rows.push_back({text(serial(run + runs + 1, k)), integer(keys.rows[k][0].toLongLong()), text(kDh),
                                integer(kLine)});
        },
        [&](int) {
            floor.exec("begin");
            for (const FloorRow& row : rows) floor.run(0, row);
            floor.exec("commit");
        });
}

// PostgreSQL, where every statement is a round trip: every row in one update over arrays.
double floorOneStatement(Floor& floor, const tl::db::ResultSet& keys, int count, int runs) {
    floor.prepare(0,
                  "update jxc_xs_ck_xlh as t set xlh = v.xlh from unnest(cast(? as integer[]), cast(? as text[])) "
                  "as v(autoid, xlh) where t.autoid = v.autoid and t.dh = ? and t.mxid = ?");
    QStringList ids;
    for (int k = 0; k < count; ++k) ids << keys.rows[k][0].toString();
    const FloorValue idArray = text(tl::db::postgresArray(ids));
    FloorRow row;
    return medianMs(
        runs,
        [&](int run) {
            row = {idArray, text(tl::db::postgresArray(serials_of_run(run + runs + 1, count))), text(kDh),
                   integer(kLine)};
        },
        [&](int) {
            floor.exec("begin");
            floor.run(0, row);
            floor.exec("commit");
        });
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Options args(app.arguments());
    const int count = args.count("--serials", 1000);
    const int runs = args.count("--runs", 5);
    const double maxMs = args.limit("--max-ms", 500);
    tl::server::register_procedures();
    return run_on_account_sets(
        "serials_bench", "an S/N save", maxMs, [&](const BenchEngine& engine, tl::db::Connection& c) {
            // the rows as <kind>_xlh_save prepares them
            for (int k = 0; k < count; ++k)
                c.exec("insert into jxc_xs_ck_xlh (dh, mxid, xlh, sl) values (?, ?, '', 1)", {kDh, kLine});
            tl::shell::TDM dm;
            tl::shell::DM = &dm;
            dm.adoc_main->open(engine.database);
            tl::ui::MessageScript messages;
            QWidget dialog;
            tl::serials::SerialRows rows(&dialog, {"jxc_xs_ck_xlh", "jxc_xs_ck_zhu", false});
            const double routine = medianMs(
                runs,
                [&](int run) {
                    rows.show(kDh, kLine);
                    QAbstractItemModel* model = rows.grid()->model();
                    for (int k = 0; k < count; ++k) model->setData(model->index(k, 0), serial(run, k));
                },
                [&](int) { rows.save(count); });
            const tl::db::ResultSet keys =
                c.select("select autoid from jxc_xs_ck_xlh where dh = ? and mxid = ? order by autoid", {kDh, kLine});
            const auto floor = engine.openFloor(engine.database);
            const double bare = engine.server.engine == tl::db::Engine::Postgres
                                    ? floorOneStatement(*floor, keys, count, runs)
                                    : floorRowByRow(*floor, keys, count, runs);
            tl::shell::DM = nullptr;
            std::printf("%s: %d S/N numbers saved in %.1f ms; floor %.1f ms; ratio %.2f\n", engine.label.c_str(), count,
                        routine, bare, routine / bare);
            return routine;
        });
}
