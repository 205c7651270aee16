/*
 * Resolves a column name to its position by scanning the list on each call.
 */
#include "platform/db/result_set.h"

namespace tl::db {

int ResultSet::columnIndex(const QString& name) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    // Also the answer when there are no columns.
    return -1;
}

}  // namespace tl::db
