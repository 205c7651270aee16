// How fast a production document saves and issues: a material issue of 500 lines saved as
// the window saves it (checks, recalculation, the number and every line in one
// call, in one transaction, the line keys written back) and approved, which issues every line from its
// item's batch and records the cost it consumed, on each engine, next to the floor: on
// SQLite the same rows written by the engine's own client library with prepared statements,
// a transaction for the save (the number, the header with its department and employee, the
// lines) and one for the approval (each batch's issued quantity, each consumption, the
// goods' stock, the header's approval), on PostgreSQL the very rows each of them wrote,
// written again by COPY and one statement per table in a transaction each. Prints the median, the worst run and the ratios.
//   material_issue_bench [--lines N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save and approval took longer than --max-ms (500 unless given; 0: none).
#include "document_bench.h"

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
                          tl::production::material_issue_kind,
                          prepareIssueFloor,
                          issueFloorLine};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return run_document_bench(kIssue, app.arguments());
}
