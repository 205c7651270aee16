#pragma once
// An account set with a supplier, a warehouse, an employee, an invoice type with a rate
// and three goods (A1 in boxes of 12 for purchasing), the purchasing module made and the
// purchase windows (order, receipt, return) registered, the shipped templates and layouts
// beside the program; and the operator's moves on the document window shown.
#include "docengine/goods_document_window.h"
#include "masterdata_kit/masterdata_fixture.h"
#include "support/shipped_files.h"

#include <QPointer>

namespace tl::test {

class ReceiptTest : public MasterDataTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window of `windowClass` as the menu opens it; it becomes `w`.
    tl::docengine::GoodsDocumentWindow* openWindow(const QString& windowClass);
    tl::docengine::GoodsDocumentWindow* openReceipt() { return openWindow("Tfrm_jxc_cg_rk_zhu"); }
    // Closes `w`, answering a question about unsaved lines with yes.
    void closeWindow();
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
    // The text of what 打印 printed: the PDF `<name>.pdf` in output/ beside the program.
    QString printedText(const QString& name);
    // The stock of a goods code in the stock view.
    double stock(const QString& code);

    QPointer<tl::docengine::GoodsDocumentWindow> w;
};

}  // namespace tl::test
