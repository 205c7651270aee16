// The stock check of an issuing kind's approval, on the saved lines of the document shown
// (here a receipt's model: the check does not depend on the kind).
#include "docengine_model/receipt_fixture.h"

#include <gtest/gtest.h>

namespace tl::test {
namespace {

using StockCheck = ReceiptTest;

// Two lines of A01 (2 and 1) against no stock are both listed, each with the stock; B01
// counts no stock and is never listed. Once 3 of A01 are in stock nothing is short, and a
// document of A01 within that stock and B01, counted again, beyond its stock lists B01 alone.
TEST_P(StockCheck, EveryLineOfAnItemBeyondItsStockIsListedAndUnaccountedGoodsNever) {
    exec("update zl_hp set bit_sell=1 where h_code='B01'");
    fillHeader();
    addLine("A01", 2, 60);
    addLine("B01", 5, 1);
    addLine("A01", 1, 60);
    ASSERT_TRUE(model->save().ok());
    const QString entry = "A01>" + lineText(0, "hk_name") + ">" + kWarehouse + ">0库存不够。   ";
    EXPECT_EQ(model->stockShortages(), (QStringList{entry, entry}));

    ASSERT_TRUE(model->approve(model->actionTime()).ok);
    EXPECT_EQ(model->stockShortages(), QStringList{}) << "3 in stock for 3 issued";

    // beside an item within its stock, only the item beyond it
    exec("update zl_hp set bit_sell=0 where h_code='B01'");
    model->newDocument();
    fillHeader();
    addLine("A01", 1, 60);
    addLine("B01", 1000, 1);
    ASSERT_TRUE(model->save().ok());
    const QString stock = QString::number(
        scalar("select sum(h_sl - h_sl_c) from jxc_kucun where hid=(select autoid from zl_hp where h_code='B01')")
            .toDouble());
    EXPECT_EQ(model->stockShortages(),
              QStringList{"B01>" + lineText(1, "hk_name") + ">" + kWarehouse + ">" + stock + "库存不够。   "});
}

TL_ENGINES(StockCheck);

}  // namespace
}  // namespace tl::test
