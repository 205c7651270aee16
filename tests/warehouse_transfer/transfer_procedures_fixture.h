#pragma once
// The goods-document fixture with the stock transfer's procedures called as its window
// calls them: T01 received into 主仓 in two batches, 3 at 2 and 5 at 4.
#include "server_documents/document_fixture.h"

namespace tl::test {

inline const QString kTransfer = QStringLiteral("jxc_kc_db");

class TransferProcedures : public DocumentTest {
protected:
    void SetUp() override;

    // jxc_kc_db_save's 41 arguments: `quantity` of T01 from `from` to `to`, both under the
    // fixture's attribute.
    QVariantList transferArgs(const QString& dh, double quantity, qint64 from, qint64 to) const;
    // A saved transfer of one line, on `c`; not approved.
    QString transferOn(tl::db::Connection& c, double quantity, qint64 from, qint64 to);
    QString transfer(double quantity, qint64 from, qint64 to) { return transferOn(*conn, quantity, from, to); }
    void approveTransfer(const QString& dh, tl::db::Connection* c = nullptr);
    void reverseTransfer(const QString& dh);
    // "quantity/amount" of T01 at a warehouse.
    QString stockAt(qint64 ckid);
};

}  // namespace tl::test
