#pragma once
// Stock moved through the documents' server procedures, and the stock report windows:
//
//   CR…  2024-03-01 09:00  receipt   A1 2 @ 5   一号仓库
//   CR…  2024-03-02 09:00  receipt   A1 3 @ 6   一号仓库
//   XC…  2024-03-03 09:00  delivery  A1 4       一号仓库 (first in, first out: 2 @ 5 and 2 @ 6)
//   CR…  2024-03-04 09:00  receipt   B1 5 @ 2   二号仓库, batch number PH-9 expiring 2024-06-30, memo 加急
//
// The other lines have no dates (they send the empty-date value, as the windows do).
// On hand: A1 1 worth 6, B1 5 worth 10. A1 and B1 are of the top category, model M8.
#include "purchasing_receipt/receipt_fixture.h"
#include "reports/report_window.h"
#include "support/filter_controls.h"
#include "support/named_values.h"

#include <QDate>
#include <QPointer>

namespace tl::test {

class StockReportTest : public ReceiptTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The signed-in client's connection, the one the windows use.
    static tl::db::Connection& conn();
    // Opens the report window as its menu item does (its first query runs).
    tl::reports::ReportWindow* openReport(const QString& windowClass);
    // Sets a control's text as the operator types or picks it.
    void set(const char* control, const QString& text);
    void setDates(const QDate& from, const QDate& to);
    // Runs 查询 and, for a window that fetches in the background, waits for the rows.
    void select();
    // `field` of each row shown, in order.
    QStringList shown(const char* field) const;
    double shownNumber(int row, const char* field) const;

    QPointer<tl::reports::ReportWindow> report;
    QString firstReceipt, secondReceipt, delivery, otherReceipt;

    qint64 id(const char* table, const char* column, const QString& value);
    // A line as the document window sends it to the receipt's <kind>_save, by parameter name
    // (a sales kind adds its member points).
    NamedValues lineArgs(const QString& dh, const QString& goods, const QString& store, double quantity, double price,
                         const QString& rq, qint64 partner, const QString& taxType, const QString& ywKind,
                         const QString& memo = {}, const QString& pihao = {}, const QString& expiry = {});

    // Approved documents of one line, through the procedures the document windows call,
    // approved at `approved` (by default at the document's own date and time).
    QString receipt(const QString& rq, const QString& goods, const QString& store, double quantity, double price,
                    const QString& memo = {}, const QString& pihao = {}, const QString& expiry = {},
                    const QString& approved = {});
    QString salesDelivery(const QString& rq, const QString& goods, const QString& store, double quantity,
                          double price = 8);
    // A return taken over from the one line of `delivery` comes back at the costs that
    // line drew; one without a source at the average cost of the stock on hand.
    QString salesReturn(const QString& rq, const QString& goods, const QString& store, double quantity,
                        const QString& delivery = {});
};

}  // namespace tl::test
