#pragma once
#include <QColor>
#include <QString>
#include <QStringList>

namespace tl::ui {

// What the footer cell under a column shows.
enum class FooterKind { None, Text, Sum, Count, Avg };

struct Footer {
    FooterKind kind = FooterKind::None;
    QString text;  // for FooterKind::Text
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
    bool readOnly = false;
    bool checkBox = false;  // a flag (0/1) shown and ticked as a check box
    QColor background;      // invalid: the grid's row colours
    QString displayFormat;  // a number shown by this pattern (display_number); empty: as it is
};

}  // namespace tl::ui
