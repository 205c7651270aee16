// A saved receipt's 导出 holds what its grid shows, column by column: a line of 10 boxes at
// 150 (12 pieces a box) has its prices after discount and with tax per box, as the grid
// shows them, not per piece as they are kept.
#include "platform/ui/data_grid.h"
#include "platform_xlsx/exported_workbook.h"
#include "purchasing_receipt/receipt_fixture.h"

#include <gtest/gtest.h>

namespace tl::test {

class ReceiptExport : public ReceiptTest {};

TEST_P(ReceiptExport, TheWorkbookHoldsWhatTheGridShows) {
    openReceipt();
    fillHeader();
    choose("combox_tid", "增值税17%");
    addLine("A1", 10, 150);
    ASSERT_EQ(line(0, "jy_h_jldw"), "箱");
    ASSERT_EQ(save(), "保存成功");
    const auto sheet = tl::xlsx::test::exported_first_sheet([this] { run("Action_excel"); });
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();

    const tl::ui::DataGrid& grid = *w->grid();
    const auto cell = [](int column, int row) {
        return tl::xlsx::test::column_letters(column) + QString::number(row);
    };
    QMap<QString, QString> byTitle, refByTitle;
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QString ref = cell(c, 2);
        byTitle.insert(grid.column(c).title, sheet.cells.value(ref));
        refByTitle.insert(grid.column(c).title, ref);
        const QString shown = grid.model()->index(0, c).data(Qt::DisplayRole).toString();
        bool number = false;
        const double value = shown.toDouble(&number);
        if (number) EXPECT_DOUBLE_EQ(sheet.cells.value(ref).toDouble(), value) << grid.column(c).title.toStdString();
        else EXPECT_EQ(sheet.cells.value(ref), shown) << grid.column(c).title.toStdString();
    }
    const std::pair<const char*, const char*> perBox[] = {
        {"数量", "10"},       {"单价", "150"},  {"折扣(%)", "100"},
        {"折后单价", "150"}, {"含税单价", "175.5"}, {"金额", "1500"}};
    for (const auto& [title, value] : perBox) {
        EXPECT_EQ(byTitle.value(title), value) << title;
        EXPECT_TRUE(sheet.numbers.contains(refByTitle.value(title))) << title;
    }
}

TL_ENGINES(ReceiptExport);

}  // namespace tl::test
