#pragma once
// An account set with a supplier, a warehouse, an employee, an invoice type with a rate
// and three goods (A1 in boxes of 12 for purchasing), the purchasing module made and the
// receipt window registered, the shipped template and layout beside the program; and the
// operator's moves on the receipt window.
#include "masterdata_kit/masterdata_fixture.h"
#include "purchasing/purchase_receipt_window.h"

namespace tl::test {

class ReceiptTest : public MasterDataTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window as the menu opens it.
    tl::purchasing::Tfrm_jxc_cg_rk_zhu* openReceipt();
    // Chooses a header combo's text as the operator types it (its change handler runs).
    void choose(const char* combo, const QString& text);
    QString text(const char* control) const;
    // Types `text` into the current line's cell of `field` and presses Enter there.
    void typeAndEnter(const QString& field, const QString& text);
    // Presses Enter in the cell of `field` without editing it.
    void enterIn(const QString& field);
    // Sets a field of the current line as the grid's editor would.
    void setLine(const QString& field, const QVariant& value);
    QString currentField() const;
    QString line(int row, const QString& field) const;
    // The header of the usual receipt: supplier and warehouse chosen.
    void fillHeader();
    // The stock of a goods code in the stock view.
    double stock(const QString& code);

    tl::purchasing::Tfrm_jxc_cg_rk_zhu* w = nullptr;
};

}  // namespace tl::test
