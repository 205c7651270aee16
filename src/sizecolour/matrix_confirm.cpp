#include "sizecolour/matrix_confirm.h"

#include "docengine/document_model_sql.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/ui/error_box.h"

namespace tl::sizecolour {

namespace {

QString number_text(double value) { return QString::number(value, 'g', 15); }

// Every cell of the line, as the matrix holds it, in one call: one at 0 removes what was stored.
void store_cells(const MatrixOwner& owner, const SizeColourKind& kind, const QString& mxid, const MatrixCells& read) {
    if (read.cells.isEmpty()) return;
    tl::db::Connection& c = owner.connection();
    QStringList names;
    for (const Cell& cell : read.cells)
        if (!names.contains(cell.size)) names << cell.size;
    QHash<QString, QVariant> sizeIds;
    for (const QVariantList& row :
         tl::docengine::sql::rows_for_names(c, "select name, autoid from zl_chima where name", names))
        sizeIds.insert(row[0].toString(), row[1]);
    QVariantList colours, sizes, quantities;
    for (const Cell& cell : read.cells) {
        colours << cell.colourId;
        sizes << tl::db::valueText(sizeIds.value(cell.size));
        quantities << cell.text;
    }
    tl::db::call(c, kind.key + "_cc_save",
                 {owner.number(), mxid, QVariant(colours), QVariant(sizes), QVariant(quantities)});
}

}  // namespace

QString matrix_line_id(const MatrixOwner& owner, const SizeColourKind& kind, const QString& dh,
                       const QString& orderid) {
    const tl::db::ResultSet line = owner.connection().select(
        "select autoid from " + kind.linesTable + " where dh = ? and orderid = ?", {dh, orderid.toLongLong()});
    return tl::db::valueText(line.rows.value(0).value(0));
}

void confirm_matrix(MatrixOwner& owner, const SizeColourKind& kind, const MatrixCells& read) {
    const QString before = owner.quantity();
    QString mxid;
    try {
        tl::db::in_transaction(owner.connection(), [&] {
            if (!owner.saveLineWith(number_text(read.total))) throw tl::ui::AbortAction{};
            mxid = matrix_line_id(owner, kind, owner.number(), owner.orderid());
            store_cells(owner, kind, mxid, read);
        });
    } catch (...) {
        // the line and its cells are as they were: so is what the owner shows
        owner.showQuantity(before);
        owner.forgetRolledBackSave();
        throw;
    }
    const tl::db::ResultSet total = owner.connection().select(
        "select sum(sl) from " + kind.key + "_cc where dh = ? and mxid = ?", {owner.number(), mxid.toLongLong()});
    owner.showQuantity(number_text(tl::db::valueDouble(total.rows.value(0).value(0))));
}

}  // namespace tl::sizecolour
