#pragma once
// The stock reports' documents (three receipts, one delivery that drew on the first two
// batches of A1) and an opening row, and the batch-cost window over them:
//
//   CR…  2024-03-01 09:00  A1 2 @ 5   (used up by the delivery)
//   CS…  2024-03-02 08:00  A2 4 @ 3   (opening stock)
//   CR…  2024-03-02 09:00  A1 3 @ 6   (2 of them delivered, 1 left)
//   CR…  2024-03-04 09:00  B1 5 @ 2
#include "reports_stock/stock_fixture.h"

namespace tl::test {

class BatchCostTest : public StockReportTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The line (autoid) of a receipt of one line.
    qint64 receiptLine(const QString& dh);
    // The unit cost of the batch a document's line brought in.
    double batchCost(const QString& dh);
    // pici_tiaojia_pro as the dialog calls it.
    void changeCost(const QString& dh, const QVariant& mxid, const QString& price, const QString& table);
    // Every batch's and every consumption's cost, to compare before and after a refusal.
    QString ledger();
    // The window over the fixture's four days, 查询 run.
    void openList();

    QString opening;
    qint64 openingLine = 0;
};

}  // namespace tl::test
