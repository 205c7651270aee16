#pragma once
// The goods-document fixture with a customer, and every kind that takes lines from another
// (orders, receipts, deliveries, returns), the stock transfer and the count called as their
// windows call them, on any connection: what a chain of documents needs to be driven in
// any order. Besides the tea, goods kept by S/N and goods kept by size and colour (in two
// colours and two sizes), whose S/N rows and cells are entered as the dialogs enter them.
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
inline const QString kCount = QStringLiteral("jxc_kc_pd");
}  // namespace kinds

class ChainTest : public DocumentTest {
protected:
    void SetUp() override;

    // A new document of `kind` (its partner: the supplier or the customer).
    QString open(tl::db::Connection& c, const QString& kind);
    // Saves the line as the kind's window sends it; returns the orderid it is stored under.
    // A count's line is its difference (quantity), against the stock as it stands.
    qint64 put(tl::db::Connection& c, const QString& kind, const QString& dh, const Line& line);
    // The line's key (autoid) of the document's line stored under `orderid`.
    qint64 lineKey(const QString& kind, const QString& dh, qint64 orderid);
    // The line's S/N rows as the S/N dialog leaves them: <kind>_xlh_save prepares them for
    // `quantity`, the dialog writes `serials` into them in order.
    void enterSerials(tl::db::Connection& c, const QString& kind, const QString& dh, qint64 mxid, double quantity,
                      const QStringList& serials);
    // One cell of the line, by <kind>_cc_save.
    void enterCell(tl::db::Connection& c, const QString& kind, const QString& dh, qint64 mxid, qint64 colour,
                   qint64 size, double quantity);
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
    //   return's source stands approved;
    // - the S/N numbers in stock of an item kept by S/N, and the cells of an item kept by
    //   size and colour, add up to its stock at each warehouse and attribute; no S/N is in
    //   stock twice or below nothing, and no cell is below nothing.
    QStringList brokenRules();

    qint64 customer = 0;
    qint64 serialGoods = 0;   // X01, kept by S/N
    qint64 cellGoods = 0;     // Z01, kept by size and colour
    QVector<qint64> colours;  // 红, 蓝
    QVector<qint64> sizes;    // M, L
};

}  // namespace tl::test
