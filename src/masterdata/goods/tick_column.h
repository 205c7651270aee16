#pragma once
#include "platform/ui/grid_column.h"

namespace tl::masterdata {

// A grid column that shows a 0/1 flag as a check box.
inline tl::ui::GridColumn tick_column(const QString& field, const QString& title, int width = 60) {
    tl::ui::GridColumn column{field, title, width};
    column.checkBox = true;
    return column;
}

}  // namespace tl::masterdata
