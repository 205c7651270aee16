// Every number, date and flag cell of every registered window (a document's with a line
// added) refuses a text that is not one when it is typed, in words that name the column by
// its caption, and every text cell one longer than its column keeps: once, in words that
// hold no field name or English, the cell left as it was and its editor left open on it.
#include "window_walk.h"

#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/messages.h"
#include "platform/ui/typed_cell.h"
#include "support/grid_typing.h"

#include <QAction>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

using tl::ui::CellKind;
using tl::ui::DataGrid;

// What the operator might wrongly type into a cell of `type`; empty: nothing is wrong there.
QString wrong_text(const tl::ui::CellType& type) {
    switch (type.kind) {
    case CellKind::Number: return QStringLiteral("12x");
    case CellKind::Date: return QStringLiteral("2026-13-45");
    case CellKind::Flag: return QStringLiteral("x");
    case CellKind::Text: break;
    }
    return type.column.length > 0 ? QString(type.column.length + 1, u'x') : QString();
}

void check_refusals(const QString& cls, QWidget* window) {
    tl::test::work_with_keys(window, [&] {
        if (auto* addLine = window->findChild<QAction*>("Action_rowadd"); addLine && addLine->isEnabled())
            addLine->trigger();
        for (DataGrid* grid : window->findChildren<DataGrid*>()) {
            auto* model = qobject_cast<tl::ui::GridModel*>(grid->model());
            if (!grid->isVisible() || grid->editTriggers() == QAbstractItemView::NoEditTriggers || !model ||
                !grid->dataset() || !grid->dataset()->isOpen() || model->rowCount() == 0)
                continue;
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QModelIndex cell = model->index(0, c);
                const QString wrong = wrong_text(model->cellType(cell));
                if (grid->isColumnHidden(c) || !cell.flags().testFlag(Qt::ItemIsEditable) || wrong.isEmpty() ||
                    !grid->column(c).pickList.isEmpty() || !window->isVisible())
                    continue;
                const QString where = cls + " " + grid->objectName() + " " + grid->column(c).fieldName;
                const QVariant before = cell.data(Qt::EditRole);
                tl::ui::MessageScript said;
                said.unexpected = [](const tl::ui::Shown&) {};
                if (!tl::test::type_into_cell(*grid, cell, wrong.left(1))) continue;
                auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
                ASSERT_NE(editor, nullptr) << where.toStdString();
                editor->setText(wrong);  // as pasted
                QTest::keyClick(editor, Qt::Key_Return);
                ASSERT_EQ(said.texts().size(), 1) << where.toStdString() << " said " << said.texts().join(" / ").toStdString();
                const QString text = said.texts().first();
                const QString caption = model->caption(c);
                // a code cell looks the text up rather than keeping it, and says what it did not find
                if (model->cellType(cell).kind != CellKind::Text) {
                    EXPECT_TRUE(text.contains("“" + caption + "”")) << where.toStdString() << ": " << text.toStdString();
                }
                EXPECT_FALSE(QString(text).remove(wrong).remove(caption).contains(QRegularExpression("[A-Za-z]")))
                    << where.toStdString() << ": " << text.toStdString();
                EXPECT_EQ(cell.data(Qt::EditRole), before) << where.toStdString();
                // refused for its type, the editor stays on the cell with what was typed, to be mended
                auto* open = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
                if (text == tl::ui::read_typed_cell(wrong, model->cellType(cell), caption).refusal) {
                    EXPECT_EQ(grid->currentIndex(), cell) << where.toStdString();
                    EXPECT_TRUE(open && open->isVisible() && open->hasFocus() && open->text() == wrong)
                        << where.toStdString();
                }
                if (open) QTest::keyClick(open, Qt::Key_Escape);
            }
        }
    });
}

}  // namespace

class TypedRefusals : public tl::test::RegisteredWindowsTest {};

TEST_P(TypedRefusals, EveryCellRefusesWhatItsColumnCannotHoldOnceNamingItsCaption) { walkWindows(check_refusals); }

INSTANTIATE_TEST_SUITE_P(Engines, TypedRefusals, ::testing::Values(tl::db::Engine::Sqlite, tl::db::Engine::Postgres),
                         tl::test::engine_name);
