#pragma once
// The purchase fixture's masters, the production data modules made and the production
// windows registered, their templates and layouts beside the program.
#include "purchasing_receipt/receipt_fixture.h"

namespace tl::test {

class ProductionTest : public ReceiptTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens `windowClass` with its department, person and warehouse chosen.
    void openFilled(const QString& windowClass);
    // An approved purchase of `quantity` of `code` at `price`, made in its window: the stock
    // the production documents work on.
    void purchased(const QString& code, double quantity, double price);
    // An approved material issue of these lines (code, quantity) at price 1; its number.
    QString issued(const QVector<std::pair<QString, double>>& lines);
};

}  // namespace tl::test
