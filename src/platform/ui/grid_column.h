#pragma once
#include "platform/db/column_types.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

namespace tl::ui {

// What the footer cell under a column shows.
enum class FooterKind { None, Text, Sum, Count, Avg };

struct Footer {
    FooterKind kind = FooterKind::None;
    QString text;  // for FooterKind::Text
    // A sum of quantities each in its row's unit, named by this field: it shows only while
    // the rows share one unit (2 boxes and 6 pieces are not 8 of anything).
    QString unitField;
};

// One column of a data grid: the dataset field it shows and how. The column-layout
// file maps onto FieldName, Title, Width and Visible; footers stay with the position.
struct GridColumn {
    QString fieldName;
    QString title;
    int width = 80;
    bool visible = true;
    Footer footer;
    QStringList pickList;  // non-empty: the cell is edited with a drop-down of these
    // A pick list of each row's own (a goods line's units, those of its goods), read as the
    // cell is edited; set, it stands for pickList.
    std::function<QStringList(int row)> rowPickList;
    bool readOnly = false;
    bool checkBox = false;  // a flag (0/1) shown and ticked as a check box
    QColor background;      // invalid: the grid's row colours
    QString displayFormat;  // a number shown by this pattern (display_number); empty: as it is
    // A price kept per base unit, shown and typed per the row's own unit: the row's ratio
    // in this field (base units per its unit) times the kept price; none or 0 counts as 1.
    QString ratioField;
    // What the cell takes when typed (typed_cell.h); Kind::Other: what the dataset's field
    // is declared to hold.
    db::ColumnType type;
};

}  // namespace tl::ui
