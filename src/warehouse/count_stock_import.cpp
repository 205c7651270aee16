/*
 * Brings a warehouse's current stock into a count in two passes. The first refreshes the book
 * quantity of lines already entered for that warehouse and collects their keys; the second adds a
 * line for each stock row whose key was not collected. Both passes build their keys with the same
 * function, so they must agree on trimming and field order.
 */
#include "warehouse/count_stock_import.h"

#include "docengine/line_dataset.h"
#include "docengine/line_filler.h"
#include "platform/db/dataset.h"

namespace tl::warehouse {

namespace {

// The result is read by position below, 0 for h_code up to 5 for kc_sl, so the column order must
// stay in step.
const QString kStockOfWarehouse = QStringLiteral(
    "select h_code,h_name,h_xh,h_jldw,hk_name,kc_sl from vjxc_kucun_pd where kc_sl<>0 and ck_name=? "
    "order by h_code,hk_name");

// What the book quantity of a line is kept for: its goods, attribute and warehouse.
QString book_key(const QVariant& code, const QVariant& attribute, const QString& warehouse) {
    // The separator keeps the parts apart: without it "A1" with "2" and "A" with "12" would share
    // a key.
    return code.toString().trimmed() + u'\x1f' + attribute.toString().trimmed() + u'\x1f' + warehouse.trimmed();
}

// The lines of `warehouse` the count holds already take its book as it stands (none: 0),
// keeping what was counted; gives the keys of those lines.
QSet<QString> bring_up_to_book(tl::docengine::DocumentModel& model, const QHash<QString, QVariant>& book,
                               const QString& warehouse) {
    tl::db::Dataset& lines = model.lines();
    const int current = lines.recNo();
    QSet<QString> counted;
    for (int r = 0; r < lines.recordCount(); ++r) {
        if (lines.value(r, "h_code").toString().trimmed().isEmpty() ||
            lines.value(r, "ck_name").toString().trimmed() != warehouse.trimmed())
            continue;
        const QString key = book_key(lines.value(r, "h_code"), lines.value(r, "hk_name"), warehouse);
        counted.insert(key);
        // Lines already at the book are left untouched. On an ordinary line with book 10 and
        // counted 8, a new book of 9 turns the difference from -2 into -1.
        if (lines.value(r, "kc_sl").toDouble() == book.value(key, 0).toDouble()) continue;
        // read_line and write_line take no row number, so the dataset has to stand on this one.
        lines.moveTo(r);
        tl::docengine::LineFields line = tl::docengine::read_line(lines);
        line.set("kc_sl", book.value(key, 0));
        model.recalculate(line);
        tl::docengine::write_line(lines, line);
    }
    // Puts the operator's row back, which the loop may have left; an empty dataset has none to
    // restore.
    if (current >= 0) lines.moveTo(current);
    return counted;
}

}  // namespace

std::optional<QString> import_current_stock(tl::docengine::DocumentModel& model, tl::db::Connection& c,
                                            const QString& warehouse) {
    using tl::docengine::LineFields;
    if (warehouse.trimmed().isEmpty()) return QStringLiteral("请首先选择仓库后在引入");
    const tl::db::ResultSet stock = c.select(kStockOfWarehouse, {warehouse.trimmed()});
    QHash<QString, QVariant> book;
    for (const QVariantList& row : stock.rows) book.insert(book_key(row[0], row[4], warehouse), row[5]);
    const QSet<QString> counted = bring_up_to_book(model, book, warehouse);
    tl::docengine::LineFiller filler(model);
    for (const QVariantList& row : stock.rows) {
        if (counted.contains(book_key(row[0], row[4], warehouse))) continue;
        LineFields line = filler.next();
        line.set("h_code", row[0]);
        line.set("h_name", row[1]);
        line.set("h_xh", row[2]);
        line.set("jy_h_jldw", row[3]);
        line.set("hk_name", row[4]);
        line.set("kc_sl", row[5]);
        // Counted equals book, which agrees with the difference of 0 set below.
        line.set("pd_sl", row[5]);
        line.set("h_dj_zl", 0);
        line.set("ck_name", warehouse.trimmed());
        line.set("h_sl", 0);
        filler.write(line);
    }
    return std::nullopt;
}

}  // namespace tl::warehouse
