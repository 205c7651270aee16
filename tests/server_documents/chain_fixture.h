#pragma once
// The goods-document fixture with a customer, and every kind that takes lines from another
// (orders, receipts, deliveries, returns) and the stock transfer called as its window calls
// it, on any connection: what a chain of documents needs to be driven in any order.
#include "server_documents/document_fixture.h"

namespace tl::test {

namespace kinds {
inline const QString kPurchaseOrder = QStringLiteral("jxc_cg_yd");
inline const QString kReceipt = QStringLiteral("jxc_cg_rk");
inline const QString kPurchaseReturn = QStringLiteral("jxc_cg_th");
inline const QString kSalesOrder = QStringLiteral("jxc_xs_yd");
inline const QString kDelivery = QStringLiteral("jxc_xs_ck");
inline const QString kSalesReturn = QStringLiteral("jxc_xs_th");
inline const QString kTransfer = QStringLiteral("jxc_kc_db");
}  // namespace kinds

class ChainTest : public DocumentTest {
protected:
    void SetUp() override;

    // A new document of `kind` (its partner: the supplier or the customer).
    QString open(tl::db::Connection& c, const QString& kind);
    // Saves the line as the kind's window sends it; returns the orderid it is stored under.
    qint64 put(tl::db::Connection& c, const QString& kind, const QString& dh, const Line& line);
    // A saved document of these lines, not approved.
    QString saved(tl::db::Connection& c, const QString& kind, const QVector<Line>& lines);
    void approveAs(tl::db::Connection& c, const QString& kind, const QString& dh);
    void reverseAs(tl::db::Connection& c, const QString& kind, const QString& dh);
    void remove(tl::db::Connection& c, const QString& kind, const QString& dh);
    void removeLine(tl::db::Connection& c, const QString& kind, const QString& dh, qint64 orderid);
    // A saved and approved document.
    QString approved(const QString& kind, const QVector<Line>& lines);
    // The key of the document's first line.
    qint64 firstLine(const QString& kind, const QString& dh);

    double teaStock() { return value("select kc_sl from zl_hp where autoid = ?", {tea}); }
    // Every row the documents and the ledger hold, to compare before and after a refusal.
    QString everything();
    // What must hold whatever was done in whatever order; empty when all holds:
    // - each item's stock is what its batches hold, and no batch holds less than nothing;
    // - each consumption costs its batch's unit cost, and a batch's consumptions add up to
    //   what it says was consumed;
    // - an approved receiving line has batches of its quantity, an approved issuing line
    //   consumptions of its quantity (a transfer's line both), a document not approved neither;
    // - a source line's old_sl is what approved documents took from it, and an approved
    //   return's source stands approved.
    QStringList brokenRules();

    qint64 customer = 0;
};

}  // namespace tl::test
