#pragma once
// The end of a goods document's path as the operator walks it: the document found in its
// list and shown again, printed, and exported. For a test whose program links the document
// lists (tl_doclist) and reads what was printed and exported.
#include "doclist/document_list_window.h"
#include "doclist/document_lists.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "platform_report/report_fixture.h"
#include "platform_xlsx/exported_workbook.h"
#include "support/documents/document_driver.h"

#include <QAction>
#include <gtest/gtest.h>

namespace tl::test::document_path {

// `dh` found by 单据查询 in a new window of `windowClass` and shown by 确定.
inline void reopen_from_list(DocumentDriver& driver, const QString& windowClass, const QString& listClass,
                             const QString& dh) {
    driver.closeWindow();
    driver.openWindow(windowClass);
    driver.run("Action_select");
    tl::doclist::DocumentListWindow* list = tl::doclist::document_list(listClass);
    ASSERT_NE(list, nullptr) << listClass.toStdString();
    const auto trigger = [list](const char* action) {
        auto* a = list->findChild<QAction*>(action);
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    };
    trigger("Action_select");
    ASSERT_TRUE(list->grid()->dataset()->locate("dh", dh)) << dh.toStdString();
    trigger("Action_ok");
    list->close();
    ASSERT_EQ(driver.text("edit_dh"), dh);
}

// The text of what 打印 printed for the document shown, named after its window (the title
// without the blank the material return's ends in) and its number.
inline QString printed(DocumentDriver& driver) {
    return tl::report::test::printed_text(driver.w->windowTitle().trimmed() + " " + driver.w->number(), [&driver] {
        tl::ui::MessageScript quiet;
        driver.run("Action_print");
    });
}

// 导出's first sheet holds, under each column's title, what the grid shows in each row.
inline void export_holds_the_grid(DocumentDriver& driver) {
    const auto sheet = tl::xlsx::test::exported_first_sheet([&driver] { driver.run("Action_excel"); });
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    const tl::ui::DataGrid& grid = *driver.w->grid();
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QString letters = tl::xlsx::test::column_letters(c);
        EXPECT_EQ(sheet.cells.value(letters + "1"), grid.column(c).title) << letters.toStdString();
        for (int row = 0; row < grid.dataset()->recordCount(); ++row) {
            const QString ref = letters + QString::number(row + 2);
            const QString shown = grid.model()->index(row, c).data(Qt::DisplayRole).toString();
            bool number = false;
            const double value = shown.toDouble(&number);
            if (number)
                EXPECT_DOUBLE_EQ(sheet.cells.value(ref).toDouble(), value) << grid.column(c).title.toStdString();
            else EXPECT_EQ(sheet.cells.value(ref), shown) << grid.column(c).title.toStdString() << " " << row;
        }
    }
}

}  // namespace tl::test::document_path
