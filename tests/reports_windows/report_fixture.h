#pragma once
// Sales deliveries written straight into their tables, the report windows registered
// and their templates and layouts beside the program.
//
//   XC0001  today 09:00   总部    C01-华东商贸 (member card VIP01)  张三  FP-1  月初
//           A1 六角螺栓 2 @ 10 (一号仓库, 李四)   B1 扳手 1 @ 30 (二号仓库, 赵六, memo 加急)
//   XC0002  today 15:00   东区店  C02-华南百货 (class 批发客户)     王五  no invoice
//           A1 5 @ 10 (一号仓库, 赵六)
//   XC0003  today 12:00   南区店 (not seen from 总部)  王五          A1 7
//   XC0004  yesterday     总部    华东商贸                李明          A1 1
//   XC0005  today 10:00   总部    华东商贸, not approved               A1 9
// A1 is in the top category 默认类别, B1 (barcode 6901234567890, model S-10) in 工具 below it.
// Amounts: tax 17%, so 明细表 today sums to 8 pieces, 100 before tax, 17 tax, 117 in all.
#include "reports/report_window.h"
#include "support/filter_controls.h"
#include "support/signed_in.h"

#include <QDate>
#include <QStringList>

namespace tl::test {

class ReportTest : public SignedInTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the named action of a window, as a click would.
    static void trigger(QWidget* window, const char* action);

    // Opens the window as its menu item does (its first query runs).
    tl::reports::ReportWindow* open(const QString& windowClass);
    // Sets a control's text as the operator types or picks it.
    void set(const char* control, const QString& text);
    // "dh h_code" of each row shown, in order; empty when the grid shows no rows.
    QStringList shownLines() const;

    // One more line of a delivery of the fixture.
    void addLine(const QString& dh, int orderid, const QString& goods, double qty, double price, const QString& store,
                 const QString& employee, const QString& memo = {});

    QDate today = QDate::currentDate();
    tl::reports::ReportWindow* window = nullptr;

private:
    void addDeliveries();
    void addDelivery(const QString& dh, const QString& rq, const QString& outlet, const QString& customer,
                     const QVariantMap& header);
};

}  // namespace tl::test
