#pragma once
#include "platform/db/value_text.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace tl::docengine {

// A line field's value as text: empty when null, numbers without a trailing ".0", trimmed.
QString line_text(const QVariant& v);

// `d` as it reads back from its text of 15 significant digits, which drops what binary
// arithmetic left beyond them (0.1 + 0.2 reads as 0.3), without building the text.
double fifteen_digits(double d);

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
    double number(const QString& name) const;  // 0 when empty or not a number
    void set(const QString& name, const QVariant& v);

    // The row's name index and values (by column), and the fields set beyond the row.
    const QHash<QString, int>& columns() const { return columns_; }
    const QVariantList& row() const { return row_; }
    const QHash<QString, QVariant>& extra() const { return extra_; }

private:
    QHash<QString, int> columns_;
    QVariantList row_;
    QHash<QString, QVariant> extra_;
};

}  // namespace tl::docengine
