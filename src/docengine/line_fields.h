#pragma once
#include "platform/db/decimal_digits.h"
#include "platform/db/value_text.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace tl::db {
struct ColumnType;
}

namespace tl::docengine {

// A line field's value as text: empty when null, numbers without a trailing ".0", trimmed.
QString line_text(const QVariant& v);

// The columns a line keeps the figures worked out on it in, and what a refusal of one names.
struct FigureColumns {
    // The column of a field as the engine declares it (its places, its range, whether it
    // keeps every digit); nullptr for a field of none.
    std::function<const tl::db::ColumnType*(const QString& field)> of;
    // The field the clerk typed, from which the figures are worked out: a figure its column
    // cannot hold is refused naming it. Empty: the refusal names the figure's own column.
    QString typed;
};

// One document line's fields as the engine computes on them, by lower-case field name. A field
// that is missing or null is empty; numbers are read from whatever the line holds.
//
// A line read from a grid row keeps that row's values and its dataset's name index as they
// are (both shared, not copied), so that reading a line costs no copy of its fields and
// writing it back compares column by column; a field the row lacks is kept apart.
class LineFields {
public:
    LineFields() = default;
    // The fields of a row: `columns` gives each lower-case name its place in `row`.
    LineFields(QHash<QString, int> columns, QVariantList row) : columns_(std::move(columns)), row_(std::move(row)) {}

    bool has(const QString& name) const {
        const QString key = tl::db::lowerName(name);
        return columns_.contains(key) || extra_.contains(key);
    }
    const QVariant& value(const QString& name) const;  // a null one when missing
    bool isEmpty(const QString& name) const { return text(name).isEmpty(); }
    QString text(const QString& name) const { return line_text(value(name)); }
    // The number the field holds, exactly (a typed text's digits, a double's shortest
    // digits); 0 when empty or not a number.
    tl::db::DecimalDigits digits(const QString& name) const;
    // The same at the places its column keeps: what a figure is worked out from.
    tl::db::DecimalDigits kept(const QString& name) const;
    void set(const QString& name, const QVariant& v);

    // Where the figures worked out on the line are kept; without it, in the goods line's
    // shared columns as they are declared.
    void keepFiguresIn(std::shared_ptr<const FigureColumns> columns) { figures_ = std::move(columns); }
    bool keepsFigures() const { return bool(figures_); }
    // The places of the field's column; `otherwise` for a field of no decimal column.
    int places(const QString& name, int otherwise) const;
    // A figure worked out, as its column keeps it: rounded half away from zero to its
    // places, a double where that holds its digits, else its digits as text, which a column
    // that keeps every digit stores as they are. One beyond the column's range, or whose
    // digits the column would change, is refused (a DbError) naming the field typed, which
    // the window shows by its caption, and quoting the figure's digits; the line then holds
    // it as worked out, for its save to refuse again.
    void setFigure(const QString& name, const tl::db::DecimalDigits& figure);

    // The row's name index and values (by column), and the fields set beyond the row.
    const QHash<QString, int>& columns() const { return columns_; }
    const QVariantList& row() const { return row_; }
    const QHash<QString, QVariant>& extra() const { return extra_; }

private:
    const tl::db::ColumnType* columnOf(const QString& name) const;

    QHash<QString, int> columns_;
    QVariantList row_;
    QHash<QString, QVariant> extra_;
    std::shared_ptr<const FigureColumns> figures_;
};

}  // namespace tl::docengine
