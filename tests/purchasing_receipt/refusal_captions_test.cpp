// A save the server refuses for a value names the field by the caption the operator reads
// over it, never by the column the value goes to.
#include "purchasing_receipt/receipt_fixture.h"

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

TL_ENGINES(RefusalCaptions);

}  // namespace tl::test
