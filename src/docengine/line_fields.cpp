#include "docengine/line_fields.h"

#include <charconv>
#include <cmath>

namespace tl::docengine {

QString line_text(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString().trimmed();
}

double fifteen_digits(double d) {
    if (!std::isfinite(d) || (std::floor(d) == d && std::fabs(d) < 1e15)) return d;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, d, std::chars_format::general, 15);
    double read = d;
    std::from_chars(text, written.ptr, read);
    return read;
}

double LineFields::number(const QString& name) const {
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::Double) return fifteen_digits(v.toDouble());
    bool ok = false;
    const double d = line_text(v).toDouble(&ok);
    return ok ? d : 0;
}

}  // namespace tl::docengine
