/*
 * Looks up a report query by name among a module's direct children and creates it there on a miss,
 * so later requests share one object.
 */
#include "reports/report_queries.h"

#include "platform/db/dataset.h"
#include "shell/data_modules.h"
#include "shell/dm.h"

namespace tl::reports {

namespace {

QObject* report_module(const QString& module) {
    for (QObject* m : tl::shell::business_modules())
        if (m->objectName() == module) return m;
    return tl::shell::DM;
}

}  // namespace

tl::db::Dataset* report_query(const QString& module, const QString& name) {
    QObject* owner = report_module(module);
    if (auto* found = owner->findChild<tl::db::Dataset*>(name, Qt::FindDirectChildrenOnly)) return found;
    auto* query = new tl::db::Dataset(tl::shell::DM->adoc_main, owner);
    // The lookup above goes by this name; without it each call would add another query.
    query->setObjectName(name);
    query->setReadOnly(true);
    return query;
}

}  // namespace tl::reports
