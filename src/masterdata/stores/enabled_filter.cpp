/*
 * Offers a three-way filter box and turns its choice into SQL to append after an existing where:
 * "Y.bit_en" with "是" gives " and Y.bit_en=1".
 */
#include "masterdata/stores/enabled_filter.h"

#include <QComboBox>

namespace tl::masterdata {

QComboBox* make_enabled_filter() {
    auto* box = new QComboBox;
    // The empty entry must stay first, because the list windows reset the filter with index 0.
    box->addItems({QString(), QStringLiteral("是"), QStringLiteral("否")});
    return box;
}

QString enabled_condition(const QComboBox& filter, const QString& column) {
    if (filter.currentText() == QStringLiteral("是")) return " and " + column + "=1";
    if (filter.currentText() == QStringLiteral("否")) return " and " + column + "=0";
    return {};
}

}  // namespace tl::masterdata
