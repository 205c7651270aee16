// A save the server refuses for a value names the field by the caption the operator reads
// over it, never by the column the value goes to.
#include "purchasing_receipt/receipt_fixture.h"

#include "platform/ui/messages.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace tl::test {

using RefusalCaptions = ReceiptTest;

TEST_P(RefusalCaptions, ASaveRefusedForAValueNamesTheFieldsCaption) {
    openReceipt();
    fillHeader();
    addLine("A1", 1, 100);
    auto* summary = w->findChild<QLineEdit*>("Edit_zhaiyao");
    ASSERT_NE(summary, nullptr);
    summary->setText(QString(201, u'摘'));
    EXPECT_EQ(save(), "保存失败：“摘要”的内容有201个字符，最多只能有200个字符。");
}

// A line reaching the save with a text where a number goes (a cell filled by other means
// than typing, which refuses it at once) is refused naming the column as the grid titles it.
TEST_P(RefusalCaptions, ALineNumberThatIsNoNumberIsRefusedByItsColumnsCaption) {
    openReceipt();
    fillHeader();
    addLine("A1", 1, 100);
    setLine("zk_bl", "B002");
    EXPECT_EQ(save().toStdString(), "保存失败：“折扣(%)”的值“B002”不是数字。");
}

// What the window works out from a line's quantity and price (its amount, its quantity in
// base units) is held to its column as typed values are: beyond it, the cell's Enter is
// refused naming the cell typed and quoting the exact figure, and the save refuses it again
// naming the column that shows it; nothing is stored.
TEST_P(RefusalCaptions, ALineValueWorkedOutBeyondItsColumnIsRefusedByItsColumnsCaption) {
    const struct {
        double quantity;
        double price;
        const char* typed;
        const char* figure;
    } cases[] = {
        {1e10, 1e6, "由“单价”算出的",
         "“金额”的值“10000000000000000”超出了可保存的范围（绝对值须小于100000000000000）。"},
        {9e12, 1, "由“单价”算出的",
         "“基本数量”的值“108000000000000”超出了可保存的范围（绝对值须小于100000000000000）。"},
    };
    for (const auto& c : cases) {
        openReceipt();
        fillHeader();
        tl::ui::MessageScript script;
        addLine("A1", c.quantity, c.price);
        EXPECT_EQ(script.texts(), QStringList{QString::fromUtf8(c.typed) + QString::fromUtf8(c.figure)});
        EXPECT_EQ(save(), QStringLiteral("保存失败：") + QString::fromUtf8(c.figure))
            << c.quantity << " at " << c.price;
        EXPECT_EQ(scalar("select count(*) from jxc_cg_rk_zhu").toInt(), 0);
        closeWindow();
    }
}

// Lines each within their columns may add up to a total beyond the header's: the save is
// refused and nothing stored, on SQLite as PostgreSQL's update of the total refuses it.
TEST_P(RefusalCaptions, TotalsBeyondTheirColumnAreRefused) {
    openReceipt();
    fillHeader();
    addLine("A1", 9e7, 1e6);
    addLine("A1", 9e7, 1e6);
    // PostgreSQL refuses the sum inside its update, which names no column
    const QString total = GetParam() == Engine::Sqlite ? "“金额”的值“180000000000000”" : "有一项数值";
    EXPECT_EQ(save(), "保存失败：" + total + "超出了可保存的范围（绝对值须小于100000000000000）。");
    EXPECT_EQ(scalar("select count(*) from jxc_cg_rk_zhu").toInt(), 0);
}

TL_ENGINES(RefusalCaptions);

}  // namespace tl::test
