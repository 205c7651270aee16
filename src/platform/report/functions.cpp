/*
 * Keeps one table of functions for the whole program under lower-cased names, so registering a
 * name again in other case replaces its entry.
 */
#include "platform/report/functions.h"

#include <QHash>

namespace tl::report {

namespace {
QHash<QString, ReportFunction>& registry() {
    // Created on first use, so registering during static initialisation works.
    static QHash<QString, ReportFunction> r;
    return r;
}
}  // namespace

void register_function(const QString& name, ReportFunction fn) { registry().insert(name.toLower(), std::move(fn)); }

void unregister_function(const QString& name) { registry().remove(name.toLower()); }

// The result points into the table: use it before the table is next changed.
const ReportFunction* find_function(const QString& name) {
    const auto it = registry().constFind(name.toLower());
    return it == registry().constEnd() ? nullptr : &it.value();
}

}  // namespace tl::report
