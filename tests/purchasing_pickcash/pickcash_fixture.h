#pragma once
// The receipt's fixture with the purchase pickers and cash dialogs registered, purchase
// orders written as rows, and the operator's moves that take an order over and settle a
// receipt in cash.
#include "purchasing_receipt/receipt_fixture.h"
#include "support/modal_dialog.h"

#include <QMap>

class QLineEdit;

namespace tl::test {

class PickCashTest : public ReceiptTest {
protected:
    void SetUp() override;

    // An order of the fixture's supplier (or of `supplier`, a caption) dated today, one
    // line of A1 at 2 each; returns its number.
    QString order(const QString& dh, double quantity, const QString& supplier = QStringLiteral("G01-华东五金"));
    // What the order picker offers the receipt window: each document's number and the
    // base quantity its lines show as still outstanding.
    QMap<QString, double> offered();
    // A new receipt taking over the first order offered, `quantity` received, saved and
    // approved; returns its number.
    QString receiveFromOrder(double quantity);
    // A saved receipt owing 100 (A2, ten at 10, no tax).
    QString receiptOf100();

    static QLineEdit* edit(QWidget* dialog, const char* name);
};

}  // namespace tl::test
