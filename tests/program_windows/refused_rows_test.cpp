// A row the database refuses can be left in every registered window whose grid stores
// its rows as they are typed: Esc puts the row back as it was read, and closing the window
// asks whether to drop the change, rather than storing it again and again. A row another
// user changed meanwhile is refused; a window whose writer does not look stores it on closing.
#include "window_walk.h"

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/messages.h"
#include "support/grid_typing.h"

#include <QTest>

namespace {

using tl::ui::DataGrid;

const QString kDiscard = QStringLiteral("数据已修改，是否放弃修改？");

// A text cell of the first row of `grid` that its dataset stores at once in its update
// table's column of that name; -1 when there is none.
int stored_text_column(DataGrid& grid) {
    tl::db::Dataset* ds = grid.dataset();
    auto* model = qobject_cast<tl::ui::GridModel*>(grid.model());
    if (!grid.isVisible() || !ds || !ds->isOpen() || ds->isReadOnly() || ds->batchOptimistic() ||
        ds->updateTable().isEmpty() || ds->fieldIndex("autoid") < 0 || model->rowCount() == 0)
        return -1;
    const auto tableColumns = tl::db::readColumnTypes(*ds->connection(), ds->updateTable());
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QModelIndex cell = model->index(0, c);
        const auto kind = tableColumns.value(grid.column(c).fieldName.toLower()).kind;
        if (!grid.isColumnHidden(c) && cell.flags().testFlag(Qt::ItemIsEditable) && grid.column(c).pickList.isEmpty() &&
            model->cellType(cell).kind == tl::ui::CellKind::Text && kind == tl::db::ColumnType::Kind::Text)
            return c;
    }
    return -1;
}

void check_refused_row(const QString& cls, QWidget* window, QStringList& walked) {
    tl::test::work_with_keys(window, [&] {
        for (DataGrid* grid : window->findChildren<DataGrid*>()) {
            const int c = stored_text_column(*grid);
            if (c < 0 || !window->isVisible()) continue;
            const std::string where = (cls + " " + grid->column(c).fieldName).toStdString();
            tl::db::Dataset& ds = *grid->dataset();
            const QString field = grid->column(c).fieldName;
            const QVariant asRead = ds.value(0, field);
            tl::test::type_and_enter(*grid, 0, field, "x1");
            grid->setCurrentIndex(grid->model()->index(0, c));
            ASSERT_EQ(ds.state(), tl::db::Dataset::State::Edit) << where;
            // another user changes the row meanwhile: a write that finds the row as read is refused
            tl::db::Connection& db = *ds.connection();
            const QVariant autoid = ds.value(0, "autoid");
            db.exec(QString("update %1 set %2=? where autoid=?").arg(ds.updateTable(), field), {"y2", autoid});
            {
                tl::ui::MessageScript said;
                said.answer(false);
                said.unexpected = [](const tl::ui::Shown&) {};
                window->close();
                if (!window->isVisible()) {
                    // a window whose writer stores the row by its key alone stored it, without a word
                    const QString stored = QString("select %1 from %2 where autoid=?").arg(field, ds.updateTable());
                    EXPECT_EQ(db.scalar(stored, {autoid}).toString(), "x1") << where;
                    EXPECT_TRUE(said.texts().isEmpty()) << where << " said " << said.texts().join(" / ").toStdString();
                    return;
                }
                EXPECT_EQ(said.texts().count(kDiscard), 1) << where << " said " << said.texts().join(" / ").toStdString();
            }
            tl::ui::MessageScript quiet;
            quiet.strict = true;
            QTest::keyClick(grid, Qt::Key_Escape);
            EXPECT_EQ(ds.state(), tl::db::Dataset::State::Browse) << where;
            EXPECT_EQ(ds.value(0, field), asRead) << where;
            walked << cls;
            return;
        }
    });
}

}  // namespace

class RefusedRows : public tl::test::RegisteredWindowsTest {};

TEST_P(RefusedRows, EscPutsARefusedRowBackAndClosingAsksToDropIt) {
    QStringList walked;
    walkWindows([&walked](const QString& cls, QWidget* window) { check_refused_row(cls, window, walked); });
    EXPECT_TRUE(walked.contains("Tfrm_zl_bumen")) << walked.join(" ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, RefusedRows, ::testing::Values(tl::db::Engine::Sqlite, tl::db::Engine::Postgres),
                         tl::test::engine_name);
