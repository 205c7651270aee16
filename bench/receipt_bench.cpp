// How fast a goods document saves: a purchase receipt of 500 lines saved as the window
// saves it (checks, recalculation, the number and every line in one
// call, in one transaction, the line keys written back) and approved, on each engine, next to the
// floor: the very rows each of them wrote (the save: the number, the header, the lines; the
// approval: each line's batch number, one batch per line and its ledger sums,
// the goods' stock, the header's approval), written again the fastest way the engine
// allows in a transaction each and checked row for row (rewrite.h). Prints the median, the
// worst run and the ratios.
//   receipt_bench [--lines N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save and approval took longer than --max-ms (500 unless given; 0: none).
#include "document_bench.h"
#include "platform/os/process_setup.h"

#include <QCoreApplication>

using namespace bench;

int main(int argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication app(argc, argv);
    return run_document_bench(purchase_receipt_of("receipt_bench", "receipt"), app.arguments());
}
