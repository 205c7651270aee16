/*
 * Clears the selection after filling, because adding items to an empty box selects the first.
 */
#include "masterdata/stores/picker_fill.h"

#include "shell/class_pub.h"

#include <QComboBox>

namespace tl::masterdata {

void fill_picker(QComboBox& box, const QString& sql) {
    tl::shell::fill_combo(box, sql);
    box.setCurrentIndex(-1);
}

}  // namespace tl::masterdata
