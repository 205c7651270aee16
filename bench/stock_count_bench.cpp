// How fast a stock count saves: the stock of a warehouse holding 10,000 goods imported as a
// count's lines (引入当前库存), a third counted one short, a third one over, saved as the
// window saves it and approved (the book checked against the stock, the losses issued from
// the batches, the gains received as batches), on each engine, next to the floor: the very
// rows the save and the approval wrote (the ledger's with their dates, so the month and year
// sums move as the product's), written again the fastest way the engine allows in a
// transaction each and checked row for row (rewrite.h). Prints the median, the worst run and
// the ratios.
//   stock_count_bench [--lines N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save and approval took longer than --max-ms (2000 unless given; 0: none).
#include "document_bench.h"

#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "platform/os/process_setup.h"
#include "warehouse/count_kind.h"
#include "warehouse/count_stock_import.h"

#include <QCoreApplication>

using namespace bench;

namespace {

// Line k's difference: one short, none, one over, in turn.
double difference(int k) { return k % 3 - 1.0; }

// The import, then the count typed: what was counted and the price of the difference.
void typeLines(tl::docengine::DocumentModel& model, tl::db::Connection& c, const Masters&, int lines) {
    if (const auto refusal = tl::warehouse::import_current_stock(model, c, QStringLiteral("主仓")))
        throw std::runtime_error(refusal->toStdString());
    tl::db::Dataset& rows = model.lines();
    if (rows.recordCount() != lines) throw std::runtime_error("the import brought another number of lines");
    rows.first();
    for (int k = 0; k < lines; ++k, rows.next()) {
        rows.edit();
        rows.setValue("pd_sl", tl::db::valueDouble(rows.field("kc_sl").value()) + difference(k));
        rows.setValue("h_dj", kOpeningUnitCost);
        rows.post();
    }
}

DocumentKind count_bench_kind() {
    DocumentKind k{"stock_count_bench",
                   "count",
                   "jxc_kc_pd",
                   "盘点",
                   "zl_qy_gys",
                   "G01",
                   "茶园",
                   /*issuesStock=*/true,
                   /*points=*/false,
                   tl::warehouse::stock_count_kind};
    k.typeLines = typeLines;
    return k;
}

// Defaults of this benchmark where the command line gives none.
QStringList with_defaults(QStringList arguments) {
    for (const auto& [option, value] : {std::pair{"--lines", "10000"}, {"--max-ms", "2000"}})
        if (!arguments.contains(option)) arguments << option << value;
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication app(argc, argv);
    return run_document_bench(count_bench_kind(), with_defaults(app.arguments()));
}
