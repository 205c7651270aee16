#include "reports/report_queries.h"

#include "platform/db/dataset.h"
#include "shell/dm.h"

namespace tl::reports {

tl::db::Dataset* report_query(QObject* module, const QString& name) {
    if (auto* found = module->findChild<tl::db::Dataset*>(name, Qt::FindDirectChildrenOnly)) return found;
    auto* query = new tl::db::Dataset(tl::shell::DM->adoc_main, module);
    query->setObjectName(name);
    query->setReadOnly(true);
    return query;
}

}  // namespace tl::reports
