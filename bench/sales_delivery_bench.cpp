// How fast a sales delivery saves and issues: 500 lines saved as the window saves them
// (checks, recalculation, the number and every line in one call, in one transaction, the
// line keys written back) and approved, which issues every line from its item's batch and
// records the cost it consumed, on each engine, next to the floor: the very rows each of
// them wrote (the save: the number, the header, the lines; the approval: each batch's
// issued quantity, each consumption and its ledger sums, the goods' stock, the header's
// approval), written again the fastest way the engine allows in a transaction each and
// checked row for row (rewrite.h). Prints the median, the worst run and the ratios.
//   sales_delivery_bench [--lines N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save and approval took longer than --max-ms (500 unless given; 0: none).
#include "document_bench.h"

#include "platform/os/process_setup.h"
#include "sales/sales_delivery_kind.h"

#include <QCoreApplication>

using namespace bench;

namespace {

const DocumentKind kDelivery{"sales_delivery_bench",
                             "delivery",
                             "jxc_xs_ck",
                             "销售出库",
                             "zl_qy_kehu",
                             "K01",
                             "茶馆",
                             /*issuesStock=*/true,
                             /*points=*/true,
                             tl::sales::sales_delivery_kind};

}  // namespace

int main(int argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication app(argc, argv);
    return run_document_bench(kDelivery, app.arguments());
}
