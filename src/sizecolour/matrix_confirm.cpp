#include "sizecolour/matrix_confirm.h"

#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/ui/error_box.h"

namespace tl::sizecolour {

namespace {

QString number_text(double value) { return QString::number(value, 'g', 15); }

// Every cell of the line, as the matrix holds it: one at 0 removes what was stored.
void store_cells(const MatrixOwner& owner, const SizeColourKind& kind, const MatrixCells& read) {
    tl::db::Connection& c = owner.connection();
    const QString dh = owner.number();
    const QString mxid = matrix_line_id(owner, kind, dh, owner.orderid());
    QHash<QString, QString> sizeIds;
    for (const Cell& cell : read.cells) {
        if (!sizeIds.contains(cell.size))
            sizeIds[cell.size] =
                tl::db::valueText(c.select(QStringLiteral("select autoid from zl_chima where name = ?"), {cell.size})
                                      .rows.value(0)
                                      .value(0));
        tl::db::call(c, kind.key + "_cc_save", {dh, mxid, cell.colourId, sizeIds[cell.size], cell.text});
    }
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
    try {
        tl::db::in_transaction(owner.connection(), [&] {
            if (!owner.saveLineWith(number_text(read.total))) throw tl::ui::AbortAction{};
            store_cells(owner, kind, read);
        });
    } catch (...) {
        // the line and its cells are as they were: so is what the owner shows
        owner.showQuantity(before);
        owner.forgetRolledBackSave();
        throw;
    }
    const QString dh = owner.number();
    const tl::db::ResultSet total =
        owner.connection().select("select sum(sl) from " + kind.key + "_cc where dh = ? and mxid = ?",
                                  {dh, matrix_line_id(owner, kind, dh, owner.orderid()).toLongLong()});
    owner.showQuantity(number_text(tl::db::valueDouble(total.rows.value(0).value(0))));
}

}  // namespace tl::sizecolour
