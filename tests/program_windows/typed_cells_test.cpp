// What the operator types into a grid cell is what the cell holds, in every registered
// window, a document's with a line added: a command run while the cell is still open finds
// what was typed there (the cell is handed to its row first), and a number cell holds 120.5
// and 1.2345 as typed wherever its column keeps the places, where an editor for whole
// numbers or two places would have dropped or cut the decimals, and where the column keeps
// every digit (PostgreSQL), digits a double would change.
#include "window_walk.h"

#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/messages.h"
#include "support/grid_typing.h"

#include <QAction>
#include <QTest>

namespace {

using tl::ui::DataGrid;

// A cell whose value says what it holds, a number or a text (not a date): an empty one
// could be either.
bool holds_number_or_text(DataGrid& grid, const QModelIndex& cell) {
    const QVariant v = grid.dataset()->value(cell.row(), grid.fieldIndex(cell.column()));
    if (v.isNull() || tl::db::isDateValue(v)) return false;
    return tl::db::isNumeric(v) || !tl::db::parseDateText(tl::db::valueText(v)).isValid();
}

// The cells of the first row of `grid` the operator types numbers or texts into.
QList<QModelIndex> typed_cells(DataGrid& grid) {
    QList<QModelIndex> cells;
    if (!grid.isVisible() || grid.editTriggers() == QAbstractItemView::NoEditTriggers) return cells;
    if (!grid.dataset() || !grid.dataset()->isOpen() || grid.model()->rowCount() == 0) return cells;
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QModelIndex cell = grid.model()->index(0, c);
        if (!grid.isColumnHidden(c) && cell.flags().testFlag(Qt::ItemIsEditable) && grid.fieldIndex(c) >= 0 &&
            holds_number_or_text(grid, cell))
            cells << cell;
    }
    return cells;
}

// What is typed into a cell to see it kept as typed: decimals wherever its column keeps
// them (a column of two places rightly refuses 1.2345), a whole number in an integer's.
QStringList fitting_texts(DataGrid& grid, const QModelIndex& cell) {
    const tl::ui::CellType type = qobject_cast<tl::ui::GridModel*>(grid.model())->cellType(cell);
    if (type.kind == tl::ui::CellKind::Text && (type.column.length == 0 || type.column.length >= 6))
        return {"120.5", "1.2345"};
    if (type.kind != tl::ui::CellKind::Number) return {};
    if (type.column.kind == tl::db::ColumnType::Kind::Integer) return {"120"};
    const bool limited = type.column.kind == tl::db::ColumnType::Kind::Decimal && type.column.precision > 0;
    const int places = limited ? type.column.scale : 15;
    QStringList texts;
    if (places >= 1) texts << "120.5";
    if (places >= 4) texts << "1.2345";
    // digits a double would change, which a column that keeps them all holds as typed
    if (type.column.keepsDigits && limited && type.column.precision - places >= 14 && places >= 4)
        texts << "12345678901234.5678" << QString(type.column.precision - places, u'9') + "." + QString(places, u'9');
    return texts;
}

QString where(const QString& cls, const DataGrid& grid, const QModelIndex& cell) {
    return cls + " " + grid.objectName() + " " + grid.column(cell.column()).fieldName;
}

void check_typed_cells(const QString& cls, QWidget* window) {
    tl::ui::MessageScript said;
    said.unexpected = [](const tl::ui::Shown&) {};
    const QList<tl::ui::ActionBar*> bars = window->findChildren<tl::ui::ActionBar*>();
    if (bars.isEmpty()) return;
    // A command of the window's own bar that reads the cell it is told of, as it runs.
    const DataGrid* probed = nullptr;
    QModelIndex probedCell;
    QVariant seen;
    bool stillOpen = false;
    QAction* probe = bars.first()->addHidden("probe", "probe", [&] {
        seen = probedCell.data(Qt::EditRole);
        stillOpen = probed->indexWidget(probedCell) != nullptr;
    });
    tl::test::work_with_keys(window, [&] {
        // a document's lines start with a line added, holding its first values
        if (auto* addLine = window->findChild<QAction*>("Action_rowadd"); addLine && addLine->isEnabled())
            addLine->trigger();
        for (DataGrid* grid : window->findChildren<DataGrid*>()) {
            for (const QModelIndex& cell : typed_cells(*grid)) {
                for (const QString& typed : fitting_texts(*grid, cell)) {
                    if (!window->isVisible() || !tl::test::type_into_cell(*grid, cell, typed)) continue;
                    probed = grid;
                    probedCell = cell;
                    probe->trigger();
                    EXPECT_FALSE(stillOpen) << where(cls, *grid, cell).toStdString();
                    EXPECT_EQ(tl::db::valueText(seen).toStdString(), typed.toStdString())
                        << where(cls, *grid, cell).toStdString();
                }
                // a stored row gets back what it held: a typed 120.5 may rightly be refused
                // when the row is posted (a tax rate)
                if (grid->dataset()->state() == tl::db::Dataset::State::Edit) grid->dataset()->cancel();
            }
        }
    });
}

}  // namespace

class TypedCells : public tl::test::RegisteredWindowsTest {};

TEST_P(TypedCells, EveryCellHoldsWhatWasTypedWhenACommandRunsAndEveryNumberItsDecimals) {
    walkWindows(check_typed_cells);
}

INSTANTIATE_TEST_SUITE_P(Engines, TypedCells, ::testing::Values(tl::db::Engine::Sqlite, tl::db::Engine::Postgres),
                         tl::test::engine_name);
