// The grid and list routines of class_pub that run on DM's scratch query adoq_pub.
#include "platform/ui/grid_routines.h"
#include "shell/class_pub.h"
#include "shell/dm.h"

namespace tl::shell {

void fill_combo(QComboBox& combo, const QString& sql) { tl::ui::fill_combo(combo, *DM->adoq_pub, sql); }

void fill_column_picklist(tl::ui::DataGrid& grid, int column, const QString& sql) {
    tl::ui::fill_column_picklist(grid, column, *DM->adoq_pub, sql);
}

bool toggle_enabled(tl::db::Dataset& query, const QString& table) {
    return tl::ui::toggle_enabled(query, table, *DM->adoq_pub);
}

}  // namespace tl::shell
