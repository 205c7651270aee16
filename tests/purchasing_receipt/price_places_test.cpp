// A line's numbers keep the places their columns keep: a number the window works out (a
// box price over the box's ratio, an amount, a formula's result) is rounded before it is
// sent and saves, and once saved the window shows, exports and prints it as stored; a
// number typed finer than its column is refused as it is typed, naming its column, and the
// line keeps what it had.
#include "purchasing_receipt/receipt_fixture.h"

#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "platform_xlsx/exported_workbook.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tl::test {

using PricePlaces = ReceiptTest;

TEST_P(PricePlaces, AWorkedOutPriceIsRoundedATypedFinerOneIsRefused) {
    exec("update zl_hp_hj set bv=3 where hid=(select autoid from zl_hp where h_code='A1')");
    openReceipt();
    fillHeader();
    addLine("A1", 1, 100);  // a box of 3 at 100: 33.333333… a piece
    ASSERT_EQ(line(0, "jy_h_jldw"), "箱");
    EXPECT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    const auto stored = [&](const char* column) {
        return scalar(QString("select %1 from jxc_cg_rk_mx where dh=?").arg(column), {dh}).toDouble();
    };
    EXPECT_DOUBLE_EQ(stored("h_dj"), 33.333333);
    EXPECT_DOUBLE_EQ(stored("jy_h_dj"), 100);
    EXPECT_DOUBLE_EQ(stored("h_je"), 100);

    run("Action_rowadd");
    typeAndEnter("h_code", "A2");
    setLine("jy_h_sl", 1);
    const QString proposed = line(1, "jy_h_dj");
    {
        tl::ui::MessageScript said;
        typeAndEnter("jy_h_dj", "1.0000005");
        EXPECT_EQ(said.texts(), QStringList{"“单价”的值“1.0000005”有7位小数，最多只能有6位。"});
    }
    EXPECT_EQ(line(1, "jy_h_dj"), proposed);
    EXPECT_EQ(scalar("select count(*) from jxc_cg_rk_mx where dh=?", {dh}).toInt(), 1);
}

// 0.0001 × 12.3456 is 0.00123456, kept as 0.0012; 3 × 33.333367 is 100.000101, kept as
// 100.0001. The grid's cell, the exported cell and the print read as stored, and the print
// gives the price its four places.
TEST_P(PricePlaces, AWorkedOutAmountIsShownExportedAndPrintedAsStored) {
    const struct {
        QString quantity, price, kept;
    } lines[] = {{"0.0001", "12.3456", "0.0012"}, {"3", "33.333367", "100.0001"}};
    openReceipt();
    fillHeader();
    for (const auto& l : lines) {
        run("Action_rowadd");
        typeAndEnter("h_code", "A2");
        typeAndEnter("jy_h_sl", l.quantity);
        typeAndEnter("jy_h_dj", l.price);
    }
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    const int amount = w->columnOf("h_je");
    const auto sheet = tl::xlsx::test::exported_first_sheet([this] { run("Action_excel"); });
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    const QString printed = printedText();
    for (int row = 0; row < 2; ++row) {
        const QString& kept = lines[row].kept;
        const QString key = line(row, "orderid");
        EXPECT_EQ(
            tl::db::numberText(scalar("select h_je from jxc_cg_rk_mx where dh=? and orderid=?", {dh, key}).toDouble()),
            kept);
        EXPECT_EQ(w->grid()->model()->index(row, amount).data().toString(), kept);
        const QString cell = tl::xlsx::test::column_letters(amount) + QString::number(row + 2);
        EXPECT_EQ(sheet.cells.value(cell), kept) << cell.toStdString();
        const QString pattern =
            QRegularExpression::escape(lines[row].price) + "\\s+" + QRegularExpression::escape(kept);
        EXPECT_TRUE(QRegularExpression(pattern).match(printed).hasMatch()) << pattern.toStdString() << "\n"
                                                                           << printed.toStdString();
    }
}

// A formula's result finer than its column is kept at the column's places, as the amounts
// are: a formula parameter at six, a quantity at four; what follows is worked out from the
// kept quantity (0.3333 × 3). The document saves.
TEST_P(PricePlaces, AFormulasResultIsKeptAtItsColumnsPlaces) {
    exec("insert into jxc_cg_rk_gs (order1, field, gongshi) values (1, 'canshub', 'canshua,/,3')");
    exec("insert into jxc_cg_rk_gs (order1, field, gongshi) values (2, 'jy_h_sl', 'canshua,/,3')");
    openReceipt();
    fillHeader();
    run("Action_rowadd");
    typeAndEnter("h_code", "A2");
    setLine("canshua", "1");
    typeAndEnter("jy_h_dj", "3");
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    const auto stored = [&](const char* column) {
        return tl::db::numberText(
            scalar(QString("select %1 from jxc_cg_rk_mx where dh=?").arg(column), {dh}).toDouble());
    };
    EXPECT_EQ(stored("canshub"), "0.333333");
    EXPECT_EQ(stored("jy_h_sl"), "0.3333");
    EXPECT_EQ(stored("h_sl"), "0.3333");
    EXPECT_EQ(stored("h_je"), "0.9999");
    EXPECT_EQ(line(0, "jy_h_sl"), "0.3333");
}

TL_ENGINES(PricePlaces);

}  // namespace tl::test
