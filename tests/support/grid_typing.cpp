/*
 * Sends key events to a grid and to the editor the first key opens. The column variant finds the
 * cell by field name and passes it on, and the Enter variant finishes in the editor left open.
 */
#include "support/grid_typing.h"

#include "platform/ui/data_grid.h"

#include <QTest>
#include <gtest/gtest.h>

namespace tl::test {

// For "112.5" the grid gets "1" and the editor "12.5". The text must not be empty, and its first
// character must exist in Latin-1.
bool type_into_cell(tl::ui::DataGrid& grid, const QModelIndex& cell, const QString& text) {
    grid.setCurrentIndex(cell);
    grid.setFocus();
    QTest::keyClick(&grid, text.at(0).toLatin1());
    QWidget* editor = grid.indexWidget(cell);
    if (!editor) return false;
    QTest::keyClicks(editor, text.mid(1));
    return true;
}

void type_into_column(tl::ui::DataGrid& grid, int row, const QString& field, const QString& text) {
    int column = 0;
    while (column < grid.columnCount() && grid.column(column).fieldName.compare(field, Qt::CaseInsensitive) != 0)
        ++column;
    ASSERT_LT(column, grid.columnCount()) << "no column shows " << field.toStdString();
    EXPECT_TRUE(type_into_cell(grid, grid.model()->index(row, column), text))
        << field.toStdString() << " opened no editor";
}

void type_and_enter(tl::ui::DataGrid& grid, int row, const QString& field, const QString& text) {
    type_into_column(grid, row, field, text);
    // The current index is still the cell that type_into_cell chose, which is how its editor is
    // found again.
    if (QWidget* editor = grid.indexWidget(grid.currentIndex())) QTest::keyClick(editor, Qt::Key_Return);
}

}  // namespace tl::test
