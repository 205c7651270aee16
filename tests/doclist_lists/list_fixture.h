#pragma once
// Purchase receipts written straight into their tables across three outlets (the
// signed-in one, one below it, one beside it), two days, two suppliers, several goods,
// warehouses, employees and texts; the purchasing module made, the receipt window and the
// purchase lists registered, their templates and layouts beside the program.
//
// Suppliers' captions are code-name: G01-华东五金, G02-华南电器.
//   CR0001  today 09:00     总部    华东五金  张三 021-5555 FP-778  月初补货  approved by 王审核
//           lines A1 (一号仓库, 李四), B1 twice (memo 加急)                       100 / 17 / 0 / 117
//   CR0002  today 23:59:59  东区店  华南电器  "王 五" 020-8888      折扣100%
//           line A1 (二号仓库, 赵六)                                             200 / 34 / 10 / 224
//   CR0003  today 12:00     南区店  华东五金  (an outlet the signed-in one does not see)
//   CR0004  yesterday       总部    华南电器  O'Brien, no lines                   50 / 0 / 0 / 50
//   CR0005  today 10:00     总部    华东五金  李明, no lines                      30 / 0 / 0 / 30
#include "doclist/document_list_window.h"
#include "masterdata_kit/masterdata_fixture.h"

#include <QDate>
#include <QStringList>

namespace tl::test {

class ListTest : public MasterDataTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The receipt list as the receipt window's 查询 opens it (the receipt window first).
    tl::doclist::DocumentListWindow* openReceiptList();
    // Sets a filter control's text as the operator types it.
    void setFilter(const char* control, const QString& text);
    QString filterText(const char* control) const;
    // The numbers of the rows shown, in their order.
    QStringList shownNumbers() const;

    QDate today = QDate::currentDate();
    tl::doclist::DocumentListWindow* list = nullptr;

private:
    void addDocuments();
    void addReceipt(const QString& dh, const QString& rq, const QString& outlet, const QString& supplier,
                    const QVariantMap& header);
    void addLine(const QString& dh, int orderid, const QString& goods, const QString& store, const QString& employee,
                 const QString& memo = {});
};

}  // namespace tl::test
