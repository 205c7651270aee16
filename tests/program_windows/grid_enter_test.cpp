// Keyboard entry in every grid the operator types into: Enter hands the typed text to the
// row and moves on in one press. Every registered window is opened offscreen as the
// program opens it; each of its grids over an editable dataset with a column to type into
// must move on Enter (the grid routine's one press is proven in tests/platform_grid).
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "window_walk.h"

namespace {

bool typed_into(const tl::ui::DataGrid* grid) {
    const tl::db::Dataset* ds = grid->dataset();
    if (!grid->isVisible() || !ds || !ds->isOpen() || ds->isReadOnly()) return false;
    if (grid->editTriggers() == QAbstractItemView::NoEditTriggers) return false;
    for (int i = 0; i < grid->columnCount(); ++i)
        if (grid->column(i).visible && !grid->column(i).readOnly && !grid->column(i).checkBox) return true;
    return false;
}

}  // namespace

class GridEnter : public tl::test::RegisteredWindowsTest {};

TEST_P(GridEnter, EveryGridTypedIntoMovesOnWithEnter) {
    walkWindows([](const QString& cls, QWidget* window) {
        for (const tl::ui::DataGrid* grid : window->findChildren<tl::ui::DataGrid*>())
            if (typed_into(grid))
                EXPECT_TRUE(grid->enterMovesColumn()) << cls.toStdString() << " " << grid->objectName().toStdString();
    });
}

// The windows are the same on either engine.
INSTANTIATE_TEST_SUITE_P(Engines, GridEnter, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
