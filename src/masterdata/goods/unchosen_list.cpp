/*
 * Fills a combo box from a query, then clears the selection the filling leaves.
 */
#include "masterdata/goods/unchosen_list.h"

#include "shell/class_pub.h"

#include <QComboBox>

namespace tl::masterdata {

void fill_unchosen(QComboBox& list, const QString& sql) {
    tl::shell::fill_combo(list, sql);
    list.setCurrentIndex(-1);
}

}  // namespace tl::masterdata
