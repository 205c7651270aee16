#pragma once
// The purchase fixture's masters with the in/out kinds of the seed ("其他入库", "其他出库"),
// the warehouse data module made and the warehouse windows registered; the other
// receipt's and issue's templates and layouts beside the program.
#include "purchasing_receipt/receipt_fixture.h"

namespace tl::test {

class InOutTest : public ReceiptTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens `windowClass` and fills its header: reason, warehouse, in/out kind, department
    // and employee.
    void openFilled(const QString& windowClass, const QString& inOutKind);
    void setReason(const QString& text);
    // An approved other receipt of one line of A2 (平垫圈, counted in its base unit), as the operator makes it in its
    // window.
    void received(double quantity, double price);
};

}  // namespace tl::test
