// How fast a stock count saves: the stock of a warehouse holding 10,000 goods imported as a
// count's lines (引入当前库存), a third counted one short, a third one over, saved as the
// window saves it and approved (the book checked against the stock, the losses issued from
// the batches, the gains received as batches), on each engine, next to the floor: the same
// rows written bare, the save's and the approval's each in a transaction (on PostgreSQL the very rows the run wrote, by COPY
// and one statement per table). Prints the median, the worst run and the ratios.
//   stock_count_bench [--lines N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save and approval took longer than --max-ms (2000 unless given; 0: none).
#include "document_bench.h"

#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "warehouse/count_kind.h"
#include "warehouse/count_stock_import.h"

#include <QCoreApplication>

using namespace bench;

namespace {

enum Statement { Line = KindStatements, LineBatch, Batch, Consumed, Gain, Stock };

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

void prepareFloor(Floor& f, const DocumentKind&) {
    f.prepare(Line,
              "insert into jxc_kc_pd_mx (dh, orderid, ckid, hid, hkid, jy_hjid, bmid, sellid, kc_sl, pd_sl, "
              "h_sl, h_dj_zl, h_dj, h_je, h_memo, h_pihao, h_scrq, h_yxrq) "
              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, '', '', ?, ?)");
    f.prepare(LineBatch, "update jxc_kc_pd_mx set picino = ? where dh = ? and orderid = ?");
    f.prepare(Batch, "update jxc_kucun set h_sl_c = h_sl_c + ? where picino = ?");
    f.prepare(Consumed,
              "insert into jxc_kucun_xh (picino, hid, ckid, hkid, sl, h_dj, doc_kind, dh, orderid) "
              "values (?, ?, ?, ?, ?, ?, 'jxc_kc_pd', ?, ?)");
    f.prepare(Gain,
              "insert into jxc_kucun (picino, hid, ckid, hkid, sellid, h_sl, h_dj, h_pihao, h_scrq, h_yxrq, "
              "doc_kind, dh, orderid) values (?, ?, ?, ?, ?, ?, ?, '', ?, ?, 'jxc_kc_pd', ?, ?)");
    f.prepare(Stock, "update zl_hp set kc_sl = kc_sl + ? where autoid = ?");
}

// Saved, the line; approved, a loss consumed from the item's opening batch, a gain received
// as a batch that its line names; the goods' stock.
void floorLine(FloorWork& work, const DocumentKind&, const Masters& m, const QString& dh, int k, Action action) {
    const double d = difference(k);
    const FloorValue date = text("2000-01-01 00:00:00");
    if (action == Action::Save)
        return work.push_back(
            {Line,
             {text(dh), integer(k + 1), integer(m.store), integer(m.goods[k]), integer(m.attribute), integer(m.unit),
              integer(m.department), integer(m.employee), real(kOpeningQuantity), real(kOpeningQuantity + d), real(d),
              real(kOpeningUnitCost), real(d * kOpeningUnitCost), date, date}});
    const FloorValue picino = text(dh + "-" + QString::number(k + 1));
    if (d < 0) {
        const FloorValue batch = text(openingBatch(k));
        work.push_back({Batch, {real(-d), batch}});
        work.push_back({Consumed,
                        {batch, integer(m.goods[k]), integer(m.store), integer(m.attribute), real(-d),
                         real(kOpeningUnitCost), text(dh), integer(k + 1)}});
    }
    if (d > 0) {
        work.push_back({LineBatch, {picino, text(dh), integer(k + 1)}});
        work.push_back({Gain,
                        {picino, integer(m.goods[k]), integer(m.store), integer(m.attribute), integer(m.employee),
                         real(d), real(kOpeningUnitCost), date, date, text(dh), integer(k + 1)}});
    }
    if (d != 0) work.push_back({Stock, {real(d), integer(m.goods[k])}});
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
                   tl::warehouse::stock_count_kind,
                   prepareFloor,
                   floorLine};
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
    QCoreApplication app(argc, argv);
    return run_document_bench(count_bench_kind(), with_defaults(app.arguments()));
}
