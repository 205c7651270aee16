#pragma once
// An account set with two customers (C01-华东商贸, C02-华南百货), a warehouse, an employee
// and two goods (A1 六角螺栓, B1 扳手), the sales data module made and the sales lists,
// pickers and cash dialogs registered, their layouts beside the program; documents
// written through the kinds' own procedures; and a goods document window on the delivery
// or the return to open the pickers and cash dialogs from.
#include "masterdata_kit/masterdata_fixture.h"
#include "support/documents/document_driver.h"

namespace tl::test {

class SalesTest : public MasterDataTest, public DocumentDriver {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new document of `kind` for `partner` (a caption: a customer, or the supplier of a
    // purchase kind) from <kind>_zhu_dh, dated `rq` (now when empty).
    QString number(const QString& kind, const QString& partner = QStringLiteral("C01-华东商贸"),
                   const QString& rq = QString());
    // Saves one line of `kind` through <kind>_save: `fields` by parameter name over the
    // defaults (goods A1, the warehouse, the employee, price 0, the document's customer);
    // h_je is h_sl x h_dj unless given. Returns the orderid the server stored it under.
    qint64 saveLine(const QString& kind, const QString& dh, const QVariantMap& fields);
    // <kind>_zhu_en and <kind>_zhu_en_f at the clock's time.
    void approve(const QString& kind, const QString& dh);
    void reverse(const QString& kind, const QString& dh);
    // `quantity` of A1 received into the warehouse at 5 each and approved.
    void receive(double quantity);

    // A window on the delivery's (jxc_xs_ck) or the return's (jxc_xs_th) tables, showing
    // `dh` (of customer C01) when given; it becomes `w`, in place of the one before.
    tl::docengine::GoodsDocumentWindow* openDocument(const QString& kind, const QString& dh = QString());
};

}  // namespace tl::test
