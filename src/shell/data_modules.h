#pragma once
// The business data modules (TDM_ZL, TDM_JXC_CG, ...) hold the datasets that a
// subsystem's windows share. Each lives in its subsystem's folder, which registers how
// to make it; start-up creates the registered ones after DM, in the fixed order below.
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

namespace tl::db {
class Dataset;
}

namespace tl::shell {

// The creation order of every module the client can have, by class name.
const QStringList& data_module_order();

using DataModuleFactory = std::function<QObject*(QObject* owner)>;
// `module_class` must be one of data_module_order(); a second registration replaces the first.
void register_data_module(const QString& module_class, DataModuleFactory make);

// Creates the registered modules in order, owned by `owner`. A module whose creation
// raises is reported and the next one is created all the same.
void create_data_modules(QObject* owner);

// A closed query of a data module on DM's account-set connection, named `name` and owned
// by `module`. A batch-optimistic one keeps its edits on the client until its window
// saves them; a read-only one refuses edits typed into a grid.
tl::db::Dataset* module_query(QObject* module, const char* name, bool batch = false, bool readOnly = false);

// The modules created, in their creation order (for tests and the main window); a module
// freed since is left out.
QList<QObject*> business_modules();

// The query `name` of the data module `module` ("DM_JXC_KC", "adoq_jxc_kucunrep"): of
// the modules created, or of those a client made under DM itself (a test's). A module or
// query that does not exist is a fault of the caller, not of the data: it raises,
// naming both, and never makes one.
tl::db::Dataset& module_dataset(const QString& module, const QString& name);

}  // namespace tl::shell
