#pragma once
// Two goods-document kinds declared here alone, with no partner, to prove that a kind which
// moves stock in a new way is a descriptor and its tables: a transfer, whose lines move
// goods from one warehouse and attribute (ckid, hkid) to another (ckid_m, hkid_m), and a
// count, whose lines' differences (h_sl) come in when positive and go out when negative.
#include "server_documents/document_fixture.h"

namespace tl::test {

inline const QString kTransferKind = QStringLiteral("jxc_test_db");
inline const QString kCountKind = QStringLiteral("jxc_test_pd");

// One line of a test kind: the goods, the quantity and its amount before tax, where it is
// and, for the transfer, where it goes.
struct MoveLine {
    qint64 hid = 0;
    double quantity = 0;
    double amount = 0;
    qint64 ckid = 0;
    qint64 ckidIn = 0;
};

class StockKindTest : public DocumentTest {
protected:
    void SetUp() override;

    // A saved document of a test kind with these lines, by its procedures; not approved.
    QString saved(const QString& kind, const QVector<MoveLine>& lines);
    QString saved_on(tl::db::Connection& c, const QString& kind, const QVector<MoveLine>& lines);
    void approve_kind(const QString& kind, const QString& dh);
    void reverse_kind(const QString& kind, const QString& dh);

    // The stock (quantity / amount) of an item at a warehouse and the fixture's attribute.
    QString stock_at(qint64 hid, qint64 ckid);
};

}  // namespace tl::test
