#include "shell/data_modules.h"

#include "platform/db/dataset.h"
#include "platform/ui/guarded.h"
#include "shell/dm.h"

#include <QHash>
#include <stdexcept>

namespace tl::shell {

namespace {

QHash<QString, DataModuleFactory>& factories() {
    static QHash<QString, DataModuleFactory> map;
    return map;
}

QList<QObject*> g_modules;

}  // namespace

const QStringList& data_module_order() {
    static const QStringList order = {"TDM_ZL",  "TDM_JXC_XS", "TDM_JXC_KC", "TDM_A",          "TDM_H",
                                      "TDM_JXC_CG", "TDM_POS", "TDM_GZ",     "TDM_XLH",        "TDM_CC",
                                      "TDM_JXC_LY", "TDM_JXC_ZUCHAI", "TDM_SHENGCHAN", "TDM_JXC_QTCHURU"};
    return order;
}

void register_data_module(const QString& module_class, DataModuleFactory make) {
    if (!data_module_order().contains(module_class))
        throw std::logic_error(("No place in the creation order for " + module_class).toStdString());
    factories().insert(module_class, std::move(make));
}

void create_data_modules(QObject* owner) {
    g_modules.clear();
    for (const QString& name : data_module_order()) {
        const auto make = factories().constFind(name);
        if (make == factories().constEnd()) continue;
        tl::ui::run_guarded([&] { g_modules << (*make)(owner); });
    }
}

tl::db::Dataset* module_query(QObject* module, const char* name, bool batch, bool readOnly) {
    auto* ds = new tl::db::Dataset(DM->adoc_main, module);
    ds->setObjectName(name);
    ds->setBatchOptimistic(batch);
    ds->setReadOnly(readOnly);
    return ds;
}

QList<QObject*> business_modules() { return g_modules; }

}  // namespace tl::shell
