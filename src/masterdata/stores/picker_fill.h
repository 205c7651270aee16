#pragma once
// Fills a picker from SQL (fill_combo) and leaves it showing nothing chosen: a filled
// list must not pick its first entry by itself.
#include <QString>

class QComboBox;

namespace tl::masterdata {

void fill_picker(QComboBox& box, const QString& sql);

}  // namespace tl::masterdata
