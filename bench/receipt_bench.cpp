// How fast a goods document saves: a purchase receipt of 500 lines saved as the window
// saves it (checks, recalculation, the number and every line in one
// call, in one transaction, the line keys written back) and approved, on each engine, next to the
// floor: on SQLite the same rows written by the engine's own client library with prepared
// statements in one transaction (the number, the header, the lines, one batch per line, the
// goods' stock, the header's approval), on PostgreSQL the very rows the run wrote, written
// again by COPY and one statement per table. Prints the median, the worst run and the ratios.
//   receipt_bench [--lines N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save and approval took longer than --max-ms (500 unless given; 0: none).
#include "document_bench.h"

#include "purchasing/purchase_receipt_kind.h"

#include <QCoreApplication>

using namespace bench;

namespace {

enum Statement { Line = KindStatements, Batch, Stock };

void prepareFloor(Floor& f, const DocumentKind& kind) {
    f.prepare(Line, lineInsert(kind, "picino"));
    // what the ledger records of the batch: its document's date and kind too, which the stock's
    // month and year sums are kept by
    f.prepare(Batch, "insert into jxc_kucun (picino, hid, ckid, hkid, sellid, h_sl, h_dj, h_pihao, h_scrq, h_yxrq, "
                     "doc_kind, dh, orderid, doc_rq, yw_kind, zhaiyao, wid, uid, bmid, h_memo) "
                     "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'jxc_cg_rk', ?, ?, ?, '采购入库', '', 1, 0, ?, '')");
    f.prepare(Stock, "update zl_hp set kc_sl = kc_sl + ? where autoid = ?");
}

// The line, naming the batch it receives, the batch, and the goods' stock.
void floorLine(FloorWork& work, const DocumentKind& kind, const Masters& m, const QString& dh, int k) {
    const double sl = quantity(k);
    const FloorValue picino = text(dh + "-" + QString::number(k + 1));
    const FloorValue date = text("2000-01-01 00:00:00");
    FloorRow line = lineValues(kind, m, dh, k);
    line.push_back(picino);
    work.push_back({Line, line});
    work.push_back({Batch, {picino, integer(m.goods[k]), integer(m.store), integer(m.attribute), integer(m.employee),
                            real(sl), real(kPrice), text(""), date, date, text(dh), integer(k + 1), text(kSaved),
                            integer(m.department)}});
    work.push_back({Stock, {real(sl), integer(m.goods[k])}});
}

const DocumentKind kReceipt{"receipt_bench",  "receipt", "jxc_cg_rk", "采购入库", "zl_qy_gys", "G01", "茶园",
                            /*issuesStock=*/false, /*points=*/false, tl::purchasing::purchase_receipt_kind,
                            prepareFloor, floorLine};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return run_document_bench(kReceipt, app.arguments());
}
