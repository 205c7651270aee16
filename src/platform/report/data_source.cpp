/*
 * Finds a column by scanning a freshly fetched name list, so look an index up once, not per row.
 */
#include "platform/report/data_source.h"

namespace tl::report {

int DataSource::fieldIndex(const QString& name) const {
    const QStringList names = fieldNames();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

}  // namespace tl::report
