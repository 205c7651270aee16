/*
 * Creates the business data modules from registered factories and finds their datasets by name.
 * Subsystems register first, then create_data_modules() walks the fixed order and remembers what
 * was made. Lookups go through that list and fall back to the children of DM. Modules belong to
 * their owner; the list only watches them.
 */
#include "shell/data_modules.h"

#include "platform/db/dataset.h"
#include "platform/ui/guarded.h"
#include "shell/dm.h"

#include <QHash>
#include <QPointer>
#include <stdexcept>

namespace tl::shell {

namespace {

// A function-local static is built on first use, so registration works even during another file's
// static initialisation.
QHash<QString, DataModuleFactory>& factories() {
    static QHash<QString, DataModuleFactory> map;
    return map;
}

// QPointer turns null when its module is destroyed, so the list never holds a dangling pointer.
QList<QPointer<QObject>> g_modules;

// Compares object names ("DM_JXC_KC"), not the class names used for registration; gives null when
// neither place has the module.
QObject* find_module(const QString& module) {
    for (QObject* m : business_modules())
        if (m->objectName() == module) return m;
    return DM ? DM->findChild<QObject*>(module, Qt::FindDirectChildrenOnly) : nullptr;
}

[[noreturn]] void missing(const QString& what) {
    throw std::logic_error(QStringLiteral("程序错误：数据集 %1 不存在。").arg(what).toStdString());
}

}  // namespace

const QStringList& data_module_order() {
    static const QStringList order = {"TDM_ZL",  "TDM_JXC_XS", "TDM_JXC_KC", "TDM_A",          "TDM_H",
                                      "TDM_JXC_CG", "TDM_POS", "TDM_GZ",     "TDM_XLH",        "TDM_CC",
                                      "TDM_JXC_LY", "TDM_JXC_ZUCHAI", "TDM_SHENGCHAN", "TDM_JXC_QTCHURU"};
    return order;
}

void register_data_module(const QString& module_class, DataModuleFactory make) {
    // Creation walks only the fixed order, so a class outside it would silently never be made;
    // raising here exposes that at registration.
    if (!data_module_order().contains(module_class))
        throw std::logic_error(("No place in the creation order for " + module_class).toStdString());
    factories().insert(module_class, std::move(make));
}

void create_data_modules(QObject* owner) {
    g_modules.clear();
    for (const QString& name : data_module_order()) {
        const auto make = factories().constFind(name);
        if (make == factories().constEnd()) continue;
        // A factory that raises appends nothing, so the module is simply absent from later
        // lookups.
        tl::ui::run_guarded([&] { g_modules << (*make)(owner); });
    }
}

// DM must already exist, since the query takes its connection. The object name and the direct
// parent set here are what module_dataset() searches by.
tl::db::Dataset* module_query(QObject* module, const char* name, bool batch, bool readOnly) {
    auto* ds = new tl::db::Dataset(DM->adoc_main, module);
    ds->setObjectName(name);
    ds->setBatchOptimistic(batch);
    ds->setReadOnly(readOnly);
    return ds;
}

QList<QObject*> business_modules() {
    QList<QObject*> live;
    for (const QPointer<QObject>& m : g_modules)
        if (m) live << m.data();
    return live;
}

tl::db::Dataset& module_dataset(const QString& module, const QString& name) {
    QObject* owner = find_module(module);
    if (!owner) missing(module);
    // Only direct children count, so a dataset parented deeper inside the module is not found.
    auto* found = owner->findChild<tl::db::Dataset*>(name, Qt::FindDirectChildrenOnly);
    if (!found) missing(module + '.' + name);
    return *found;
}

}  // namespace tl::shell
