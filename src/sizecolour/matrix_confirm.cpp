#include "sizecolour/matrix_confirm.h"

#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/ui/error_box.h"

#include <optional>

namespace tl::sizecolour {

namespace {

QString line_id_statement(const SizeColourKind& kind) {
    return "select autoid from " + kind.linesTable + " where dh = ? and orderid = ?";
}

// Every cell of the line, as the matrix holds it, in one call: one at 0 removes what was
// stored. The line's key and the sizes' ids are read together, in one statement. The sum of
// the line's cells as stored then; none when the matrix has no cells.
std::optional<double> store_cells(const MatrixOwner& owner, const SizeColourKind& kind, const MatrixCells& read) {
    if (read.cells.isEmpty()) return std::nullopt;
    tl::db::Connection& c = owner.connection();
    QStringList names;
    for (const Cell& cell : read.cells)
        if (!names.contains(cell.size)) names << cell.size;
    QVariantList params(names.cbegin(), names.cend());
    params << owner.number() << owner.orderid().toLongLong();
    // the line's key comes as the row without a size name
    QVariant mxid;
    QHash<QString, QVariant> sizeIds;
    for (const QVariantList& row :
         c.select("select name, autoid from zl_chima where name in (" + QStringList(names.size(), "?").join(", ") +
                      ") union all select null, autoid from (" + line_id_statement(kind) + ") L",
                  params)
             .rows) {
        if (row[0].isNull()) mxid = row[1];
        else sizeIds.insert(row[0].toString(), row[1]);
    }
    QVariantList colours, sizes, quantities;
    for (const Cell& cell : read.cells) {
        colours << cell.colourId;
        sizes << tl::db::valueText(sizeIds.value(cell.size));
        quantities << cell.text;
    }
    const tl::db::ProcResult saved = tl::db::call(
        c, kind.key + "_cc_save",
        {owner.number(), tl::db::valueText(mxid), QVariant(colours), QVariant(sizes), QVariant(quantities)});
    return tl::db::valueDouble(saved.results.value(0).rows.value(0).value(0));
}

// The arguments of <key>_cc_confirm past the line's key and its cells: the line's quantity
// and amounts, those its kind's lines keep.
QStringList confirmed_fields(const tl::db::ProcDef& confirm) {
    static const QStringList cellArguments{"dh", "orderid", "colorid", "chima", "sl"};
    QStringList fields;
    for (const tl::db::ProcParam& param : confirm.params)
        if (!cellArguments.contains(param.name, Qt::CaseInsensitive)) fields << param.name;
    return fields;
}

// The 确定 of a line stored as shown as one call, which stores the line's quantity and
// amounts, its cells and the header's totals; false when the owner's line may not change
// in place or the call was refused, storing nothing: the owner's own save then says why,
// or stores what this could not (a line removed meanwhile).
bool confirm_in_place(MatrixOwner& owner, const SizeColourKind& kind, const MatrixCells& read) {
    const tl::db::ProcDef* confirm = tl::db::ProcRegistry::instance().find(kind.key + "_cc_confirm");
    if (!confirm || read.cells.isEmpty()) return false;
    const QStringList fields = confirmed_fields(*confirm);
    const std::optional<QVariantList> values = owner.lineChangeInPlace(read.total, fields);
    if (!values) return false;
    QVariantList colours, sizes, quantities;
    for (const Cell& cell : read.cells) {
        colours << cell.colourId;
        sizes << cell.size;
        quantities << cell.text;
    }
    QVariantList args{owner.number(), owner.orderid(), QVariant(colours), QVariant(sizes), QVariant(quantities)};
    args += *values;
    double total = 0;
    try {
        total = tl::db::valueDouble(
            tl::db::call(owner.connection(), confirm->name, args).results.value(0).rows.value(0).value(0));
    } catch (const tl::db::DbError&) {
        return false;
    }
    owner.keepLineChange(fields, *values);
    owner.showQuantity(tl::db::numberText(total));
    return true;
}

}  // namespace

QString matrix_line_id(const MatrixOwner& owner, const SizeColourKind& kind, const QString& dh,
                       const QString& orderid) {
    const tl::db::ResultSet line = owner.connection().select(line_id_statement(kind), {dh, orderid.toLongLong()});
    return tl::db::valueText(line.rows.value(0).value(0));
}

void confirm_matrix(MatrixOwner& owner, const SizeColourKind& kind, const MatrixCells& read) {
    if (confirm_in_place(owner, kind, read)) return;
    const QString before = owner.quantity();
    std::optional<double> total;
    try {
        tl::db::in_transaction(owner.connection(), [&] {
            if (!owner.saveLineWith(read.total)) throw tl::ui::AbortAction{};
            total = store_cells(owner, kind, read);
        });
    } catch (...) {
        // the line and its cells are as they were: so is what the owner shows, its amounts too
        owner.showQuantity(before);
        owner.recalculateLine();
        owner.forgetRolledBackSave();
        throw;
    }
    // a matrix without cells has none stored either: it shows every cell stored
    owner.showQuantity(tl::db::numberText(total.value_or(0)));
}

}  // namespace tl::sizecolour
