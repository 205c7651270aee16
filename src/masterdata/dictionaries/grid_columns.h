#pragma once
// The kinds of column the master grids edited in place are made of.
#include "platform/ui/grid_column.h"

namespace tl::masterdata {

// A cell typed in place.
inline tl::ui::GridColumn typed_column(const QString& field, const QString& title, int width = 160) {
    return {field, title, width};
}

// A cell that is only shown: a text read with the row, or a value others keep.
inline tl::ui::GridColumn shown_column(const QString& field, const QString& title, int width = 80) {
    tl::ui::GridColumn c{field, title, width};
    c.readOnly = true;
    return c;
}

// A flag (0/1) ticked in place.
inline tl::ui::GridColumn ticked_column(const QString& field, const QString& title, int width = 70) {
    tl::ui::GridColumn c{field, title, width};
    c.checkBox = true;
    return c;
}

// A column the grid carries without showing it.
inline tl::ui::GridColumn hidden_column(const QString& field, const QString& title) {
    tl::ui::GridColumn c = shown_column(field, title);
    c.visible = false;
    return c;
}

}  // namespace tl::masterdata
