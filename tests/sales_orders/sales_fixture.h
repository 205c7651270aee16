#pragma once
// The receipt's account set with a customer and the sales windows registered: the order
// and the quotation driven as the operator drives them.
#include "purchasing_receipt/receipt_fixture.h"

namespace tl::test {

class SalesDocumentTest : public ReceiptTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Customer and warehouse chosen; lines of A2 (3 at 4) and A1 (2 at 5).
    void enterDocument(const QString& windowClass);
    QStringList storedCodes(const QString& linesTable, const QString& dh);
};

}  // namespace tl::test
