#pragma once
// The receipt's fixture with the sales module: a customer with a member card, mobile
// number and credit limit, the sales tax type, stock to deliver from, and the delivery
// window filled as the operator fills it.
#include "purchasing_receipt/receipt_fixture.h"

namespace tl::test {

inline const QString kCustomer = QStringLiteral("K01-茶馆");

class DeliveryWindowTest : public ReceiptTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A batch of `quantity` of `code` at `unitCost` in 一号仓库.
    void stockIn(const QString& code, double quantity, double unitCost);
    // The delivery window with the customer and the warehouse chosen.
    void openDelivery();
};

}  // namespace tl::test
