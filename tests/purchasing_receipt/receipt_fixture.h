#pragma once
// An account set with a supplier, a warehouse, an employee, an invoice type with a rate
// and three goods (A1 in boxes of 12 for purchasing), the purchasing module made and the
// purchase windows (order, receipt, return) registered, the shipped templates and layouts
// beside the program; the document driver on the window shown.
#include "masterdata_kit/masterdata_fixture.h"
#include "support/documents/document_driver.h"
#include "support/shipped_files.h"

namespace tl::test {

class ReceiptTest : public MasterDataTest, public DocumentDriver {
protected:
    void SetUp() override;
    void TearDown() override;

    tl::docengine::GoodsDocumentWindow* openReceipt() { return openWindow("Tfrm_jxc_cg_rk_zhu"); }
    // The header of the usual receipt: supplier and warehouse chosen.
    void fillHeader();
    // The text of what 打印 printed: the PDF `<name>.pdf` in output/ beside the program.
    // The text of the PDF that 打印 writes, named after the document and its number.
    QString printedText();
};

}  // namespace tl::test
