#include "docengine/line_fields.h"

#include "platform/db/value_text.h"

#include <charconv>
#include <cmath>

namespace tl::docengine {

QString line_text(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return tl::db::numberText(v.toDouble());
    return v.toString().trimmed();
}

namespace {

// Whether `d` is the double nearest a decimal of at most 15 significant digits and six
// places (a price, a quantity, most amounts): its 15-digit text is that decimal, which
// reads back as `d` itself.
bool has_fifteen_digits(double d) {
    constexpr double kMillion = 1e6;
    const double scaled = d * kMillion;
    return std::fabs(scaled) < 1e15 && std::nearbyint(scaled) / kMillion == d;
}

}  // namespace

double fifteen_digits(double d) {
    if (!std::isfinite(d) || (std::floor(d) == d && std::fabs(d) < 1e15) || has_fifteen_digits(d)) return d;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, d, std::chars_format::general, 15);
    double read = d;
    std::from_chars(text, written.ptr, read);
    return read;
}

const QVariant& LineFields::value(const QString& name) const {
    static const QVariant missing;
    const QString key = tl::db::lowerName(name);
    if (const auto at = columns_.constFind(key); at != columns_.cend()) return row_[*at];
    const auto extra = extra_.constFind(key);
    return extra == extra_.cend() ? missing : *extra;
}

double LineFields::number(const QString& name) const {
    const QVariant& v = value(name);
    if (v.typeId() == QMetaType::Double) return fifteen_digits(v.toDouble());
    return tl::db::textDouble(line_text(v)).value_or(0);
}

void LineFields::set(const QString& name, const QVariant& v) {
    const QString key = tl::db::lowerName(name);
    if (const auto at = columns_.constFind(key); at != columns_.cend()) row_[*at] = v;
    else extra_.insert(key, v);
}

}  // namespace tl::docengine
