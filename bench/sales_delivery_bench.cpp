// How fast a sales delivery saves and issues: 500 lines saved as the window saves them
// (checks, recalculation, the number and one line save per line in one transaction, the
// line keys written back) and approved, which issues every line from its item's batch and
// records the cost it consumed, on each engine, next to the floor: the same rows written by
// the engine's own client library with prepared statements in one transaction (the number,
// the header, the lines, each batch's issued quantity, each consumption, the goods' stock,
// the header's approval). Prints the median and the ratio.
//   sales_delivery_bench [--lines N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save and approval took longer than --max-ms (500 unless given; 0: none).
#include "document_bench.h"

#include "sales/sales_delivery_kind.h"

#include <QCoreApplication>

using namespace bench;

namespace {

enum Statement { Line = KindStatements, Batch, Consumed, Stock };

void prepareFloor(Floor& f, const DocumentKind& kind) {
    f.prepare(Line, lineInsert(kind, {}));
    f.prepare(Batch, "update jxc_kucun set h_sl_c = h_sl_c + ? where picino = ?");
    f.prepare(Consumed, "insert into jxc_kucun_xh (picino, hid, ckid, hkid, sl, h_dj, doc_kind, dh, orderid) "
                        "values (?, ?, ?, ?, ?, ?, 'jxc_xs_ck', ?, ?)");
    f.prepare(Stock, "update zl_hp set kc_sl = kc_sl - ? where autoid = ?");
}

// The line, the quantity issued from its item's opening batch, the cost consumed, and the
// goods' stock.
void floorLine(FloorWork& work, const DocumentKind& kind, const Masters& m, const QString& dh, int k) {
    const double sl = quantity(k);
    const FloorValue batch = text(openingBatch(k));
    work.push_back({Line, lineValues(kind, m, dh, k)});
    work.push_back({Batch, {real(sl), batch}});
    work.push_back({Consumed, {batch, integer(m.goods[k]), integer(m.store), integer(m.attribute), real(sl),
                               real(kOpeningUnitCost), text(dh), integer(k + 1)}});
    work.push_back({Stock, {real(sl), integer(m.goods[k])}});
}

const DocumentKind kDelivery{"sales_delivery_bench", "delivery", "jxc_xs_ck", "销售出库", "zl_qy_kehu", "K01", "茶馆",
                             /*issuesStock=*/true, /*points=*/true, tl::sales::sales_delivery_kind, prepareFloor,
                             floorLine};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return run_document_bench(kDelivery, app.arguments());
}
