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
class LineFields {
public:
    bool has(const QString& name) const { return values_.contains(tl::db::lowerName(name)); }
    QVariant value(const QString& name) const { return values_.value(tl::db::lowerName(name)); }
    bool isEmpty(const QString& name) const { return text(name).isEmpty(); }
    QString text(const QString& name) const { return line_text(value(name)); }
    double number(const QString& name) const;  // 0 when empty or not a number
    void set(const QString& name, const QVariant& v) { values_.insert(tl::db::lowerName(name), v); }
    void reserve(qsizetype fields) { values_.reserve(fields); }
    const QHash<QString, QVariant>& all() const { return values_; }

private:
    QHash<QString, QVariant> values_;
};

}  // namespace tl::docengine
