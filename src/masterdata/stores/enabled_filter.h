#pragma once
// The filter "有效" of the master lists: empty (every row), "是" or "否".
#include <QString>

class QComboBox;

namespace tl::masterdata {

QComboBox* make_enabled_filter();
// " and <column>=1" for "是", " and <column>=0" for "否", else empty.
QString enabled_condition(const QComboBox& filter, const QString& column);

}  // namespace tl::masterdata
