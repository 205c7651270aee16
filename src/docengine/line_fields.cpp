/*
 * Holds one line's values for calculation, looking a name up first among the row's columns and
 * then among the fields kept apart. Figures are read as decimal digits, rounded to their column's
 * scale where it is decimal, and stored back through the same column lookup. That lookup asks the
 * columns handed to the line, or else a table built from the shared goods columns.
 */
#include "docengine/line_fields.h"

#include "platform/db/column_types.h"
#include "platform/db/error.h"
#include "platform/db/value_text.h"
#include "platform/goodsline/goods_line_columns.h"

namespace tl::docengine {

QString line_text(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return tl::db::numberText(v.toDouble());
    return v.toString().trimmed();
}

const QVariant& LineFields::value(const QString& name) const {
    static const QVariant missing;
    const QString key = tl::db::lowerName(name);
    if (const auto at = columns_.constFind(key); at != columns_.cend()) return row_[*at];
    const auto extra = extra_.constFind(key);
    return extra == extra_.cend() ? missing : *extra;
}

tl::db::DecimalDigits LineFields::digits(const QString& name) const {
    return tl::db::DecimalDigits::ofValue(value(name)).value_or(tl::db::DecimalDigits{});
}

tl::db::DecimalDigits LineFields::kept(const QString& name) const {
    // With a scale of 2, a held 2.346 is worked on as 2.35; a field without a decimal column keeps
    // its digits.
    const tl::db::DecimalDigits d = digits(name);
    const tl::db::ColumnType* column = columnOf(name);
    return column && column->kind == tl::db::ColumnType::Kind::Decimal ? d.roundedTo(column->scale) : d;
}

int LineFields::places(const QString& name, int otherwise) const {
    const tl::db::ColumnType* column = columnOf(name);
    return column && column->kind == tl::db::ColumnType::Kind::Decimal ? column->scale : otherwise;
}

void LineFields::setFigure(const QString& name, const tl::db::DecimalDigits& figure) {
    const tl::db::ColumnType* column = columnOf(name);
    if (!column) return set(name, figure.held());
    const QString typed = figures_ ? figures_->typed : QString();
    try {
        set(name, tl::db::keptFigure(figure, *column, name, typed.isEmpty() ? QStringList() : QStringList{typed}));
    } catch (const tl::db::DbError&) {
        // the line holds it as worked out, which its save refuses too: never a line whose
        // figures lag behind what was typed
        set(name, figure.roundedTo(places(name, int(figure.places()))).held());
        // Rethrown once the figure is stored, so the caller still learns of the refusal.
        throw;
    }
}

void LineFields::set(const QString& name, const QVariant& v) {
    const QString key = tl::db::lowerName(name);
    // Writing into a row slot detaches the values from the dataset's row, which is how write_line
    // tells a changed line from an untouched one.
    if (const auto at = columns_.constFind(key); at != columns_.cend()) row_[*at] = v;
    else extra_.insert(key, v);
}

const tl::db::ColumnType* LineFields::columnOf(const QString& name) const {
    // Once set, these columns alone answer: a field they give nullptr for is not sought in the
    // shared table.
    if (figures_) return figures_->of(name);
    static const QHash<QString, tl::db::ColumnType> shared = [] {
        QHash<QString, tl::db::ColumnType> types;
        for (const goodsline::Column& c : goodsline::columns())
            types.insert(c.parameter(), tl::db::parseColumnType(c.declaredType()));
        return types;
    }();
    const auto found = shared.constFind(tl::db::lowerName(name));
    return found == shared.cend() ? nullptr : &*found;
}

}  // namespace tl::docengine
