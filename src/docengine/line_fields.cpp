#include "docengine/line_fields.h"

namespace tl::docengine {

QString line_text(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString().trimmed();
}

double LineFields::number(const QString& name) const {
    bool ok = false;
    const double d = text(name).toDouble(&ok);
    return ok ? d : 0;
}

}  // namespace tl::docengine
