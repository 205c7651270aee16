#include "platform/ui/typed_work.h"

#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"

namespace tl::ui {

namespace {

// A number as its value, whichever way it is written.
QString comparable(const QString& text) {
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    return number ? tl::db::numberText(value) : text;
}

// A grid's rows are those the operator types (a pop-up's list of goods is not).
bool typed_rows(const DataGrid& grid) {
    const tl::db::Dataset* rows = grid.dataset();
    return rows && rows->isOpen() && !rows->isReadOnly() && grid.editTriggers() != QAbstractItemView::NoEditTriggers;
}

// A number field left empty holds no amount, as 0 does (a line recalculated writes its 0).
bool number_field(const tl::db::Dataset& rows, int field) {
    using Kind = tl::db::ColumnType::Kind;
    const Kind kind = rows.fieldType(field).kind;
    return kind == Kind::Integer || kind == Kind::Decimal || kind == Kind::Float;
}

QString row_text(const tl::db::Dataset& rows, int row) {
    QStringList values;
    for (int field = 0; field < rows.fieldCount(); ++field) {
        const QString text = tl::db::valueText(rows.value(row, field));
        values << comparable(text.isEmpty() && number_field(rows, field) ? QStringLiteral("0") : text);
    }
    return values.join(QChar(0x1f));
}

}  // namespace

QStringList TypedWork::typedIn(const QWidget* window) const {
    QStringList rows;
    for (const DataGrid* grid : window->findChildren<DataGrid*>()) {
        if (!typed_rows(*grid)) continue;
        for (int row = 0; row < grid->dataset()->recordCount(); ++row)
            if (const QString text = row_text(*grid->dataset(), row); !started_.contains(text)) rows << text;
        rows << QString();  // the grid's rows end
    }
    return rows;
}

void TypedWork::keep(const QWidget* window) {
    started_.clear();
    kept_ = typedIn(window);
}

void TypedWork::noteStartedRow(const DataGrid& grid) {
    const tl::db::Dataset* rows = grid.dataset();
    if (typed_rows(grid) && !rows->isEmpty()) started_.insert(row_text(*rows, rows->recNo()));
}

bool TypedWork::changed(const QWidget* window) const { return typedIn(window) != kept_; }

}  // namespace tl::ui
