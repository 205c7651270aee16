#pragma once
// The delivery's fixture with the member module and the exchange windows: a sales invoice
// type of 13%, and plans stored as the plan window stores them.
#include "exchange/plan_fixture.h"
#include "sales_delivery/delivery_window_fixture.h"

namespace tl::test {

class ExchangeTest : public DeliveryWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A plan of one line: `code` at `price` and `points` a unit, valid from `from` to `to`
    // (days from today), approved when asked; its number.
    QString plan(const QString& code, double price, double points, int from, int to, bool approved);
    // The exchange sale window with the customer, the warehouse and the 13% invoice type.
    void openExchange();
};

}  // namespace tl::test
