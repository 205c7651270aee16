#pragma once
// The goods-document fixture's masters and issuing kind, and the opening stock's two
// procedures called as the entry dialog and the list call them.
#include "server_documents/document_fixture.h"

namespace tl::test {

// One opening row as the entry dialog sends it: base quantity and cost price; the rest
// follows (one unit, ratio 1, amount = quantity x cost).
struct OpeningRow {
    qint64 hid = 0;
    double quantity = 0;
    double cost = 0;
    QString pihao;
    qint64 ckid = 0;  // 0: the fixture's first warehouse
    QString rq = QStringLiteral("2024-03-01 08:00:00");
};

// The keys the save hands back.
struct OpeningKeys {
    QString dh;
    qint64 orderid = 0;
    qint64 mxid = 0;
};

class OpeningStockTest : public DocumentTest {
protected:
    QVariantList save_args(const QString& dh, const OpeningRow& row, const QString& orderid = {}) const;
    // jxc_kucun_csh_save on `c` (the fixture's connection when none): a new row for an
    // empty number, else a change of row `dh`.
    OpeningKeys save_opening(const OpeningRow& row, const QString& dh = {}, tl::db::Connection* c = nullptr);
    void delete_opening(qint64 mxid);
    // What the opening rows and the ledger hold, to compare before and after a refusal.
    QString opening_state();
};

}  // namespace tl::test
