// How fast the S/N dialog saves a line of 1,000 S/N numbers: the rows the server prepared,
// overtyped, then 保存 as the dialog runs it (one transaction writing every changed row by
// its key, document and line while the document is not approved, then the filled rows
// counted and any S/N found twice read back), on each engine, next to the floor: the very
// rows the save wrote, written again the fastest way the engine allows in one transaction
// and checked row for row (rewrite.h). After the warm-up the PostgreSQL databases are
// analyzed, as the document benchmarks' are. Prints the median, the worst run and the ratios.
//   serials_bench [--serials N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save took longer than --max-ms (500 unless given; 0: none).
#include "bench_account_sets.h"
#include "bench_timing.h"

#include "platform/db/dataset.h"
#include "platform/os/process_setup.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "serials/serial_rows.h"
#include "server/procedures.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"

#include <QApplication>
#include <stdexcept>

using namespace bench;

namespace {

const QString kDh = QStringLiteral("XC-BENCH");
constexpr qint64 kLine = 1;

// The S/N of row `k` in run `run`: every run types new numbers, so every row is written.
QString serial(int run, int k) { return QStringLiteral("SN-%1-%2").arg(run).arg(k, 6, 10, QChar('0')); }

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tl::os::set_up_process();
    QApplication app(argc, argv);
    const Options args(app.arguments());
    const int count = args.count("--serials", 1000);
    const int runs = args.count("--runs", 10);
    const double maxMs = args.limit("--max-ms", 500);
    tl::server::register_procedures();
    return run_on_account_sets(
        "serials_bench", "an S/N save", maxMs, [&](const BenchEngine& engine, tl::db::Connection& c) {
            // the document not approved, and its line's rows as <kind>_xlh_save prepares them
            const auto prepared = [&](tl::db::Connection& on) {
                on.exec("insert into jxc_xs_ck_zhu (dh, rq, kid, wid, uid) values (?, '2026-12-16 00:00:00', 1, 1, 1)",
                        {kDh});
                for (int k = 0; k < count; ++k)
                    on.exec("insert into jxc_xs_ck_xlh (dh, mxid, xlh, sl) values (?, ?, '', 1)", {kDh, kLine});
            };
            prepared(c);
            tl::shell::TDM dm;
            tl::shell::DM = &dm;
            dm.adoc_main->open(engine.database);
            tl::ui::MessageScript messages;
            tl::shell::cur_bit_edit = true;  // an operator who may write S/N numbers
            QWidget dialog;
            tl::serials::SerialRows rows(&dialog, {"jxc_xs_ck_xlh", "jxc_xs_ck_zhu", false});
            RewriteFloor rewrite(engine, prepared);
            RunTimes routine, bare;
            for (int run = 0; run <= runs; ++run) {  // run 0 warms up
                rows.show(kDh, kLine);
                QAbstractItemModel* model = rows.grid()->model();
                for (int k = 0; k < count; ++k) model->setData(model->index(k, 0), serial(run, k));
                messages.clear();
                const double ms = timedMs([&] { rows.save(count); });
                if (messages.texts() != QStringList{QStringLiteral("保存成功")})
                    throw std::runtime_error("the S/N save said: " + messages.texts().join(' ').toStdString());
                const double floorMs = rewrite.timedRun();
                if (run == 0) {
                    rewrite.settle(c);
                    continue;
                }
                routine.ms.push_back(ms);
                bare.ms.push_back(floorMs);
            }
            tl::shell::DM = nullptr;
            std::printf("%s: %d S/N numbers saved in %s\n", engine.label.c_str(), count,
                        timesText(routine, bare).c_str());
            return routine.median();
        });
}
