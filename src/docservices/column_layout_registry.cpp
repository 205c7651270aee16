/*
 * Joins a fixed table of layout entries with a changing map of owner windows. The entries are
 * built once, on first use, while windows add and remove their resolvers by class name at run
 * time. Each owner lookup calls the resolver again, so the result follows the window as it opens
 * and closes.
 */
#include "docservices/column_layout_registry.h"

#include "platform/ui/data_grid.h"

#include <QHash>
#include <QWidget>

namespace tl::docservices {

QVector<LayoutEntry> build_layout_entries();  // column_layout_entries.cpp

namespace {

QHash<QString, OwnerResolver>& resolvers() {
    static QHash<QString, OwnerResolver> map;
    return map;
}

}  // namespace

const QVector<LayoutEntry>& layout_entries() {
    static const QVector<LayoutEntry> entries = build_layout_entries();
    return entries;
}

const LayoutEntry* find_layout_entry(const QString& dialogClass) {
    // The returned pointer stays valid for the rest of the run, because the table is static and
    // constant.
    for (const LayoutEntry& e : layout_entries())
        if (e.dialogClass == dialogClass) return &e;
    return nullptr;
}

void register_layout_owner(const QString& ownerClass, OwnerResolver resolver) {
    // A second registration under the same class name replaces the first.
    resolvers().insert(ownerClass, std::move(resolver));
}

void unregister_layout_owner(const QString& ownerClass) { resolvers().remove(ownerClass); }

bool layout_entry_enabled(const LayoutEntry& entry) { return resolvers().contains(entry.ownerClass); }

QWidget* layout_owner(const LayoutEntry& entry) {
    const auto it = resolvers().constFind(entry.ownerClass);
    // Null covers both an owner class that is not registered and a resolver that finds no open
    // window.
    return it == resolvers().constEnd() ? nullptr : (*it)();
}

ui::DataGrid* layout_owner_grid(const LayoutEntry& entry) {
    QWidget* owner = layout_owner(entry);
    return owner ? owner->findChild<ui::DataGrid*>(entry.gridName) : nullptr;
}

}  // namespace tl::docservices
