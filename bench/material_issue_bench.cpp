// How fast a production document saves and issues: a material issue of 500 lines saved as
// the window saves it (checks, recalculation, the number and every line in one
// call, in one transaction, the line keys written back) and approved, which issues every line from its
// item's batch and records the cost it consumed, on each engine, next to the floor: the
// very rows each of them wrote (the save: the number, the header with its department and
// employee, the lines; the approval: every line and the header repriced at the cost
// issued, each batch's issued quantity, each consumption and its ledger sums, the goods'
// stock, the header's approval), written again the fastest way the engine allows in a
// transaction each and checked row for row (rewrite.h). Prints the median, the worst run
// and the ratios.
//   material_issue_bench [--lines N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save and approval took longer than --max-ms (500 unless given; 0: none).
#include "document_bench.h"

#include "platform/os/process_setup.h"
#include "production/production_kinds.h"

#include <QCoreApplication>

using namespace bench;

namespace {

const DocumentKind kIssue{"material_issue_bench",
                          "material issue",
                          "jxc_ling",
                          "领用",
                          /*partnerTable=*/nullptr,
                          nullptr,
                          nullptr,
                          /*issuesStock=*/true,
                          /*points=*/false,
                          tl::production::material_issue_kind};

}  // namespace

int main(int argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication app(argc, argv);
    return run_document_bench(kIssue, app.arguments());
}
