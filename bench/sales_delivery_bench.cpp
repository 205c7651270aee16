// How fast a sales delivery saves and issues: 500 lines saved as the window saves them
// (checks, recalculation, the number and every line in one call, in one transaction, the
// line keys written back) and approved, which issues every line from its item's batch and
// records the cost it consumed, on each engine, next to the floor: on SQLite the same rows
// written by the engine's own client library with prepared statements, a transaction for the
// save (the number, the header, the lines) and one for the approval (each batch's issued
// quantity, each consumption, the goods' stock, the header's approval), on PostgreSQL the
// very rows each of them wrote, written again by COPY and one statement per table in a
// transaction each. Prints the median, the worst run and the ratios.
//   sales_delivery_bench [--lines N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save and approval took longer than --max-ms (500 unless given; 0: none).
#include "document_bench.h"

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
                             tl::sales::sales_delivery_kind,
                             prepareIssueFloor,
                             issueFloorLine};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return run_document_bench(kDelivery, app.arguments());
}
